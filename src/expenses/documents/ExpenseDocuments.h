#pragma once

namespace report {
class DocumentCatalogue;
}

namespace expenses {

// The expense list (`frxReportMASRAFGIDERLER`), previewed over every expense.
void registerDocuments(report::DocumentCatalogue &catalogue);

} // namespace expenses
