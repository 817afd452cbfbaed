/*
 * Shows a customer list whose current row drives the sales list, whose current sale in turn
 * filters the shop data's tableSatilanUrunler shown in DBGrid3. Scrolling, clicking or searching
 * by name goes through chooseCustomer to filterSales, which always ends in
 * tableSatislarAfterScroll so the lines follow the current sale. The receipt number box and the
 * date refine the sales filter. The debt label reads the customer's stored ToplamBorc, while the
 * spending label sums ToplamTutar over the sales filter in force when BitBtn2 is pressed. Closing
 * releases the window's duties and reopens the shop's customer table.
 */
#include "TformSatisAyrintilari.h"

#include "PastReceipt.h"
#include "frame/StripedGrid.h"
#include "frame/WindowKit.h"

#include "core/Clock.h"
#include "core/TurkishText.h"
#include "db/GridModel.h"
#include "db/ScopeSums.h"
#include "db/ShopData.h"
#include "frame/MainWindowServices.h"
#include "frame/WorkingWindow.h"
#include "platform/Dialogs.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

namespace records {

using namespace frame::kit;

namespace {

using Format = db::GridModel::Format;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
// this window's amounts carry the symbol
const QString kSymbol = QStringLiteral("TL ");
// kMinContent and kShift are passed with the window size to shiftedMargins on each resize to place
// m_content.
const QSize kMinContent(900, 560);
constexpr ControlShift kShift{153, 121, 47, 41, 11};

// Builds a figure label in a font enlarged by largerFont with step 3 and made bold, at least 120
// pixels wide, with an objectName so it can be found by name.
QLabel *makeAmount(const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    QFont big = largerFont(label->font(), 3);
    big.setBold(true);
    label->setFont(big);
    label->setMinimumWidth(120);
    return label;
}


} // namespace

// Both data sets are built on the shop's connection, one over Musteriler and one over Satislar,
// and are then parented to this window.
TformSatisAyrintilari::TformSatisAyrintilari(frame::MainWindowServices &main, const core::Clock &clock, QWidget *parent)
    : QWidget(parent), dSetMusteriler(main.shop().connection(), QStringLiteral("Musteriler")),
      tableSatislar(main.shop().connection(), QStringLiteral("Satislar")), m_main(main)
{
    setObjectName(QStringLiteral("formSatisAyrintilari"));
    // Closing deletes the window, so open() does not need to keep the pointer it returns.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Cari Satış Ayrıntıları"));
    dSetMusteriler.setParent(this);
    dSetMusteriler.setObjectName(QStringLiteral("dSetMusteriler"));
    tableSatislar.setParent(this);
    tableSatislar.setObjectName(QStringLiteral("tableSatislar"));
    frame::WorkingWindow::Options duties;
    duties.large = true;
    duties.menuItem = QStringLiteral("MenuSatisAyrintilari");
    duties.unfilterOnClose = frame::WorkingWindow::standardTables(main);
    m_duties = new frame::WorkingWindow(this, main, duties);

    // build() creates every widget, so it must run before tarih2 and the grids are touched below.
    build();
    // The date box starts on the clock's today; it only affects the list when filtrele is pressed.
    tarih2->setDate(clock.now().date());
    tableSatislar.setOrder(QStringLiteral("SatisNo"), false);
    // The order is set on the shop data's tableSatilanUrunler, the table DBGrid3 shows, not on a
    // data set of this window.
    main.shop().tableSatilanUrunler.setOrder(QStringLiteral("BirimAdedi"), false);
    // After opening, the first customer is selected and its after-scroll handler is called by
    // hand: it filters the sales to that customer and empties lBorc.
    dSetMusteriler.open();
    dSetMusteriler.first();
    selectDataSetRow(DBGrid1, dSetMusteriler);
    dSetMusterilerAfterScroll();
    // filterSales has just moved to the first sale; this moves to the last one instead and
    // refilters the lines for it.
    tableSatislar.last();
    selectDataSetRow(DBGrid2, tableSatislar);
    tableSatislarAfterScroll();

    // Escape goes through KapatClick, the same path as the Kapat button.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &TformSatisAyrintilari::KapatClick);
}

TformSatisAyrintilari::~TformSatisAyrintilari() = default;

// Uses the system clock and parents the window to the main widget before registering it as a large
// child.
TformSatisAyrintilari *TformSatisAyrintilari::open(frame::MainWindowServices &main)
{
    auto *window = new TformSatisAyrintilari(main, core::systemClock(), main.mainWidget());
    main.addLargeChild(window);
    return window;
}

void TformSatisAyrintilari::build()
{
    m_content = new QWidget(this);
    // Column 2 of this model is BabaAdi (0 is MusteriNo, 1 is AdiSoyadi), which the
    // setColumnHidden call below hides.
    m_customers = new StripedGridModel(dSetMusteriler, 5, this);
    m_customers->setColumns({gridColumn(QStringLiteral("MusteriNo"), QStringLiteral("Cari No")),
                             gridColumn(QStringLiteral("AdiSoyadi"), QStringLiteral("Cari Adı Soyadı")),
                             gridColumn(QStringLiteral("BabaAdi"), QStringLiteral("Baba Adı")),
                             gridColumn(QStringLiteral("FaturaAdresi"), QStringLiteral("Adresi")),
                             gridColumn(QStringLiteral("TelefonNumarasi"), QStringLiteral("Telefon No"))});
    DBGrid1 = new QTableView(m_content);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    setUpStripedGrid(DBGrid1, m_customers);
    DBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    DBGrid1->setColumnHidden(2, true);

    auto *sales = new db::GridModel(tableSatislar, this);
    sales->setColumns({gridColumn(QStringLiteral("SatisNo"), QStringLiteral("Fiş No")),
                       gridColumn(QStringLiteral("SatisTarihi"), QStringLiteral("Satış Tarihi")),
                       gridColumn(QStringLiteral("ToplamTutar"), QStringLiteral("Tutar"), Format::Currency, kRight),
                       gridColumn(QStringLiteral("Kazanc"), QStringLiteral("İndirim"), Format::Currency, kRight),
                       gridColumn(QStringLiteral("MusteriAdi"), QStringLiteral("Satış Notu"))});
    sales->setCurrencySymbol(kSymbol);
    DBGrid2 = makeListGrid("DBGrid2", sales, m_content);
    auto *lines = new db::GridModel(m_main.shop().tableSatilanUrunler, this);
    lines->setColumns({gridColumn(QStringLiteral("UrunNo"), QStringLiteral("Stok No")),
                       gridColumn(QStringLiteral("UrunAdi"), QStringLiteral("Stok Adı")),
                       gridColumn(QStringLiteral("BirimAdedi"), QStringLiteral("Adet"), Format::Text, kRight),
                       gridColumn(QStringLiteral("UrunSatisTutari"), QStringLiteral("Satış Tutarı"), Format::Currency,
                                  kRight)});
    lines->setCurrencySymbol(kSymbol);
    DBGrid3 = makeListGrid("DBGrid3", lines, m_content);

    musteriAdi = new QLineEdit(m_content);
    musteriAdi->setObjectName(QStringLiteral("musteriAdi"));
    FisNo = makeReceiptNoBox("FisNo", m_content);
    tarih2 = makeDateBox("tarih2", m_content);
    filtrele = sizedButton(m_content, "filtrele", dialogs::displayText(QStringLiteral("Filtrele")), 44);
    BitBtn1 = sizedButton(m_content, "BitBtn1", dialogs::displayText(QStringLiteral("Seçili Fişi\r\nYazdır")), 44);
    BitBtn2 = sizedButton(m_content, "BitBtn2", dialogs::displayText(QStringLiteral("Harcamayı\r\nHesapla")), 44);
    Kapat = sizedButton(m_content, "Kapat", dialogs::displayText(QStringLiteral("Kapat")), 44);
    // borc2 shows the literal "0,00 TL" until showBalance first writes the customer's balance.
    borc2 = makeAmount("borc2", m_content);
    borc2->setText(QStringLiteral("0,00 TL"));
    lBorc = makeAmount("lBorc", m_content);

    auto *search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("Cari Adı :"), m_content));
    search->addWidget(musteriAdi, 1);
    search->addSpacing(12);
    search->addWidget(new QLabel(QStringLiteral("Fiş No"), m_content));
    search->addWidget(FisNo);
    search->addWidget(new QLabel(QStringLiteral("Tarih"), m_content));
    search->addWidget(tarih2);
    search->addWidget(filtrele);

    auto *figures = new QGridLayout;
    figures->addWidget(new QLabel(dialogs::displayText(QStringLiteral("TOPLAM \r\nBORÇ")), m_content), 0, 0);
    figures->addWidget(borc2, 0, 1);
    figures->addWidget(new QLabel(dialogs::displayText(QStringLiteral("TOPLAM \r\nHARCAMA")), m_content), 1, 0);
    figures->addWidget(lBorc, 1, 1);
    auto *side = new QVBoxLayout;
    side->addLayout(figures);
    for (QPushButton *button : {BitBtn2, BitBtn1, Kapat})
        side->addWidget(button);
    side->addStretch(1);

    auto *grids = new QGridLayout;
    grids->addWidget(DBGrid1, 0, 0, 1, 2);
    grids->addWidget(titledBox("Satışlar :", DBGrid2, m_content), 1, 0);
    grids->addWidget(titledBox("Satışa Ait Ürünler :", DBGrid3, m_content), 1, 1);
    grids->setRowStretch(0, 2);
    grids->setRowStretch(1, 3);
    grids->setColumnStretch(0, 3);
    grids->setColumnStretch(1, 2);

    auto *left = new QVBoxLayout;
    left->addLayout(search);
    left->addLayout(grids, 1);
    auto *layout = new QHBoxLayout(m_content);
    layout->setContentsMargins(8, 8, 8, 8);
    // The grids and search row take 4 of 5 parts of the width, the figures and buttons 1.
    layout->addLayout(left, 4);
    layout->addLayout(side, 1);

    // A selection change in DBGrid1 runs dSetMusterilerAfterScroll, which empties lBorc; a plain
    // click also runs DBGrid1CellClick, which keeps it.
    followGridSelection(DBGrid1, dSetMusteriler, this, [this] { dSetMusterilerAfterScroll(); });
    connect(DBGrid1, &QTableView::clicked, this, &TformSatisAyrintilari::DBGrid1CellClick);
    followGridSelection(DBGrid2, tableSatislar, this, [this] { tableSatislarAfterScroll(); });
    // the user's typing only: choosing a customer writes the name without a search
    connect(musteriAdi, &QLineEdit::textEdited, this, &TformSatisAyrintilari::musteriAdiChange);
    // textChanged fires on programmatic changes as well as typing, so any change to FisNo
    // refilters the sales at once.
    connect(FisNo, &QLineEdit::textChanged, this, &TformSatisAyrintilari::FisNoChange);
    connect(filtrele, &QPushButton::clicked, this, &TformSatisAyrintilari::filtreleClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TformSatisAyrintilari::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TformSatisAyrintilari::BitBtn2Click);
    connect(Kapat, &QPushButton::clicked, this, &TformSatisAyrintilari::KapatClick);
}

