/*
 * Holds a document's named row sources and the program-wide registry of document kinds, together
 * with designs kept for the run. DocumentRows owns each source, and for a shop table also the
 * DataSet the source reads, and hands them to a Report by name through bindTo. DocumentCatalogue
 * matches kind names without regard to case. It keeps run designs under lower-cased names and
 * drops one when asked with a settings file other than the one it was kept with.
 */
#include "DocumentCatalogue.h"

#include "DataSetSource.h"
#include "Report.h"

#include "db/DataSet.h"

namespace report {

// source is declared after table, so it is destroyed first, while the table its DataSetSource was
// built on still exists.
struct DocumentRows::Source {
    QString name;
    std::unique_ptr<db::DataSet> table;   // when the source reads a shop table
    std::unique_ptr<DataSource> source;
};

// These are defined here rather than in the header because destroying the unique_ptr members needs
// Source to be a complete type.
DocumentRows::DocumentRows() = default;
DocumentRows::~DocumentRows() = default;
DocumentRows::DocumentRows(DocumentRows &&) noexcept = default;
DocumentRows &DocumentRows::operator=(DocumentRows &&) noexcept = default;

void DocumentRows::add(const QString &name, std::unique_ptr<DataSource> source)
{
    auto s = std::make_unique<Source>();
    s->name = name;
    s->source = std::move(source);
    m_sources.push_back(std::move(s));
}

void DocumentRows::add(const QString &name, std::unique_ptr<db::DataSet> table)
{
    auto s = std::make_unique<Source>();
    s->name = name;
    // A table that is already open is used as given; a closed one is opened before a source is
    // built on it.
    if (!table->isOpen())
        table->open();
    s->source = std::make_unique<DataSetSource>(*table);
    s->table = std::move(table);
    m_sources.push_back(std::move(s));
}

QStringList DocumentRows::names() const
{
    QStringList names;
    for (const auto &s : m_sources)
        names.append(s->name);
    return names;
}

// A name added twice appears twice in names() but only once here, with the later source's columns,
// since insert replaces.
QHash<QString, QStringList> DocumentRows::columns() const
{
    QHash<QString, QStringList> columns;
    for (const auto &s : m_sources)
        columns.insert(s->name, s->source->fieldNames());
    return columns;
}

void DocumentRows::bindTo(Report &report) const
{
    for (const auto &s : m_sources)
        report.bind(s->name, *s->source);
}

DocumentKind DocumentKind::of(const QString &name, const QString &title, const QString &shortName,
                              std::function<Design()> builtInDesign, std::function<DocumentRows(db::Connection &)> rows)
{
    DocumentKind kind;
    kind.name = name;
    kind.title = title;
    kind.shortName = shortName;
    kind.builtInDesign = std::move(builtInDesign);
    kind.rows = std::move(rows);
    return kind;
}

std::function<DocumentRows(db::Connection &)> tableRows(const QList<std::pair<QString, QString>> &sources)
{
    // The pairs are captured by value, and each call makes fresh DataSets on the connection it is
    // given.
    return [sources](db::Connection &connection) {
        DocumentRows rows;
        for (const auto &[source, table] : sources)
            rows.add(source, std::make_unique<db::DataSet>(connection, table));
        return rows;
    };
}

DocumentCatalogue &DocumentCatalogue::program()
{
    // Created on first use and shared by every caller for the rest of the run.
    static DocumentCatalogue catalogue;
    return catalogue;
}

// A kind whose name matches without regard to case is replaced in place and keeps its position;
// otherwise it is appended.
void DocumentCatalogue::add(DocumentKind kind)
{
    for (DocumentKind &k : m_kinds) {
        if (k.name.compare(kind.name, Qt::CaseInsensitive) == 0) {
            k = std::move(kind);
            return;
        }
    }
    m_kinds.push_back(std::move(kind));
}

// The result points into m_kinds, so a later add that appends may invalidate it.
const DocumentKind *DocumentCatalogue::find(const QString &name) const
{
    for (const DocumentKind &k : m_kinds) {
        if (k.name.compare(name, Qt::CaseInsensitive) == 0)
            return &k;
    }
    return nullptr;
}

QStringList DocumentCatalogue::names() const
{
    QStringList names;
    for (const DocumentKind &k : m_kinds)
        names.append(k.name);
    return names;
}

std::optional<Design> DocumentCatalogue::runDesign(const QString &name) const
{
    // This overload ignores the settings file and never forgets the kept design.
    const auto it = m_runDesigns.constFind(name.toLower());
    if (it == m_runDesigns.cend())
        return std::nullopt;
    return it->design;
}

std::optional<Design> DocumentCatalogue::runDesign(const QString &name, const QString &settingsFile)
{
    const auto it = m_runDesigns.find(name.toLower());
    if (it == m_runDesigns.end())
        return std::nullopt;
    // the settings chose another design since: the owner's choice wins
    if (it->settingsFile != settingsFile.trimmed()) {
        m_runDesigns.erase(it);
        return std::nullopt;
    }
    return it->design;
}

void DocumentCatalogue::keepForRun(const QString &name, const Design &design, const QString &settingsFile)
{
    // Keeping again under any casing of the name replaces the earlier design and its settings
    // file.
    m_runDesigns.insert(name.toLower(), Kept{design, settingsFile.trimmed()});
}

void DocumentCatalogue::clear()
{
    m_kinds.clear();
    m_runDesigns.clear();
}

} // namespace report
