#pragma once

#include "Report.h"

#include <QString>
#include <functional>

namespace report {

// The report of one kind of document as the settings choose it: the design
// file they name, or the built-in design when they name none. A named file
// that is missing or unreadable is told through unusable (with the engine's
// message) and the built-in design serves. The printer name applies to
// either design; empty, "Default" or "Varsayılan" mean the default printer.
Report chooseDesign(const Design &builtIn, const QString &designFile, const QString &printer,
                    const std::function<void(const QString &message)> &unusable);

// The same for a document of the program's catalogue (its name there, e.g.
// "frxReportFisim"): a design the designer kept for the rest of the run comes
// before the settings' file, until the settings name another file (or none).
Report chooseDesign(const QString &document, const Design &builtIn, const QString &designFile,
                    const QString &printer, const std::function<void(const QString &message)> &unusable);

} // namespace report
