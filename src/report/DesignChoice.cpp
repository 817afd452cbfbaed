/*
 * Builds the Report for a document. A design the catalogue keeps for this run wins. Otherwise the
 * settings' design file is tried over the built-in design, and any load error is handed to the
 * optional unusable callback.
 */
#include "DesignChoice.h"

#include "DocumentCatalogue.h"
#include "core/Error.h"

namespace report {

Report chooseDesign(const Design &builtIn, const QString &designFile, const QString &printer,
                    const std::function<void(const QString &message)> &unusable)
{
    Report report(builtIn);
    if (!designFile.isEmpty()) {
        try {
            report.loadDesign(designFile);
        } catch (const Error &e) {
            // unusable may be empty; the error is then dropped and the report is still returned.
            if (unusable)
                unusable(e.message());
        }
    }
    report.setPrinterName(printer);
    return report;
}

Report chooseDesign(const QString &document, const Design &builtIn, const QString &designFile,
                    const QString &printer, const std::function<void(const QString &message)> &unusable)
{
    if (const std::optional<Design> kept = DocumentCatalogue::program().runDesign(document, designFile)) {
        Report report(*kept);
        report.setPrinterName(printer);
        return report;
    }
    return chooseDesign(builtIn, designFile, printer, unusable);
}

} // namespace report
