#pragma once

namespace report {
class DocumentCatalogue;
}

namespace sales {

// The documents of the sales screen that the settings window designs: the
// receipt (`frxReportFisim`) and the return receipt (`frxReportiade`), both
// previewed over the last completed sale.
void registerDocuments(report::DocumentCatalogue &catalogue);

} // namespace sales