void TformSatisAyrintilari::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The content is laid out again on every resize from the current size, kShift and kMinContent.
    m_content->setGeometry(rect().marginsRemoved(shiftedMargins(kShift, size(), kMinContent)));
}

int TformSatisAyrintilari::customerNo()
{
    // 0 stands in for the customer number while the customer list is empty.
    return dSetMusteriler.isEmpty() ? 0 : dSetMusteriler.integer(QStringLiteral("MusteriNo"));
}

void TformSatisAyrintilari::filterSales(const db::Filter &filter)
{
    // Every filter change moves to the first sale and refilters the lines, so DBGrid3 never shows
    // lines of a sale no longer listed.
    tableSatislar.setFilter(filter);
    tableSatislar.first();
    selectDataSetRow(DBGrid2, tableSatislar);
    tableSatislarAfterScroll();
}

void TformSatisAyrintilari::showBalance()
{
    // A default Money is shown while no customer is listed; otherwise the stored ToplamBorc of the
    // current row.
    const Money balance = dSetMusteriler.isEmpty() ? Money() : dSetMusteriler.money(QStringLiteral("ToplamBorc"));
    borc2->setText(trtext::formatCurrency(balance, kSymbol));
}

void TformSatisAyrintilari::chooseCustomer(bool clearSpending)
{
    // With no customer listed, the sales are filtered on SatisNo 0 instead of a customer number.
    if (dSetMusteriler.isEmpty()) {
        filterSales(db::eq(QStringLiteral("SatisNo"), 0));
    } else {
        filterSales(db::eq(QStringLiteral("MusteriNo"), customerNo()));
        // The name is written only while the search box is unfocused, so text the user is typing
        // is not replaced by the current customer's full name.
        if (!musteriAdi->hasFocus())
            musteriAdi->setText(dSetMusteriler.text(QStringLiteral("AdiSoyadi")));
    }
    if (clearSpending)
        lBorc->clear();
    showBalance();
}

