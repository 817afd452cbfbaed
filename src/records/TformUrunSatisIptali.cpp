/*
 * Builds the sale-reversal window: a filter row (customer, day, receipt number, clear), a sales
 * grid over this window's own Satislar data set, and a lines grid over the shop's SatilanUrunler
 * data set. Every filter change goes through filterSales, which sets the filter, moves to the
 * first or last sale and calls showCurrentSale; that reselects the grid row and refilters the
 * lines on the current sale's key. The two reversal buttons ask SaleReversal what would be
 * refunded and show it in a yes/no question. Only on yes do they book the reversal and refresh the
 * shop's open tables and this list.
 */
#include "TformUrunSatisIptali.h"

#include "accounts/Customers.h"
#include "frame/WindowKit.h"
#include "SaleReversal.h"

#include "core/Clock.h"
#include "core/TurkishText.h"
#include "db/Connection.h"
#include "db/GridModel.h"
#include "db/ShopData.h"
#include "frame/MainWindowServices.h"
#include "frame/WorkingWindow.h"
#include "platform/Dialogs.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>
#include <cmath>

namespace records {

using namespace frame::kit;

namespace {

const QString kQuestionTitle = QStringLiteral("Satış İptali");
// resizeEvent uses this to cap the shift: a 1200×700 window leaves at most 1200 − 900 − 16 = 284
// pixels across and 700 − 500 − 16 = 184 down.
const QSize kMinContent(900, 500); // the controls' area at least, unless the window is smaller

using Format = db::GridModel::Format;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

} // namespace

TformUrunSatisIptali::TformUrunSatisIptali(frame::MainWindowServices &main, QWidget *parent)
    : QWidget(parent), tableSatislar(main.shop().connection(), QStringLiteral("Satislar")), m_main(main)
{
    setObjectName(QStringLiteral("formUrunSatisIptali"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Stok Satış İptali"));
    tableSatislar.setParent(this);
    tableSatislar.setObjectName(QStringLiteral("tableSatislar"));
    build();
    {
        // The date is set with signals blocked so tarih1Change does not filter before the
        // customers and the order are in place; the constructor applies the same day filter itself
        // at its end.
        const QSignalBlocker quiet(tarih1);
        tarih1->setDate(QDate::currentDate());
    }

    frame::WorkingWindow::Options duties;
    duties.large = true;
    duties.menuItem = QStringLiteral("MenuUrunSatisIptali");
    duties.unfilterOnClose = frame::WorkingWindow::standardTables(main);
    m_duties = new frame::WorkingWindow(this, main, duties);

    fillCustomers();
    tableSatislar.setOrder(QStringLiteral("SatisNo"), false);
    // This comes after setOrder and after fillCustomers, so the window opens on today's sales in
    // that order, whatever the combo's change signals filtered while it was being filled.
    filterSales(db::onDay(QStringLiteral("SatisTarihi"), QDate::currentDate()));

    // Escape goes through close(), so closeEvent releases the duties just as Kapat does.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

TformUrunSatisIptali::~TformUrunSatisIptali() = default;

void TformUrunSatisIptali::build()
{
    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("content"));

    comboMusteriAdi = new QComboBox(m_content);
    comboMusteriAdi->setObjectName(QStringLiteral("comboMusteriAdi"));
    comboMusteriAdi->setMaxVisibleItems(20);
    comboMusteriAdi->setMinimumWidth(220);
    tarih1 = makeDateBox("tarih1", m_content);
    FisNo = makeReceiptNoBox("FisNo", m_content);
    BitBtn1 = sizedButton(m_content, "BitBtn1", QStringLiteral("Temizle"), 40);

    auto *filters = new QGroupBox(m_content);
    auto *filterRow = new QHBoxLayout(filters);
    const std::pair<const char *, QWidget *> fields[] = {
        {"Cari Adı :", comboMusteriAdi}, {"Fiş Tarihi :", tarih1}, {"Fiş No :", FisNo}};
    for (const auto &[caption, box] : fields) {
        filterRow->addWidget(new QLabel(QString::fromUtf8(caption), filters));
        // The customer combo gets stretch 2 against 1 for the other boxes, so it takes twice their
        // share of spare width.
        filterRow->addWidget(box, box == comboMusteriAdi ? 2 : 1);
    }
    filterRow->addWidget(BitBtn1);

    m_sales = new db::GridModel(tableSatislar, this);
    m_sales->setColumns({
        gridColumn(QStringLiteral("SatisNo"), QStringLiteral("Fiş No")),
        gridColumn(QStringLiteral("MusteriNo"), QStringLiteral("Cari No")),
        gridColumn(QStringLiteral("SatisTarihi"), QStringLiteral("Satış Tarihi")),
        gridColumn(QStringLiteral("ToplamTutar"), QStringLiteral("Toplam Tutar"), Format::Currency, kRight),
        gridColumn(QStringLiteral("Kazanc"), QStringLiteral("İndirim"), Format::Currency, kRight),
    });
    DBGrid1 = makeListGrid("DBGrid1", m_sales, m_content);
    m_lines = new db::GridModel(m_main.shop().tableSatilanUrunler, this);
    m_lines->setColumns({
        gridColumn(QStringLiteral("UrunNo"), QStringLiteral("Stok No")),
        gridColumn(QStringLiteral("UrunAdi"), QStringLiteral("Stok Adı")),
        gridColumn(QStringLiteral("BirimAdedi"), QStringLiteral("Adet"), Format::Text, kRight),
        gridColumn(QStringLiteral("UrunSatisTutari"), QStringLiteral("Tutar"), Format::Currency, kRight),
    });
    DBGrid2 = makeListGrid("DBGrid2", m_lines, m_content);

    Button2 = sizedButton(m_content, "Button2", QStringLiteral("Fişi İade Al"), 40);
    Button1 = sizedButton(m_content, "Button1", QStringLiteral("Stok İade Al"), 40);
    Kapat = sizedButton(m_content, "Kapat", QStringLiteral("Kapat"), 40);

    auto *grids = new QGridLayout;
    const std::pair<const char *, QTableView *> captions[] = {{"KAYITLI FİŞLER", DBGrid1}, {"FİŞ DETAY", DBGrid2}};
    int column = 0;
    for (const auto &[caption, grid] : captions) {
        auto *title = new QLabel(QString::fromUtf8(caption), m_content);
        QFont bold = title->font();
        bold.setBold(true);
        bold.setPixelSize(18); // the frame may give its children pixel-sized fonts
        title->setFont(bold);
        title->setAlignment(Qt::AlignCenter);
        grids->addWidget(title, 0, column);
        grids->addWidget(grid, 1, column);
        ++column;
    }
    grids->addWidget(Button2, 2, 0);
    grids->addWidget(Button1, 2, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(Kapat);

    auto *layout = new QVBoxLayout(m_content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(filters);
    // Only the grids row stretches, so extra height goes to the two lists while the filters and
    // Kapat keep their size.
    layout->addLayout(grids, 1);
    layout->addLayout(bottom);

    connect(comboMusteriAdi, &QComboBox::currentIndexChanged, this, &TformUrunSatisIptali::comboMusteriAdiChange);
    connect(tarih1, &QDateEdit::dateChanged, this, &TformUrunSatisIptali::tarih1Change);
    connect(FisNo, &QLineEdit::textChanged, this, &TformUrunSatisIptali::FisNoChange);
    connect(BitBtn1, &QPushButton::clicked, this, &TformUrunSatisIptali::BitBtn1Click);
    connect(Button2, &QPushButton::clicked, this, &TformUrunSatisIptali::Button2Click);
    connect(Button1, &QPushButton::clicked, this, &TformUrunSatisIptali::Button1Click);
    connect(Kapat, &QPushButton::clicked, this, &TformUrunSatisIptali::KapatClick);
    // Moving the selection in the sales grid moves the data set and refilters the lines through
    // tableSatislarAfterScroll.
    followGridSelection(DBGrid1, tableSatislar, this, [this] { tableSatislarAfterScroll(); });
}

void TformUrunSatisIptali::fillCustomers()
{
    // Entry 0 is blank and carries customer number 0. setCurrentIndex(-1) then shows nothing, and
    // comboMusteriAdiChange treats both -1 and 0 as customer 0.
    comboMusteriAdi->addItem(QString(), 0);
    for (const accounts::CustomerName &customer : accounts::Customers(m_main.shop().connection(), {}).namesInTurkishOrder())
        comboMusteriAdi->addItem(customer.adiSoyadi, customer.musteriNo);
    comboMusteriAdi->setCurrentIndex(-1);
}

QPoint TformUrunSatisIptali::controlShift(const QSize &screen)
{
    // These figures go as they stand to the kit's controlShift together with the screen size.
    constexpr ControlShift shift{.wide = 153, .at1280 = 121, .at1024 = 101, .tall = 33, .low = 3, .downByWidth = true};
    return frame::kit::controlShift(shift, screen);
}

void TformUrunSatisIptali::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QScreen *screen = QGuiApplication::primaryScreen();
    // With no primary screen the shift is zero and the content starts at the margin.
    QPoint shift = screen ? controlShift(screen->geometry().size()) : QPoint();
    // never pushed out of a window smaller than the screen
    constexpr int margin = 8;
    shift.setX(qBound(0, shift.x(), qMax(0, width() - kMinContent.width() - 2 * margin)));
    shift.setY(qBound(0, shift.y(), qMax(0, height() - kMinContent.height() - 2 * margin)));
    // as wide as the shift leaves on both sides, down to the bottom
    const int available = width() - shift.x() - 2 * margin;
    // The width stays between the smaller of 900 and what is left, and what is left after the
    // shift; between those it takes the width that leaves the shift on both sides. For a 1200-wide
    // window with shift x 120, available is 1064 and the centred width is 944, so the content is
    // 944 wide from x 128 with 128 left on the right.
    const int wide = qBound(qMin(kMinContent.width(), available), width() - 2 * shift.x() - 2 * margin, available);
    m_content->setGeometry(shift.x() + margin, shift.y() + margin, wide, height() - shift.y() - 2 * margin);
}

QString TformUrunSatisIptali::refundText(const SaleReversal::Refund &refund)
{
    const auto tl = [](Money amount) { return trtext::formatFixed(amount, 2); };
    QStringList ways;
    // Each non-zero part of the refund adds one sentence; parts that are zero are left out.
    if (!refund.cash.isZero())
        ways << QStringLiteral("Müşteriye %1 TL Ödemeniz Gerekiyor.").arg(tl(refund.cash));
    if (!refund.card.isZero())
        ways << QStringLiteral("Müşterinin Kartına %1 TL İade Etmeniz Gerekiyor.").arg(tl(refund.card));
    if (!refund.debt.isZero())
        ways << QStringLiteral("Müşterinin Cari Hesabından %1 TL Düşülecek.").arg(tl(refund.debt));
    const QString lead = QStringLiteral("Bu İşlem Karşılığında ");
    // With two or more parts, refund.total() comes first, then each part on its own line,
    // separated by carriage returns.
    if (ways.size() > 1)
        return lead + QStringLiteral("%1 TL İade Edilecek:\r").arg(tl(refund.total())) + ways.join(u'\r');
    // When every part is zero the text is empty, and the question ends at its own question mark.
    if (ways.isEmpty())
        return {};
    // the account is settled by the program: nothing changes hands at the till
    if (!refund.debt.isZero())
        return lead + ways.first() + QStringLiteral(" Müşteriye Ayrıca Ödeme Yapmanız Gerekmiyor.");
    return lead + ways.first();
}

QString TformUrunSatisIptali::cancelQuestion(const SaleReversal::Refund &refund)
{
    return QStringLiteral("Seçili Satışı İptal Etmek İstediğinizden Emin misiniz ? ") + refundText(refund);
}

QString TformUrunSatisIptali::returnQuestion(const SaleReversal::Refund &refund)
{
    return QStringLiteral("Seçili Stoğu Iade Almak İstediğinizden Emin misiniz ? ") + refundText(refund);
}

void TformUrunSatisIptali::filterSales(const db::Filter &filter, bool toLast)
{
    // The filter is replaced, not combined, so each filter box works alone over all sales.
    tableSatislar.setFilter(filter);
    // Only the customer filter passes toLast; the others land on the first sale in the set's
    // order.
    if (toLast)
        tableSatislar.last();
    else
        tableSatislar.first();
    showCurrentSale();
}

void TformUrunSatisIptali::showCurrentSale()
{
    selectDataSetRow(DBGrid1, tableSatislar);
    tableSatislarAfterScroll();
}

void TformUrunSatisIptali::tableSatislarAfterScroll()
{
    // With no sale the lines are filtered on key -1 rather than left on the previous sale's lines.
    // The filter is set on the shop's own data set, not a copy held here.
    const int sale = tableSatislar.isEmpty() ? -1 : tableSatislar.currentKey();
    db::DataSet &lines = m_main.shop().tableSatilanUrunler;
    lines.setFilter(db::eq(QStringLiteral("SatisNo"), sale));
    lines.first();
    selectDataSetRow(DBGrid2, lines);
}

void TformUrunSatisIptali::comboMusteriAdiChange()
{
    const int entry = comboMusteriAdi->currentIndex();
    // For example, an entry whose data is 17 filters MusteriNo = 17; the blank entry or no
    // selection filters MusteriNo = 0.
    const int musteriNo = entry > 0 ? comboMusteriAdi->itemData(entry).toInt() : 0;
    filterSales(db::eq(QStringLiteral("MusteriNo"), musteriNo), true);
}

void TformUrunSatisIptali::tarih1Change()
{
    filterSales(db::onDay(QStringLiteral("SatisTarihi"), tarih1->date()));
}

void TformUrunSatisIptali::FisNoChange()
{
    // Clearing the box keeps the current filter; text that is not a number converts to 0 and
    // filters SatisNo = 0.
    if (FisNo->text().isEmpty())
        return;
    filterSales(db::eq(QStringLiteral("SatisNo"), FisNo->text().toInt()));
}

void TformUrunSatisIptali::BitBtn1Click()
{
    // the boxes are reset without running their own filters: every sale is listed
    {
        const QSignalBlocker a(FisNo), b(tarih1), c(comboMusteriAdi);
        FisNo->clear();
        tarih1->setDate(QDate::currentDate());
        comboMusteriAdi->setCurrentIndex(-1);
    }
    filterSales(db::Filter());
}

void TformUrunSatisIptali::Button2Click()
{
    // Nothing happens unless followGridRow succeeds for the sales grid; the key is then read from
    // the data set's current row.
    if (!followGridRow(tableSatislar, DBGrid1))
        return;
    const int satisNo = tableSatislar.currentKey();
    // The same SaleReversal works out the refund shown in the question, and cancels the sale only
    // after a yes.
    SaleReversal reversal(m_main.shop().connection(), core::systemClock());
    if (!dialogs::askYesNo(cancelQuestion(reversal.saleRefund(satisNo)), kQuestionTitle, this))
        return;
    reversal.cancelSale(satisNo);
    reloadAfterChange();
}

void TformUrunSatisIptali::Button1Click()
{
    db::DataSet &lines = m_main.shop().tableSatilanUrunler;
    if (!followGridRow(tableSatislar, DBGrid1) || !followGridRow(lines, DBGrid2))
        return;
    const int urunSatisNo = lines.currentKey();
    SaleReversal reversal(m_main.shop().connection(), core::systemClock());
    // what the program books: the line less its share of the discount, off the parts it was paid with
    if (!dialogs::askYesNo(returnQuestion(reversal.lineRefund(urunSatisNo)), kQuestionTitle, this))
        return;
    reversal.returnLine(urunSatisNo);
    reloadAfterChange();
}

void TformUrunSatisIptali::reloadAfterChange()
{
    db::ShopData &shop = m_main.shop();
    // Only the shop tables that are already open are refreshed. This window's sale list is
    // refreshed after them, and then the selection and lines are shown again.
    for (db::DataSet *table : {&shop.tableUrunler, &shop.tableMusteriler, &shop.tableSatislar,
                               &shop.tableSatisHareketleri, &shop.tableCariHareketleri})
        if (table->isOpen())
            table->refresh();
    tableSatislar.refresh();
    showCurrentSale();
}

void TformUrunSatisIptali::KapatClick()
{
    close();
}

void TformUrunSatisIptali::closeEvent(QCloseEvent *event)
{
    // Every close path (Kapat, Escape or the window's own close) releases m_duties before the
    // event is accepted and WA_DeleteOnClose deletes the window.
    if (m_duties)
        m_duties->release();
    event->accept();
}

} // namespace records
