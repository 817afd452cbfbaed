#include "CartGrid.h"

#include "OpenSale.h"

#include "db/DataSet.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace sales {

namespace {

const QColor kSelected(239, 155, 63);

// The selected row in orange with bold text. A cell paints its background and
// text itself: through the screen's style sheet every cell would look up its
// rules and set the style up again, the most of a new line's painting. The
// colours are the sheet's (the view's palette); a cell holding the grid's focus
// takes the style's way, for its focus frame.
class CartDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        if (option.state & QStyle::State_HasFocus)
            return styledPaint(painter, option, index, selected);
        const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                           : (option.state & QStyle::State_Active)  ? QPalette::Active
                                                                                    : QPalette::Inactive;
        if (selected)
            painter->fillRect(option.rect, kSelected);
        else if (option.features & QStyleOptionViewItem::Alternate)
            painter->fillRect(option.rect, option.palette.brush(group, QPalette::AlternateBase));
        const QString text = index.data(Qt::DisplayRole).toString();
        if (text.isEmpty())
            return;
        QFont font = option.font;
        if (selected)
            font.setBold(true);
        const QFontMetrics metrics(font);
        const int margin = textMargin(option.widget);
        const QRect room = option.rect.adjusted(margin, 0, -margin, 0);
        const auto align = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
        painter->save();
        painter->setFont(font);
        painter->setPen(selected ? QApplication::palette().color(QPalette::WindowText) : option.palette.color(group, QPalette::Text));
        painter->drawText(room, int(align), metrics.elidedText(text, Qt::ElideRight, room.width()));
        painter->restore();
    }

private:
    void styledPaint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index, bool selected) const
    {
        if (!selected)
            return QStyledItemDelegate::paint(painter, option, index);
        QStyleOptionViewItem o(option);
        o.palette.setColor(QPalette::Highlight, kSelected);
        o.palette.setColor(QPalette::HighlightedText, QApplication::palette().color(QPalette::WindowText));
        o.font.setBold(true);
        QStyledItemDelegate::paint(painter, o, index);
    }

    // the style's gap between a cell's edge and its text, asked once
    int textMargin(const QWidget *view) const
    {
        if (m_margin < 0) {
            const QStyle *style = view ? view->style() : QApplication::style();
            m_margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        }
        return m_margin;
    }
    mutable int m_margin = -1;
};

// The titles do not show the selection (no highlighted sections), so a new
// current line repaints no title.
class CartHeader : public QHeaderView
{
public:
    explicit CartHeader(QWidget *parent) : QHeaderView(Qt::Horizontal, parent)
    {
        setSectionsClickable(true);
        setHighlightSections(false);
    }

protected:
    void currentChanged(const QModelIndex &, const QModelIndex &) override {}
    void selectionChanged(const QItemSelection &, const QItemSelection &) override {}
};

} // namespace

CartModel::CartModel(OpenSale &sale, QObject *parent)
    : db::GridModel(sale.lines(), parent), m_sale(sale)
{
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    setColumns({
        {QStringLiteral("SeriNumarasi"), QStringLiteral("Barkod"), Format::Text, left, false, {}},
        {QStringLiteral("UrunAdi"), QStringLiteral("Stok Adı"), Format::Text, left, false, {}},
        {QStringLiteral("BirimAdedi"), QStringLiteral("Miktar"), Format::Text, Qt::AlignCenter, true, {}},
        // money without a currency symbol
        {QStringLiteral("BirimSatisFiyati"), QStringLiteral("Fiyat"), Format::N2, right, true, {}},
        {QStringLiteral("UrunSatisTutari"), QStringLiteral("Tutar"), Format::N2, right, false, {}},
    });
}

bool CartModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || (index.column() != Miktar && index.column() != Fiyat))
        return false;
    const int key = dataSet().rowKey(index.row());
    if (!m_sale.editLine(key, index.column() == Miktar ? LineField::Quantity : LineField::Price, value.toString())) {
        Q_EMIT entryRefused();
        return false;
    }
    Q_EMIT lineChanged();
    return true;
}

CartGrid::CartGrid(QWidget *parent) : QTableView(parent)
{
    setObjectName(QStringLiteral("DBGrid1"));
    setItemDelegate(new CartDelegate(this));
    setHorizontalHeader(new CartHeader(this));
    verticalHeader()->hide();
    setWordWrap(false);
    setAlternatingRowColors(true);
    // the rows paint on a background of their own (paintEvent): a new line
    // repaints the rows, not the screen and the grid's frame under them
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    selectWholeRows();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { focusMoved(now); });
}

// The application's focus signal outlives this object's own part: the QWidget
// destructor still moves the focus, and must not call back into a half-gone grid.
CartGrid::~CartGrid()
{
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

void CartGrid::selectWholeRows()
{
    m_typing = false;
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

int CartGrid::currentLineKey() const
{
    auto *m = qobject_cast<db::GridModel *>(model());
    if (!m || m->rowCount() == 0)
        return 0;
    const int row = currentIndex().isValid() ? currentIndex().row() : 0;
    return m->dataSet().rowKey(row);
}

void CartGrid::selectRow0()
{
    if (model() && model()->rowCount() > 0)
        setCurrentIndex(model()->index(0, CartModel::StokAdi));
}

void CartGrid::setColumnShares(const double *shares, int count)
{
    m_shares.clear();
    for (int i = 0; i < count; ++i)
        m_shares << shares[i];
    resizeEvent(nullptr);
}

void CartGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid())
        return;
    m_typing = true;
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed);
    setCurrentIndex(index);
    if (index.flags() & Qt::ItemIsEditable)
        edit(index);
}

void CartGrid::focusMoved(QWidget *now)
{
    // the cell editor taking the focus is not leaving the grid
    if (!m_typing || now == this || (now && isAncestorOf(now)))
        return;
    if (auto *m = qobject_cast<db::GridModel *>(model()))
        m->commitPendingRow();
    selectWholeRows();
}

void CartGrid::paintEvent(QPaintEvent *event)
{
    {
        QPainter p(viewport());
        p.fillRect(event->rect(), viewport()->palette().brush(viewport()->backgroundRole()));
    }
    QTableView::paintEvent(event);
}

void CartGrid::resizeEvent(QResizeEvent *event)
{
    if (event)
        QTableView::resizeEvent(event);
    for (int i = 0; i < m_shares.size(); ++i)
        setColumnWidth(i, int(width() * m_shares[i] / 100));
}

} // namespace sales
