#pragma once

#include <QString>

class QWidget;

namespace db {
class Connection;
}
namespace report {
struct Design;
struct DocumentKind;
class DocumentCatalogue;
} // namespace report

namespace designer {

// Opens "Rapor Tasarımı" modally on a document's current design (designFile:
// the file it was read from, or empty) and returns when it closes. "Tamam"
// keeps the edited design in the catalogue for the rest of the run, while the
// settings name settingsFile (empty: none) for the document. A current
// design that the document's sources cannot fill is told, and the built-in
// design opens instead.
void openReportDesigner(report::DocumentCatalogue &catalogue, const report::DocumentKind &kind,
                        const report::Design &current, const QString &designFile, const QString &settingsFile,
                        db::Connection &connection, QWidget *parent);

} // namespace designer
