/*
 * Gathers the document's columns first, and stops with an error dialog if they cannot be read. A
 * current design that fails the check against those columns is warned about and replaced by the
 * built-in design, with the file name dropped. The edited design is handed to the catalogue only
 * when the window is accepted and holds a kept design.
 */
#include "OpenDesigner.h"

#include "ReportDesigner.h"

#include "core/Error.h"
#include "platform/Dialogs.h"
#include "report/DesignCheck.h"
#include "report/DocumentCatalogue.h"

namespace designer {

void openReportDesigner(report::DocumentCatalogue &catalogue, const report::DocumentKind &kind,
                        const report::Design &current, const QString &designFile, const QString &settingsFile,
                        db::Connection &connection, QWidget *parent)
{
    QHash<QString, QStringList> columns;
    try {
        columns = kind.rows(connection).columns();
    } catch (const Error &e) {
        dialogs::error(e.message(), {}, parent);
        return;
    }
    report::Design design = current;
    QString file = designFile;
    if (const QString problem = report::DesignCheck::problem(design, columns); !problem.isEmpty()) {
        dialogs::warning(problem + QStringLiteral("\rTasarımcı programın kendi tasarımı ile açılıyor."), {}, parent);
        design = kind.builtInDesign();
        // The file name is cleared because it no longer describes the design being opened.
        file.clear();
    }
    ReportDesigner window(kind, design, columns, file, connection, parent);
    if (window.exec() == QDialog::Accepted && window.keptDesign())
        catalogue.keepForRun(kind.name, *window.keptDesign(), settingsFile);
}

} // namespace designer
