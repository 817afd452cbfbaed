/*
 * Lays a Design out into PreparedPages a few at a time. Run compiles each band's texts into
 * TextTemplates resolved against a SourceBinder, then steps through the phases Rows, Summary and
 * Done. In Rows, each step places one data row with the group footers and headers around it, and a
 * new page starts whenever a band overflows the body. Scope supplies a template's current row, the
 * half-open row range its SUMs cover, and the page and line counters. The last page stays open in
 * m_out until Done; ReportLayout::next lays out a number of pages and hands over only finished
 * ones, and run() does it all in one call.
 */
#include "ReportLayout.h"

#include "Code128.h"
#include "SourceBinder.h"
#include "TextMetrics.h"
#include "TextTemplate.h"

#include <climits>

namespace report {

namespace {

// items points into the Run's own copy of the design. texts runs parallel to it, holding a parsed
// template at the index of each text or barcode item and nullopt elsewhere, so build() indexes
// both lists together.
struct CompiledBand {
    const QList<Item> *items = nullptr;
    double height = 0;
    BandKind kind = BandKind::Page;
    QList<std::optional<TextTemplate>> texts;   // per item: text and barcode items
};

class Run;

// A SUM's end that is the last row, however many there turn out to be
constexpr int kThroughLastRow = INT_MAX;

// The values an expression sees: a data row, the rows a SUM covers, and the
// run's page and line counters.
class Scope : public ValueScope
{
public:
    // row is the row that fields read (-1 when there is none); first and end bound sum() as a
    // half-open range, and end may be kThroughLastRow. The line counters are copied from the run
    // as it stands at construction.
    Scope(const Run &run, int row, int first, int end);
    // A data row's own scope: its line numbers before the run counts it.
    Scope &withLines(int line, int lineInReport)
    {
        m_line = line;
        m_lineInReport = lineInReport;
        return *this;
    }

    QVariant field(int slot) const override;
    QVariant system(SystemValue which) const override;
    Money sum(const std::function<Money(const ValueScope &)> &perRow) const override;

private:
    const Run &m_run;
    int m_row, m_first, m_end;
    int m_line, m_lineInReport;
};

class Run
{
public:
    // Reads the data rows as it comes to them: the data band's source must
    // stay as it is until the run is complete; the other sources are read now.
    Run(const Design &design, const QHash<QString, DataSource *> &sources, const QDateTime &printTime);
    Run(const Run &) = delete;
    Run &operator=(const Run &) = delete;

    // Lays out until `pages` more pages are finished or the report ends.
    void layOut(int pages);
    bool isComplete() const { return m_phase == Phase::Done; }
    // Hands over the pages finished since the last call.
    QList<PreparedPage> takeFinished();

    const SourceBinder &binder() const { return m_binder; }
    const QDateTime &now() const { return m_now; }
    // Pages already handed over plus those still held, the open one included, so the open page's
    // number is the current page number.
    int pageNumber() const { return m_taken + int(m_out.pages.size()); }
    int line() const { return m_line; }
    int lineInReport() const { return m_lineInReport; }

private:
    // The compiled bands point into this copy.
    const Design m_design;
    const QHash<QString, DataSource *> m_sources;
    // Built from m_sources and m_design in the initializer list, which works because both are
    // declared, and so constructed, before it.
    SourceBinder m_binder;
    QDateTime m_now;

    CompiledBand m_pageItems;
    std::optional<CompiledBand> m_title, m_pageHeader, m_data, m_summary, m_pageFooter;
    QList<CompiledBand> m_groupHeaders, m_groupFooters;
    QList<TextTemplate> m_conditions;
    QList<QStringList> m_keys;   // per row read so far, per group level

    PreparedReport m_out;   // the pages not yet handed over; the last one is open until Done
    int m_taken = 0;        // pages handed over
    enum class Phase { Rows, Summary, Done } m_phase = Phase::Rows;
    int m_row = 0;          // the next data row to lay out
    QList<int> m_groupStart;   // per group level: its current group's first row
    // m_cursor is the next band's top on the open page. m_bodyTop is where the body starts under
    // the title and page header; place() never breaks a page while the cursor is still there.
    double m_cursor = 0;
    double m_bodyTop = 0;
    // m_nextRow is the row after the last data row laid out, read by page-level scopes;
    // m_pageFirstRow is the first row on the open page.
    int m_nextRow = 0;
    int m_pageFirstRow = 0;
    // m_line restarts at zero with each group header and counts rows within the innermost group;
    // m_lineInReport counts rows overall.
    int m_line = 0;
    int m_lineInReport = 0;

