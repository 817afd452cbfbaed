#pragma once

#include "DataSource.h"
#include "Design.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace db {
class Connection;
class DataSet;
} // namespace db

namespace report {

class Report;

// The rows a document reads, owned, under the names its designs use: what a
// designer offers as fields and previews with.
class DocumentRows
{
public:
    DocumentRows();
    ~DocumentRows();
    DocumentRows(DocumentRows &&) noexcept;
    DocumentRows &operator=(DocumentRows &&) noexcept;

    void add(const QString &name, std::unique_ptr<DataSource> source);
    // a shop table, opened as it is given (filter and order set), read on its current row
    void add(const QString &name, std::unique_ptr<db::DataSet> table);

    QStringList names() const;
    // each source's columns, by its name as added
    QHash<QString, QStringList> columns() const;

    // binds every source to the report; the rows must outlive its prepare()
    void bindTo(Report &report) const;

private:
    struct Source;
    std::vector<std::unique_ptr<Source>> m_sources;
};

// One kind of printed document: the receipt, the barcode label, the invoice,
// the return receipt.
struct DocumentKind {
    QString name;                                   // the report's name, e.g. "frxReportFisim"
    QString title;                                  // what the user calls it, e.g. "Fiş"
    std::function<Design()> builtInDesign;
    // the sources with their columns, holding rows to preview with
    std::function<DocumentRows(db::Connection &)> rows;
    // said beside a preview that may well be empty
    QString previewNote;
    // its name on the command line, e.g. "fis"
    QString shortName;

    static DocumentKind of(const QString &name, const QString &title, const QString &shortName,
                           std::function<Design()> builtInDesign, std::function<DocumentRows(db::Connection &)> rows);
};

// The rows of whole shop tables, each under its source's name: {source, table}.
std::function<DocumentRows(db::Connection &)> tableRows(const QList<std::pair<QString, QString>> &sources);

// The documents of the program, each registered by its own subsystem at
// start, and the designs kept for the rest of the run: the one place where
// the settings window finds every document without knowing their folders.
class DocumentCatalogue
{
public:
    // the running program's catalogue
    static DocumentCatalogue &program();

    // registers a kind, replacing one of the same name
    void add(DocumentKind kind);
    const DocumentKind *find(const QString &name) const;
    QStringList names() const;

    // A design kept for the rest of the run: the next print of that kind
    // uses it before the settings' design file, for as long as the settings
    // name the file they named when it was kept (settingsFile, empty for
    // none). Asked with another file, the kept design is forgotten.
    std::optional<Design> runDesign(const QString &name) const;
    std::optional<Design> runDesign(const QString &name, const QString &settingsFile);
    void keepForRun(const QString &name, const Design &design, const QString &settingsFile = {});

    // forgets every kind and kept design (a test's fresh start)
    void clear();

private:
    std::vector<DocumentKind> m_kinds;
    struct Kept {
        Design design;
        QString settingsFile;
    };
    QHash<QString, Kept> m_runDesigns;   // by lower-case name
};

} // namespace report
