#pragma once

#include "Design.h"
#include "PreparedReport.h"

#include <QDateTime>
#include <QHash>

#include <memory>

namespace report {

class DataSource;

// Lays a design out into pages over the bound sources.
//
// Order on the first page: page items, report title, page header; then per
// data row the group footers of the groups that end and the headers of those
// that begin, and the data band; after the last row the open groups' footers
// and the summary. Each page gets the page items and the page header at its
// top and the page footer at its bottom (on a roll, right after the content).
// A band that does not fit in what is left of a page starts the next one; a
// group header also needs room for the first row under it.
// Without bands, the page items make one page from the sources' current rows.
//
// SUM in a group header or footer covers the group's rows, in the title and
// summary all rows, in the page header and footer the page's rows, in the
// data band its own row. Fields of the data band's source read the row in
// hand: a header's first row, a footer's last one.
//
// A layout can also go a few pages at a time, so a long report's first page
// shows before the rest is laid out; the pages come out the same as run()'s.
// It reads the data rows as it comes to them (a SUM over every row in the
// title reads them all at the start), so the first page waits only for its
// own rows.
class ReportLayout
{
public:
    // sources: by lower-case name. Throws Error for a reference to a source or
    // field that is not bound, or an expression that cannot be read.
    static PreparedReport run(const Design &design, const QHash<QString, DataSource *> &sources,
                              const QDateTime &printTime);

    // Reads the sources other than the data band's and lays out the first
    // page's top. The design may change or go once it returns; the data
    // band's source must live and stay as it is (nothing else walks it) until
    // isComplete(). Throws as run().
    ReportLayout(const Design &design, const QHash<QString, DataSource *> &sources, const QDateTime &printTime);
    ~ReportLayout();
    ReportLayout(const ReportLayout &) = delete;
    ReportLayout &operator=(const ReportLayout &) = delete;

    // Lays out at least `pages` more pages (fewer at the end) and hands over
    // the ones finished since the last call. Throws as run().
    QList<PreparedPage> next(int pages);
    bool isComplete() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace report
