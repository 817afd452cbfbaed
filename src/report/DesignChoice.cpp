#include "DesignChoice.h"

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
            if (unusable)
                unusable(e.message());
        }
    }
    report.setPrinterName(printer);
    return report;
}

} // namespace report