void TformSatisAyrintilari::dSetMusterilerAfterScroll() { chooseCustomer(true); }

void TformSatisAyrintilari::DBGrid1CellClick()
{
    // The customer is chosen only when followGridRow reports true, and the spending figure is
    // kept.
    if (followGridRow(dSetMusteriler, DBGrid1))
        chooseCustomer(false);
}

void TformSatisAyrintilari::musteriAdiChange()
{
    const QString text = musteriAdi->text();
    // Empty text drops the search; otherwise customers whose AdiSoyadi contains the text stay,
    // e.g. typing "ali" keeps "Ali Yılmaz" and "Halil Can". Either way the first remaining
    // customer becomes current and its sales are listed.
    if (text.isEmpty())
        dSetMusteriler.clearSearch();
    else
        dSetMusteriler.setSearch({QStringLiteral("AdiSoyadi"), db::Match::Contains, text});
    dSetMusteriler.first();
    selectDataSetRow(DBGrid1, dSetMusteriler);
    dSetMusterilerAfterScroll();
}

void TformSatisAyrintilari::tableSatislarAfterScroll()
{
    // -1 is used as the sale number when no sale is listed.
    const int satisNo = tableSatislar.isEmpty() ? -1 : tableSatislar.currentKey();
    m_main.shop().tableSatilanUrunler.setFilter(db::eq(QStringLiteral("SatisNo"), satisNo));
}