    std::optional<CompiledBand> compile(const std::optional<Band> &band, BandKind kind)
    {
        return band ? std::optional(compile(*band, kind)) : std::nullopt;
    }
    CompiledBand compile(const Band &band, BandKind kind) { return compile(band.items, band.height, kind); }
    CompiledBand compile(const QList<Item> &items, double height, BandKind kind);

    bool hasRow(int row) const { return m_binder.hasRow(row); }
    // every row: reads the rest of the data band's source
    int rowCount() const { return m_binder.rowCount(); }
    const QStringList &keys(int row);
    double bodyBottom() const
    {
        // The page footer's height is held back from the body, so the footer always has room at
        // the bottom.
        return m_design.page.height - m_design.page.margins.bottom - (m_pageFooter ? m_pageFooter->height : 0);
    }
    Scope pageScope() const
    {
        // Past the last row, m_nextRow names no row, so fields read the last row laid out while
        // SUMs cover this page's rows.
        const int row = hasRow(m_nextRow) ? m_nextRow : m_nextRow - 1;
        return Scope(*this, row, m_pageFirstRow, m_nextRow);
    }

    QList<PlacedItem> build(const CompiledBand &band, const Scope &scope, double &height) const;
    void put(QList<PlacedItem> items, double top);
    // keepRoom: height that must fit under the band on the same page (a
    // group header keeps its first row with it).
    void place(const CompiledBand &band, const Scope &scope, bool mayBreak = true, double keepRoom = 0);
    void startPage(bool first);
    void finishPage();
    void layOutRow(int r);
    void step();
    int groupEnd(int row, int level);
};

Scope::Scope(const Run &run, int row, int first, int end)
    : m_run(run), m_row(row), m_first(first), m_end(end), m_line(run.line()), m_lineInReport(run.lineInReport())
{
}

QVariant Scope::field(int slot) const { return m_run.binder().value(slot, m_row); }

Money Scope::sum(const std::function<Money(const ValueScope &)> &perRow) const
{
    // kThroughLastRow becomes rowCount(), which reads the rest of the data band's source. The
    // title's sums over 0 to kThroughLastRow therefore read every row before the first page ends.
    const int end = m_end == kThroughLastRow ? m_run.binder().rowCount() : m_end;
    Money total;
    for (int r = m_first; r < end; ++r)
        total += perRow(Scope(m_run, r, r, r + 1));
    return total;
}

QVariant Scope::system(SystemValue which) const
{
    switch (which) {
    case SystemValue::Date: return m_run.now().date();
    case SystemValue::Time: return m_run.now().time();
    case SystemValue::Page: return m_run.pageNumber();
    case SystemValue::Line: return m_line;
    case SystemValue::LineInReport: return m_lineInReport;
    }
    return {};
}

CompiledBand Run::compile(const QList<Item> &items, double height, BandKind kind)
{
    CompiledBand band{&items, height, kind, {}};
    for (const Item &item : items) {
        std::optional<TextTemplate> text;
        // Templates are resolved against the binder here, and the constructor calls this before it
        // loads the binder.
        if (item.kind == ItemKind::Text || item.kind == ItemKind::Barcode) {
            text = TextTemplate::parse(item.text);
            text->resolve(m_binder);
        }
        band.texts.append(std::move(text));
    }
    return band;
}

QList<PlacedItem> Run::build(const CompiledBand &band, const Scope &scope, double &height) const
{
    QList<PlacedItem> placed;
    placed.reserve(band.items->size());
    height = band.height;
    for (qsizetype i = 0; i < band.items->size(); ++i) {
        PlacedItem p{band.items->at(i), band.kind, {}};
        Item &item = p.item;
        // A constant template leaves the item's own text as it is.
        if (const auto &text = band.texts.at(i); text && !text->isConstant())
            item.text = text->render(scope, item.format, item.blankWhenZero);
        // Growable text is measured at its own width; if it needs more height, the item grows, and
        // through the max below so does the band. A 4.5-high band whose item needs 9 builds to 9.
        if (item.kind == ItemKind::Text && item.canGrow) {
            const double need = TextMetrics::textHeightMm(item.font, item.rect.width(), item.text, item.wordWrap);
            if (need > item.rect.height())
                item.rect.setHeight(need);
        }
        height = qMax(height, item.rect.bottom());
        placed.append(std::move(p));
    }
    return placed;
}

void Run::put(QList<PlacedItem> items, double top)
{
    // Items always go onto the last page, the open one.
    PreparedPage &page = m_out.pages.last();
    for (PlacedItem &p : items) {
        Item &item = p.item;
        // Band-relative rectangles become page positions: across by the left margin, down by top.
        item.rect.translate(m_design.page.margins.left, top);
        if (item.kind == ItemKind::Barcode)
            p.bars = Code128::itemBars(item, item.text);
        page.items.append(std::move(p));
    }
}

void Run::place(const CompiledBand &band, const Scope &scope, bool mayBreak, double keepRoom)
{
    double height = 0;
    QList<PlacedItem> items = build(band, scope, height);
    // The 1e-6 tolerance stops rounding from breaking a band that fits exactly.
    const bool overflows = m_cursor + height + keepRoom > bodyBottom() + 1e-6;
    // A band taller than a whole page goes on the page it starts.
    if (mayBreak && !m_design.page.endless && overflows && m_cursor > m_bodyTop + 1e-6) {
        // A break needs a band that may break, a paged layout, an overflow and something already
        // in the body. Otherwise the band goes where it is and may pass the bottom.
        finishPage();
        startPage(false);
        items = build(band, scope, height);   // page numbers have moved on
    }
    put(std::move(items), m_cursor);
    m_cursor += height;
}

void Run::startPage(bool first)
{
    const PageSetup &setup = m_design.page;
    // The page starts at the setup size; finishPage() resets the height of an endless page.
    m_out.pages.append(PreparedPage{QSizeF(setup.width, setup.height), {}});
    m_pageFirstRow = m_nextRow;
    m_cursor = setup.margins.top;
    double unused = 0;
    // Page items are put at the top margin without moving the cursor, so they overlay the page
    // rather than take body space.
    put(build(m_pageItems, pageScope(), unused), setup.margins.top);
    if (first && m_title)
        place(*m_title, Scope(*this, hasRow(0) ? 0 : -1, 0, kThroughLastRow), false);
    if (m_pageHeader)
        place(*m_pageHeader, pageScope(), false);
    m_bodyTop = m_cursor;
}

void Run::finishPage()
{
    const PageSetup &setup = m_design.page;
    double bottom = m_cursor;
    if (m_pageFooter) {
        // On a paged layout the footer sits at the bottom of the body; on an endless one it
        // follows the last band.
        const double top = setup.endless ? m_cursor : setup.height - setup.margins.bottom - m_pageFooter->height;
        const Scope scope(*this, m_nextRow - 1, m_pageFirstRow, m_nextRow);
        double height = 0;
        put(build(*m_pageFooter, scope, height), top);
        bottom = top + height;
    }
    // An endless page is cut to its lowest item plus the bottom margin.
    if (setup.endless) {
        PreparedPage &page = m_out.pages.last();
        for (const PlacedItem &p : std::as_const(page.items))
            bottom = qMax(bottom, p.item.rect.bottom());
        page.size.setHeight(bottom + setup.margins.bottom);
    }
}

// Group keys are rendered on demand and cached per row. Asking for row r renders every uncached
// row up to r, with both line counters at zero.
const QStringList &Run::keys(int row)
{
    while (m_keys.size() <= row) {
        const int r = int(m_keys.size());
        QStringList keys;
        for (const TextTemplate &condition : std::as_const(m_conditions))
            keys.append(condition.render(Scope(*this, r, r, r + 1).withLines(0, 0), QString(), false));
        m_keys.append(keys);
    }
    return m_keys.at(row);
}

// Returns the first row whose key at this level or any outer level differs from the row before it,
// or the first missing row. With keys A, A, B, groupEnd(0, 0) is 2. Reading ahead like this pulls
// rows from the source.
int Run::groupEnd(int row, int level)
{
    int r = row + 1;
    for (; hasRow(r); ++r) {
        for (int l = 0; l <= level; ++l) {
            if (keys(r).at(l) != keys(r - 1).at(l))
                return r;
        }
    }
    return r;
}

void Run::layOutRow(int r)
{
    const int levels = int(m_conditions.size());
    // changed becomes the outermost level whose key differs from the previous row, or levels when
    // none does; row 0 opens every level.
    int changed = levels;
    for (int l = 0; l < levels; ++l) {
        if (r == 0 || keys(r).at(l) != keys(r - 1).at(l)) {
            changed = l;
            break;
        }
    }
    if (r > 0) {
        // Footers close from the innermost level out to changed, each covering its group from its
        // start row up to r.
        for (int l = levels - 1; l >= changed; --l)
            place(m_groupFooters.at(l), Scope(*this, r - 1, m_groupStart.at(l), r));
    }
    for (int l = changed; l < levels; ++l) {
        m_groupStart[l] = r;
        m_line = 0;
        // A header keeps room for the inner headers and one data row, so it never ends a page
        // alone. Data 4.5 and one inner header of 6 keep 10.5 below it.
        double below = m_data->height;
        for (int inner = l + 1; inner < levels; ++inner)
            below += m_groupHeaders.at(inner).height;
        // The header's SUMs cover the whole group, which groupEnd finds by reading ahead.
        place(m_groupHeaders.at(l), Scope(*this, r, r, groupEnd(r, l)), true, below);
    }
    // Set before placing, so a page that this row's band starts records r as its first row.
    m_nextRow = r;
    // The row is placed with one-based line numbers; the run's own counters advance only after it.
    place(*m_data, Scope(*this, r, r, r + 1).withLines(m_line + 1, r + 1));
    ++m_line;
    m_lineInReport = r + 1;
    m_nextRow = r + 1;
}

Run::Run(const Design &design, const QHash<QString, DataSource *> &sources, const QDateTime &printTime)
    : m_design(design), m_sources(sources), m_binder(m_sources, m_design.data ? m_design.data->source : QString()),
      m_now(printTime)
{
    m_pageItems = compile(m_design.pageItems, 0, BandKind::Page);
    m_title = compile(m_design.reportTitle, BandKind::ReportTitle);
    m_pageHeader = compile(m_design.pageHeader, BandKind::PageHeader);
    if (m_design.data) {
        m_data = compile(m_design.data->band, BandKind::Data);
        for (const Group &group : m_design.groups) {
            m_conditions.append(TextTemplate::parse(group.condition));
            m_conditions.last().resolve(m_binder);
            m_groupHeaders.append(compile(group.header, BandKind::GroupHeader));
            m_groupFooters.append(compile(group.footer, BandKind::GroupFooter));
        }
    }
    m_summary = compile(m_design.summary, BandKind::Summary);
    m_pageFooter = compile(m_design.pageFooter, BandKind::PageFooter);
    // The binder loads only after every template has been resolved against it.
    m_binder.load();
    m_groupStart.fill(0, m_conditions.size());
    // With no data band, the run goes straight to the summary.
    m_phase = m_data ? Phase::Rows : Phase::Summary;
    // the title's SUMs read every row; a title without them waits for none
    startPage(true);
}

void Run::step()
{
    switch (m_phase) {
    case Phase::Rows:
        if (hasRow(m_row)) {
            layOutRow(m_row++);
            return;
        }
        // After the last row, every group's footer closes, innermost first; nothing closes when
        // there were no rows.
        for (int l = int(m_conditions.size()) - 1; l >= 0 && rowCount() > 0; --l)
            place(m_groupFooters.at(l), Scope(*this, rowCount() - 1, m_groupStart.at(l), rowCount()));
        m_phase = Phase::Summary;
        return;
    case Phase::Summary:
        if (m_summary)
            place(*m_summary, Scope(*this, rowCount() - 1, 0, rowCount()));
        // The last page is closed only here, which is what makes the run Done.
        finishPage();
        m_phase = Phase::Done;
        return;
    case Phase::Done: return;
    }
}

void Run::layOut(int pages)
{
    // the open page is not finished yet
    const auto finished = [this] { return pageNumber() - (isComplete() ? 0 : 1); };
    // Comparing against INT_MAX - finished() keeps finished() + pages from overflowing, so INT_MAX
    // means no limit.
    const int target = pages >= INT_MAX - finished() ? INT_MAX : finished() + pages;
    // A step is one row or one phase change, and a single step can finish a page, so a call may
    // lay out past its target.
    while (!isComplete() && finished() < target)
        step();
}

QList<PreparedPage> Run::takeFinished()
{
    // Unless the run is done, the open last page stays behind.
    const qsizetype open = isComplete() ? 0 : 1;
    QList<PreparedPage> out;
    out.reserve(m_out.pages.size() - open);
    while (m_out.pages.size() > open) {
        out.append(std::move(m_out.pages.first()));
        m_out.pages.removeFirst();
    }
    // m_taken keeps pageNumber() correct after pages leave m_out.
    m_taken += int(out.size());
    return out;
}

} // namespace

// State only inherits Run's constructors; ReportLayout reaches the run through it.
struct ReportLayout::State : Run {
    using Run::Run;
};

ReportLayout::ReportLayout(const Design &design, const QHash<QString, DataSource *> &sources,
                           const QDateTime &printTime)
    : m_state(std::make_unique<State>(design, sources, printTime))
{
}

ReportLayout::~ReportLayout() = default;

bool ReportLayout::isComplete() const { return m_state->isComplete(); }

QList<PreparedPage> ReportLayout::next(int pages)
{
    m_state->layOut(pages);
    return m_state->takeFinished();
}

PreparedReport ReportLayout::run(const Design &design, const QHash<QString, DataSource *> &sources,
                                 const QDateTime &printTime)
{
    ReportLayout layout(design, sources, printTime);
    // INT_MAX lets the run go on to Done, so every page comes back in one call.
    return PreparedReport{layout.next(INT_MAX)};
}

} // namespace report
