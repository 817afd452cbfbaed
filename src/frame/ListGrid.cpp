/*
 * Sets up list grids. Column widths are shared out of the viewport width but never go below each
 * bold title; rows get their colours, and the current row is kept across model resets. The mouse
 * wheel moves the current row, and a grid's current row is linked to a db::DataSet record. Grid
 * rows are 0-based while setRecNo takes 1-based record numbers, hence the +1 wherever a row is
 * passed to a data set. The event filters are parented to their grid and are deleted with it.
 */
#include "WindowKit.h"

#include "db/DataSet.h"
#include "db/GridModel.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTableView>
#include <QWheelEvent>

#include <cmath>

namespace frame::kit {

namespace {

// the width of a bold title with its padding and frame
int titleWidth(const QFontMetrics &bold, const QString &title)
{
    return bold.horizontalAdvance(title) + 2 * 4 + 2 + bold.averageCharWidth();
}

// Shares a grid's width among its columns whenever its width changes.
class ShareEvenly : public QObject
{
public:
    explicit ShareEvenly(QTableView *grid) : QObject(grid), m_grid(grid) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize) {
            // A grid without a model or without columns keeps its widths; otherwise every column
            // gets the same share, a third each for three columns.
            const int columns = m_grid->model() ? m_grid->model()->columnCount() : 0;
            if (columns > 0)
                shareColumnWidths(m_grid, QList<double>(columns, 1.0 / columns));
        }
        // Returning false lets the viewport handle the resize as usual.
        return false;
    }

private:
    QTableView *m_grid;
};

} // namespace

int titleWidth(const QTableView *grid, int column)
{
    QFont bold = grid->horizontalHeader()->font();
    bold.setBold(true);
    // The title is read from the model, so the model must be set before a width is measured.
    const QString title = grid->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    return titleWidth(QFontMetrics(bold), title);
}

void shareColumnWidths(QTableView *grid, const QList<double> &shares)
{
    const int width = grid->viewport()->width();
    QList<int> widths, least;
    // slack is how far the columns together could shrink without cutting any title.
    int total = 0, slack = 0;
    for (int c = 0; c < shares.size(); ++c) {
        least.append(titleWidth(grid, c));
        widths.append(qMax(least[c], int(std::lround(width * shares[c]))));
        total += widths[c];
        slack += widths[c] - least[c];
    }
    // what the titles took beyond their shares comes off the columns that have
    // room, by their room; what rounding leaves, a pixel at a time off the roomiest
    int over = qMin(total - width, slack);
    // Example: width 300, shares of a third, and titles needing 120, 60 and 60 give widths 120,
    // 100, 100. That makes total 320 and slack 80, so over is 20, and columns 1 and 2 lose 10
    // each, ending at 120, 90, 90. With slack 0, over is never positive, so the division below
    // never sees zero.
    if (over > 0) {
        const int cut = over;
        for (int c = 0; c < shares.size(); ++c) {
            // Truncation leaves at most one pixel per column, which the loop below takes off.
            const int off = int(double(cut) * (widths[c] - least[c]) / slack);
            widths[c] -= off;
            over -= off;
        }
        while (over-- > 0) {
            int roomiest = 0;
            for (int c = 1; c < shares.size(); ++c)
                if (widths[c] - least[c] > widths[roomiest] - least[roomiest])
                    roomiest = c;
            --widths[roomiest];
        }
    }
    for (int c = 0; c < shares.size(); ++c)
        grid->setColumnWidth(c, widths[c]);
}

void setListWindowBackground(QWidget *window)
{
    QPalette p = window->palette();
    p.setColor(QPalette::Window, kGradientInactiveCaption);
    window->setPalette(p);
    // Without auto-fill, the palette's Window colour would not be painted behind the children.
    window->setAutoFillBackground(true);
}

db::GridModel::GridColumn gridColumn(const QString &field, const QString &title, db::GridModel::Format format,
                                     Qt::Alignment alignment, bool editable)
{
    db::GridModel::GridColumn column;
    column.field = field;
    column.title = title;
    column.format = format;
    column.alignment = alignment;
    column.editable = editable;
    return column;
}

QTableView *makeListGrid(const char *name, db::GridModel *model, QWidget *parent)
{
    auto *grid = named<QTableView>(parent, name);
    grid->setModel(model);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    // Fixed sections stop the user from resizing columns; the filter below sets every width
    // instead.
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // the columns share the width evenly, none below its own title (a narrow
    // grid scrolls only when the titles alone are wider than it)
    auto *share = new ShareEvenly(grid);
    // The filter sits on the viewport because shareColumnWidths divides the viewport's width.
    grid->viewport()->installEventFilter(share);
    return grid;
}

