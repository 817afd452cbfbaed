/*
 * Builds the per-product sales statement window on top of StatementWindow: an editable product
 * box, six figure labels and a grid of quantities per day. The product box is filled once from
 * productTitles, and each item carries its product number as Qt::UserRole data. The product shown
 * is m_urunNo, set by setProduct from the editor or by picking an item from the list. Editing the
 * box's text only resets the display. showStatement, called with a range of days, reads that
 * product's statement and fills the grid and the labels.
 */
#include "TformUrunlereGoreS.h"

#include "ProductRecord.h"
#include "frame/WindowKit.h"

#include "core/TurkishText.h"
#include "db/Connection.h"
#include "db/ShopData.h"
#include "frame/MainWindowServices.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QProgressBar>
#include <QGroupBox>
#include <QStandardItemModel>
#include <QTableWidget>

namespace products {

using namespace frame::kit;

namespace {

// Builds the item text "name (description)". For example, "Süt" and "1 L" give "Süt (1 L)".
QString itemText(const QString &name, const QString &description)
{
    return name + QStringLiteral(" (") + description + QLatin1Char(')');
}

} // namespace

TformUrunlereGoreS::TformUrunlereGoreS(QWidget *editor, frame::MainWindowServices &main)
    : StatementWindow(editor, main, "formUrunlereGoreS", QStringLiteral("Stok Ekstresi"), QStringLiteral("Tarih"))
{
    urunAdi = named<QComboBox>(this, "urunAdi");
    urunAdi->setEditable(true);
    // With NoInsert, typed text never becomes a new item, so every item keeps a product number.
    urunAdi->setInsertPolicy(QComboBox::NoInsert);
    urunAdi->setMinimumWidth(360);
    fillProducts();
    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(namedLabel(this, "Label5", QStringLiteral("Ürün Adı :")));
    nameRow->addWidget(urunAdi, 1);

    auto *box = named<QGroupBox>(this, "GroupBox1");
    box->setTitle(QStringLiteral("Ürüne Göre Satış Detayı"));
    Label6 = addFigure(box, "Label6", QStringLiteral("Adet başı kar oranı :"));
    Label4 = addFigure(box, "Label4", QStringLiteral("Satış Fiyatı :"));
    Label3 = addFigure(box, "Label3", QStringLiteral("Alış Fiyatı :"));
    Label1 = addFigure(box, "Label1", QStringLiteral("Toplam Satış Miktarı :"));
    Label2 = addFigure(box, "Label2", QStringLiteral("Toplam Ciro :"));
    Label7 = addFigure(box, "Label7", QStringLiteral("Toplam Kar :"));
    arrange(nameRow, box);

    connect(urunAdi, &QComboBox::editTextChanged, this, &TformUrunlereGoreS::urunAdiChange);
    // a product picked from the list is the one shown
    connect(urunAdi, &QComboBox::activated, this, [this](int index) {
        if (const int urunNo = urunAdi->itemData(index).toInt())
            m_urunNo = urunNo;
    });
    resetDisplay();
}

void TformUrunlereGoreS::fillProducts()
{
    // one model filled at once: a shop may hold 100,000 products
    auto *model = new QStandardItemModel(urunAdi);
    // The items are built first and added as one column in a single appendColumn, rather than
    // inserted one by one.
    QList<QStandardItem *> items;
    for (const ProductTitle &product : productTitles(m_main.shop().connection())) {
        auto *item = new QStandardItem(itemText(product.urunAdi, product.urunAciklamasi));
        item->setData(product.urunNo, Qt::UserRole);
        items.append(item);
    }
    model->appendColumn(items);
    urunAdi->setModel(model);
}

void TformUrunlereGoreS::setProduct(int urunNo)
{
    m_urunNo = urunNo;
    // findData searches Qt::UserRole by default, which is where fillProducts stores each product
    // number.
    const int index = urunAdi->findData(urunNo);
    if (index >= 0) {
        urunAdi->setCurrentIndex(index);
    } else { // added since the window opened
        // The product is not in the box, so its title is read from the database. With no such
        // product the text is cleared, while m_urunNo still keeps the number.
        const std::optional<ProductTitle> product = productTitle(m_main.shop().connection(), urunNo);
        urunAdi->setEditText(product ? itemText(product->urunAdi, product->urunAciklamasi) : QString());
    }
    resetDisplay();
    urunAdi->setFocus();
}

void TformUrunlereGoreS::urunAdiChange() { resetDisplay(); }

void TformUrunlereGoreS::showStatement(const StatementRange &range)
{
    // Typing a name does not change m_urunNo. The statement is therefore always for the last
    // product set or picked, and nothing is shown before one exists or while the box is empty.
    if (urunAdi->currentText().isEmpty() || m_urunNo == 0)
        return;
    const ProductStatement s = statements().product(m_urunNo, range);
    QList<QStringList> rows;
    for (const ProductStatement::Day &day : s.days)
        rows << QStringList{trtext::formatDate(day.day), trtext::formatShort(day.quantity)};
    fillGrid(rows);
    Label1->setText(trtext::formatShort(s.total));
    Label2->setText(trtext::formatCurrency(s.revenue));
    Label3->setText(trtext::formatCurrency(s.purchasePrice));
    Label4->setText(trtext::formatCurrency(s.salePrice));
    Label6->setText(s.marginText());
    Label7->setText(trtext::formatCurrency(s.profit));
    pBar->setValue(pBar->maximum()); // read whole in one go: the bar says it is done
}

} // namespace products
