#include "CartGrid.h"

#include "OpenSale.h"

#include "db/DataSet.h"

#include <QApplication>
#include <QHash>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStaticText>
#include <QStyledItemDelegate>

namespace sales {

namespace {

const QColor kSelected(239, 155, 63);

// The selected row in orange with bold text. A cell paints its background and
// text itself: through the screen's style sheet every cell would look up its
// rules and set the style up again, the most of a new line's painting. The
// colours are the sheet's (the view's palette); a cell holding the grid's focus
// takes the style's way, for its focus frame.
//
// Each shown text is kept laid out (cut to its room, its glyphs placed) with
// the two fonts it is drawn in, so painting a row again shapes no text.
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
        else if (alternate(index))
            painter->fillRect(option.rect, option.palette.brush(group, QPalette::AlternateBase));
        const QString text = index.data(Qt::DisplayRole).toString();
        if (text.isEmpty())
            return;
        const int margin = textMargin(option.widget);
        const QRect room = option.rect.adjusted(margin, 0, -margin, 0);
        const QFont &font = fontFor(option.font, selected);
        const QStaticText &shown = laidOut(text, room.width(), selected, font);
        const QSizeF size = shown.size();
        const auto align = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
        qreal x = room.left();
        if (align & Qt::AlignRight)
            x = room.right() + 1 - size.width();
        else if (align & Qt::AlignHCenter)
            x = room.left() + (room.width() - size.width()) / 2;
        const qreal y = room.top() + (room.height() - size.height()) / 2;
        painter->save();
        painter->setClipRect(room, Qt::IntersectClip);
        painter->setFont(font);
        painter->setPen(selected ? QApplication::palette().color(QPalette::WindowText) : option.palette.color(group, QPalette::Text));
        painter->drawStaticText(QPointF(x, y), shown);
        painter->restore();
    }

private:
    // every other row from the last line up, so rows keep their colour when a line is added on top
    static bool alternate(const QModelIndex &index)
    {
        return (index.model()->rowCount() - 1 - index.row()) % 2 == 1;
    }

    void styledPaint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index, bool selected) const
    {
        QStyleOptionViewItem o(option);
        if (alternate(index))
            o.features |= QStyleOptionViewItem::Alternate;
        if (!selected)
            return QStyledItemDelegate::paint(painter, o, index);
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

    // The same two font objects every time: a fresh copy finds its glyphs anew.
    const QFont &fontFor(const QFont &cellFont, bool bold) const
    {
        if (cellFont != m_plain) {
            m_plain = cellFont;
            m_bold = cellFont;
            m_bold.setBold(true);
            m_texts.clear();
        }
        return bold ? m_bold : m_plain;
    }

    struct TextKey
    {
        QString text;
        int width;
        bool bold;
        bool operator==(const TextKey &) const = default;
        friend size_t qHash(const TextKey &k, size_t seed = 0) { return qHashMulti(seed, k.text, k.width, k.bold); }
    };

    const QStaticText &laidOut(const QString &text, int width, bool bold, const QFont &font) const
    {
        const TextKey key{text, width, bold};
        auto found = m_texts.constFind(key);
        if (found != m_texts.constEnd())
            return *found;
        if (m_texts.size() >= MaxKeptTexts) // a long day's worth of lines
            m_texts.clear();
        const auto laid = [&font](const QString &t) {
            QStaticText s(t);
            s.setTextFormat(Qt::PlainText);
            s.prepare(QTransform(), font);
            return s;
        };
        // most texts fit: laid out once, cut (and laid out again) only when not
        QStaticText shown = laid(text);
        if (shown.size().width() > width)
            shown = laid(QFontMetrics(font).elidedText(text, Qt::ElideRight, width));
        return *m_texts.insert(key, shown);
    }

    static constexpr qsizetype MaxKeptTexts = 4096;
    mutable int m_margin = -1;
    mutable QFont m_plain, m_bold;
    mutable QHash<TextKey, QStaticText> m_texts;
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
    setAlternatingRowColors(false); // the cells alternate themselves (CartDelegate)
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

void CartGrid::setModel(QAbstractItemModel *model)
{
    if (QAbstractItemModel *old = this->model())
        disconnect(old, nullptr, this, nullptr);
    QTableView::setModel(model);
    if (!model)
        return;
    // after the view's and its header's own handling of the new rows
    connect(model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first, int last) { rowsAdded(first, last); });
    // any other change before the layout is done needs the whole repaint
    const auto repaintWhole = [this] { m_rowsShifted = false; };
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, repaintWhole);
    connect(model, &QAbstractItemModel::rowsAboutToBeMoved, this, repaintWhole);
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, repaintWhole);
    connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this, repaintWhole);
}

void CartGrid::rowsAdded(int first, int last)
{
    // Lines added on top of a cart shown from its top: the rows below keep
    // their look, so their pixels move down and only the opened strip is
    // painted. An open cell editor would not move with them: repaint whole.
    if (first != 0 || m_typing || !isVisible() || verticalScrollBar()->value() != 0
        || verticalScrollMode() != QAbstractItemView::ScrollPerItem)
        return;
    const int shift = rowViewportPosition(last) + rowHeight(last) - rowViewportPosition(first);
    if (shift <= 0)
        return;
    viewport()->scroll(0, shift, viewport()->rect());
    m_rowsShifted = true;
}

void CartGrid::doItemsLayout()
{
    if (!m_rowsShifted)
        return QTableView::doItemsLayout();
    m_rowsShifted = false;
    // the scroll bar and the titles are laid out as ever; the rows are already
    // where they belong, so the view's repaint of them all is held back
    const QSize before = viewport()->size();
    const bool held = viewport()->testAttribute(Qt::WA_UpdatesDisabled);
    viewport()->setAttribute(Qt::WA_UpdatesDisabled, true);
    QTableView::doItemsLayout();
    viewport()->setAttribute(Qt::WA_UpdatesDisabled, held);
    if (viewport()->size() != before) // a scroll bar came or went
        viewport()->update();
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
