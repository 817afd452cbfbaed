/*
 * Shows the working invoice lines in a grid of nine fixed columns and sends each edit through
 * InvoiceLines::change. A refused edit is reported through editRejected with the message, and an
 * accepted one through linesChanged. setUpInvoiceGrid sizes the columns and sets per-cell editing.
 * It puts a rate combo on column 5, which must stay the KDV column in the model's column order.
 */
#include "InvoiceLineGrid.h"

#include "InvoiceLines.h"

#include "db/DataSet.h"
#include "frame/WindowKit.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTableView>

namespace invoices {

namespace {

// the KDV cell's editor: the usual rates to pick, any other typed
class RateDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // An editable combo with the preset rates. NoInsert stops a typed rate from being added to the
    // list.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *box = new QComboBox(parent);
        box->setObjectName(QStringLiteral("KDVSecimi"));
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->addItems({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("8"), QStringLiteral("18")});
        return box;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        auto *box = static_cast<QComboBox *>(editor);
        box->setEditText(index.data(Qt::EditRole).toString());
        // a rate typed over the cell replaces the old one, as in every other cell
        box->lineEdit()->selectAll();
    }
    // currentText of an editable combo is the typed text, so a rate outside the list is stored as
    // typed.
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        model->setData(index, static_cast<QComboBox *>(editor)->currentText(), Qt::EditRole);
    }
};

} // namespace

InvoiceLineModel::InvoiceLineModel(InvoiceLines &lines, QObject *parent)
    : db::GridModel(lines.rows(), parent), m_lines(lines)
{
    using Col = GridColumn;
    const auto left = Qt::AlignLeft | Qt::AlignVCenter;
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    // The fifth field marks a column as editable, so Barkod, UrunAdi and tutar stay read-only. The
    // widths in setUpInvoiceGrid follow this order.
    setColumns({
        Col{QStringLiteral("Barkod"), QStringLiteral("Barkod"), Format::Text, left, false, {}},
        Col{QStringLiteral("UrunAdi"), QStringLiteral("Ürün Adı"), Format::Text, left, false, {}},
        Col{QStringLiteral("Miktar"), QStringLiteral("Miktar"), Format::Text, Qt::AlignCenter, true, {}},
        Col{QStringLiteral("Birim"), QStringLiteral("Birim"), Format::Text, Qt::AlignCenter, true, {}},
        Col{QStringLiteral("fiyat"), QStringLiteral("Fiyat"), Format::Currency, right, true, {}},
        Col{QStringLiteral("KDV"), QStringLiteral("KDV"), Format::Text, Qt::AlignCenter, true, {}},
        Col{QStringLiteral("iskonto1"), QStringLiteral("İsk"), Format::Text, Qt::AlignCenter, true, {}},
        Col{QStringLiteral("iskonto2"), QStringLiteral("İsk 1"), Format::Text, Qt::AlignCenter, true, {}},
        Col{QStringLiteral("tutar"), QStringLiteral("Tutar"), Format::Currency, right, false, {}},
    });
}

bool InvoiceLineModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Only an edit of an editable cell goes further; other roles and read-only columns are
    // refused.
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    // The row's key is the line's no, which change uses together with the column's field name.
    const int no = dataSet().rowKey(index.row());
    const QString column = columns().at(index.column()).field;
    // an unchanged cell left by Tab or a click stores nothing
    if (value.toString() == index.data(Qt::EditRole).toString())
        return true;
    // change returns a message when it refuses the value. Returning false then leaves the cell at
    // its stored value.
    if (const std::optional<QString> refused = m_lines.change(no, column, value.toString())) {
        Q_EMIT editRejected(*refused);
        return false;
    }
    // Sent only after an accepted change, so the totals are shown anew.
    Q_EMIT linesChanged();
    return true;
}

void setUpInvoiceGrid(QTableView *grid, InvoiceLineModel *model)
{
    // Nine widths, one per column in the model's order.
    frame::kit::setUpListGrid(grid, model, {130, 260, 70, 70, 100, 60, 60, 60, 110});
    // the product's name takes what the screen leaves, so "Tutar" is never cut off
    QHeaderView *titles = grid->horizontalHeader();
    titles->setStretchLastSection(false);
    // Column 1 is the product name, which takes whatever width the others leave.
    titles->setSectionResizeMode(1, QHeaderView::Stretch);
    // cells are chosen and typed in one by one
    grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    // AnyKeyPressed lets typing over a selected cell start editing it at once.
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                          | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    grid->setItemDelegateForColumn(5, new RateDelegate(grid));
}

} // namespace invoices