void setUpListGrid(QTableView *grid, db::GridModel *model, const QList<int> &widths)
{
    grid->setModel(model);
    for (int i = 0; i < widths.size(); ++i)
        grid->setColumnWidth(i, widths[i]);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setAlternatingRowColors(true);
    grid->verticalHeader()->setDefaultSectionSize(26);
    grid->verticalHeader()->setVisible(false);
    QHeaderView *titles = grid->horizontalHeader();
    titles->setDefaultAlignment(Qt::AlignCenter);
    QFont bold = titles->font();
    bold.setBold(true);
    titles->setFont(bold);
    titles->setStretchLastSection(true);
    // odd rows in the active caption colour, even rows in the inactive one
    grid->setStyleSheet(QStringLiteral("QTableView { background: white; gridline-color: %2; }"
                                       "QTableView::item { background: %1; color: black; }"
                                       "QTableView::item:alternate { background: %2; }"
                                       "QTableView::item:selected { background: %3; color: black; }"
                                       "QHeaderView::section { background: %3; color: %2; font-weight: bold; "
                                       "border: 1px solid %2; padding: 4px; }")
                            .arg(kGradientActiveCaption.name(), kGradientInactiveCaption.name(),
                                 kSelectionBlue.name()));
    // no title is cut
    for (int i = 0; i < widths.size() && i < model->columnCount(); ++i)
        grid->setColumnWidth(i, qMax(grid->columnWidth(i), titleWidth(grid, i)));
    // like the lists' data-aware grids, a grid has a current row whenever it
    // has rows; reading the rows again (a search, a written edit) keeps its place
    static const char *const kKeptRow = "keptRow";
    // An invalid current index leaves the kept row unchanged; the link ends when the model is
    // destroyed.
    QObject::connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, model,
                     [grid, model](const QModelIndex &current) {
                         if (current.isValid())
                             grid->setProperty(kKeptRow, current.row());
                         model->currentRowChanged(current.row());
                     });
    // Example: a kept row of 7 and a reset to 5 rows selects row 4. With no kept row yet, the
    // property reads 0 and the first row is chosen. An empty model gets no current row.
    QObject::connect(model, &QAbstractItemModel::modelReset, grid, [grid, model] {
        const int rows = model->rowCount();
        if (rows > 0)
            grid->setCurrentIndex(model->index(qMin(grid->property(kKeptRow).toInt(), rows - 1), 0));
    });
}

void moveToFirstRow(QTableView *grid)
{
    if (grid->model()->rowCount() > 0)
        grid->setCurrentIndex(grid->model()->index(0, 0));
}

namespace {

class WheelRows : public QObject
{
public:
    explicit WheelRows(QTableView *grid) : QObject(grid), m_grid(grid) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Wheel)
            move(static_cast<QWheelEvent *>(event)->angleDelta().y());
        return false; // the grid's own scroll follows
    }

private:
    void move(int delta)
    {
        const int rows = m_grid->model() ? m_grid->model()->rowCount() : 0;
        if (delta == 0 || rows == 0)
            return;
        const QModelIndex current = m_grid->currentIndex();
        const int step = QApplication::wheelScrollLines();
        // The row moves by the system's wheel-scroll line count and is clamped to the rows: from
        // row 2 with 3 lines, a turn up lands on row 0. With no current index, counting starts at
        // row 0.
        const int row = qBound(0, (current.isValid() ? current.row() : 0) + (delta > 0 ? -step : step), rows - 1);
        m_grid->setCurrentIndex(m_grid->model()->index(row, current.isValid() ? current.column() : 0));
    }

    QTableView *m_grid;
};

} // namespace

void moveRowWithWheel(QTableView *grid) { grid->viewport()->installEventFilter(new WheelRows(grid)); }

void selectDataSetRow(QTableView *grid, db::DataSet &dataSet)
{
    // A negative index means the data set has no current record, and the grid is left as it is.
    const int row = dataSet.currentIndex();
    if (row >= 0)
        grid->setCurrentIndex(grid->model()->index(row, 0));
}

void followGridSelection(QTableView *grid, db::DataSet &dataSet, QObject *context, std::function<void()> afterScroll)
{
    // The data set is captured by reference and must outlive context.
    QObject::connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, context,
                     [&dataSet, afterScroll = std::move(afterScroll)](const QModelIndex &current) {
                         // A row the data set already stands on is skipped, so afterScroll runs
                         // only when the record changes.
                         if (current.isValid() && current.row() != dataSet.currentIndex()) {
                             dataSet.setRecNo(current.row() + 1);
                             if (afterScroll)
                                 afterScroll();
                         }
                     });
}

bool followGridRow(db::DataSet &dataSet, const QTableView *grid)
{
    if (dataSet.isEmpty())
        return false;
    const QModelIndex current = grid->currentIndex();
    // With no current grid row, the data set keeps its record; the result then tells whether it
    // has one.
    if (current.isValid())
        dataSet.setRecNo(current.row() + 1);
    return dataSet.currentIndex() >= 0;
}

} // namespace frame::kit