void TformSatisAyrintilari::FisNoChange()
{
    // The date box is not applied here, unlike filtreleClick. For customer 12 and FisNo "305" the
    // filter is SatisNo = 305 and MusteriNo = 12; text that is not a number gives toInt's 0.
    db::Filter filter = db::eq(QStringLiteral("MusteriNo"), customerNo());
    if (!FisNo->text().isEmpty())
        filter = db::eq(QStringLiteral("SatisNo"), FisNo->text().toInt()) && filter;
    filterSales(filter);
}

void TformSatisAyrintilari::filtreleClick()
{
    // While the list is empty the current filter stays as it is; a change of customer or receipt
    // number is needed first.
    if (tableSatislar.isEmpty())
        return;
    db::Filter filter = db::eq(QStringLiteral("MusteriNo"), customerNo());
    if (!FisNo->text().isEmpty())
        filter &= db::eq(QStringLiteral("SatisNo"), FisNo->text().toInt());
    // The day of tarih2 is always added, so pressing filtrele lists only that day's sales of the
    // customer.
    filter &= db::onDay(QStringLiteral("SatisTarihi"), tarih2->date());
    filterSales(filter);
}

void TformSatisAyrintilari::BitBtn1Click()
{
    // nothing to reprint while no sale is listed
    if (!followGridRow(tableSatislar, DBGrid2))
        return;
    // The key is read after followGridRow has made the grid's row the current one.
    const int satisNo = tableSatislar.currentKey();
    dialogs::guarded([&] { previewPastReceipt(m_main, satisNo, this); });
}

void TformSatisAyrintilari::BitBtn2Click()
{
    dialogs::guarded([this] {
        // The sum is run on the database over Satislar with the data set's current filter, so it
        // covers exactly the sales DBGrid2 lists, not only the loaded row.
        lBorc->setText(trtext::formatCurrency(db::sumOver(tableSatislar.connection(), QStringLiteral("Satislar"),
                                                      tableSatislar.filter(), QStringLiteral("ToplamTutar")),
                                              kSymbol));
    });
    // After summing, the first sale becomes current again and its lines are shown.
    tableSatislar.first();
    selectDataSetRow(DBGrid2, tableSatislar);
    tableSatislarAfterScroll();
}

void TformSatisAyrintilari::KapatClick() { close(); }

void TformSatisAyrintilari::closeEvent(QCloseEvent *event)
{
    if (m_duties)
        m_duties->release();
    // The shop's customer table is closed and opened again only if it was open, so that it reads
    // its rows again.
    db::DataSet &customers = m_main.shop().tableMusteriler;
    if (customers.isOpen()) {
        customers.close();
        customers.open();
    }
    event->accept();
}

} // namespace records
