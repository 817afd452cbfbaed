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

// The selected row in orange with bold text. Only the selected row's option
// is changed; nothing outside the cell is.
class CartDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (!(option.state & QStyle::State_Selected))
            return QStyledItemDelegate::paint(painter, option, index);
        QStyleOptionViewItem o(option);
        o.palette.setColor(QPalette::Highlight, QColor(239, 155, 63));
        o.palette.setColor(QPalette::HighlightedText, QApplication::palette().color(QPalette::WindowText));
        o.font.setBold(true);
        QStyledItemDelegate::paint(painter, o, index);
    }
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
    verticalHeader()->hide();
    horizontalHeader()->setHighlightSections(false);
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
