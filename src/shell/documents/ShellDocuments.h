#pragma once

namespace report {
class DocumentCatalogue;
}

namespace shell {

// The list of the customers whose payment is due (`frxReportodemesigelenMusteri`),
// previewed over every customer.
void registerDocuments(report::DocumentCatalogue &catalogue);

} // namespace shell
