#pragma once

namespace report {
class DocumentCatalogue;
}

namespace staff {

// The staff list (`frxPersoneller`) and the wage payments
// (`frxPersonelOdemeleri`), previewed over every row.
void registerDocuments(report::DocumentCatalogue &catalogue);

} // namespace staff
