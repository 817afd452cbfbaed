#pragma once

namespace report {
class DocumentCatalogue;
}

namespace records {

// The day report (`frxReportgunozeti`), previewed over the figures last
// written for it.
void registerDocuments(report::DocumentCatalogue &catalogue);

} // namespace records
