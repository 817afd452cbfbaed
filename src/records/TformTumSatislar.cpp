/*
 * Lists sales, either all of them or those within a date range, together with the lines of the
 * chosen sale, using this window's own Satislar and SatilanUrunler data sets rather than the
 * shop's. The radio buttons and both date boxes lead to applyScope, which refilters the sales and
 * filters the lines either to the whole range or to the current sale. The eight figure labels are
 * filled only by hesaplaClick through SalesStatistics::compute for the same range, and are emptied
 * on every scope change so they never outlive the scope they were computed for. Further buttons
 * reprint a past receipt and open account detail for the same scope.
 */
#include "TformTumSatislar.h"

#include "PastReceipt.h"
#include "accounts/CustomerWindows.h"
#include "frame/DateRange.h"
#include "frame/WindowKit.h"

#include "core/Clock.h"
#include "core/TurkishText.h"
#include "db/GridModel.h"
#include "db/ShopData.h"
#include "frame/MainWindowServices.h"
#include "frame/WorkingWindow.h"
#include "platform/Dialogs.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

namespace records {

using namespace frame::kit;

namespace {

using Format = db::GridModel::Format;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
const QSize kMinContent(900, 560);
// kMinContent and kShift are passed with the window size to shiftedMargins on each resize to place
// m_content.
constexpr ControlShift kShift{153, 121, 101, 0, 0};

} // namespace

TformTumSatislar::TformTumSatislar(frame::MainWindowServices &main, const core::Clock &clock, QWidget *parent)
    : QWidget(parent), tableSatislar(main.shop().connection(), QStringLiteral("Satislar")),
      tableSatilanUrunler(main.shop().connection(), QStringLiteral("SatilanUrunler")), m_main(main), m_clock(clock)
{
    setObjectName(QStringLiteral("formTumSatislar"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Satış Detay"));
    tableSatislar.setParent(this);
    tableSatislar.setObjectName(QStringLiteral("tableSatislar"));
    tableSatilanUrunler.setParent(this);
    tableSatilanUrunler.setObjectName(QStringLiteral("tableSatilanUrunler"));

    frame::WorkingWindow::Options duties;
    duties.large = true;
    duties.menuItem = QStringLiteral("MenuTumSatislar");
    duties.unfilterOnClose = frame::WorkingWindow::standardTables(main);
    m_duties = new frame::WorkingWindow(this, main, duties);

    // Orders are set before build() creates the grid models over these data sets.
    tableSatislar.setOrder(QStringLiteral("SatisNo"), false);
    tableSatilanUrunler.setOrder(QStringLiteral("UrunNo"), false);
    build();
    const QDate today = clock.now().date();
    {
        // Signals are blocked so setting the defaults, today minus 30 days to today, does not call
        // tarih1Change; applyScope runs once below instead.
        const QSignalBlocker a(tarih1), b(tarih2);
        tarih1->setDate(today.addDays(-30));
        tarih2->setDate(today);
    }
    // setChecked does not emit clicked, so tumKayitlarClick does not run; the date boxes are
    // disabled and the scope applied by hand.
    tumKayitlar->setChecked(true);
    tarih1->setEnabled(false);
    tarih2->setEnabled(false);
    applyScope();

    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &TformTumSatislar::KapatClick);
}

TformTumSatislar::~TformTumSatislar() = default;

TformTumSatislar *TformTumSatislar::open(frame::MainWindowServices &main)
{
    // Uses the system clock and parents the window to the main widget before registering it as a
    // large child.
    auto *window = new TformTumSatislar(main, core::systemClock(), main.mainWidget());
    main.addLargeChild(window);
    return window;
}

void TformTumSatislar::build()
{
    m_content = new QWidget(this);
    m_sales = new db::GridModel(tableSatislar, this);
    m_sales->setColumns({gridColumn(QStringLiteral("SatisNo"), QStringLiteral("Fiş N.")),
                         gridColumn(QStringLiteral("MusteriNo"), QStringLiteral("Cari N.")),
                         gridColumn(QStringLiteral("SatisTarihi"), QStringLiteral("Satış Tarihi")),
                         gridColumn(QStringLiteral("ToplamTutar"), QStringLiteral("Toplam Tutar"), Format::Currency, kRight),
                         gridColumn(QStringLiteral("Kazanc"), QStringLiteral("İndirim"), Format::Currency, kRight),
                         gridColumn(QStringLiteral("MusteriAdi"), QStringLiteral("Satış Notu"))});
    DBGrid1 = makeListGrid("DBGrid1", m_sales, m_content);
    m_lines = new db::GridModel(tableSatilanUrunler, this);
    m_lines->setColumns({gridColumn(QStringLiteral("UrunNo"), QStringLiteral("Stok No")),
                         gridColumn(QStringLiteral("UrunAdi"), QStringLiteral("Stok Adı")),
                         gridColumn(QStringLiteral("BirimAdedi"), QStringLiteral("Adet"), Format::Text, kRight),
                         gridColumn(QStringLiteral("UrunSatisTutari"), QStringLiteral("Stok Satış Tutarı"),
                                    Format::Currency, kRight)});
    DBGrid2 = makeListGrid("DBGrid2", m_lines, m_content);
    // the grids' type grows with the screen: titles 9, cells 8 points per 1000 pixels of width
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const double width = screen->geometry().width();
        for (QTableView *grid : {DBGrid1, DBGrid2}) {
            QFont cells = grid->font();
            cells.setPointSizeF(width * 8 / 1000);
            grid->setFont(cells);
            QFont titles = grid->horizontalHeader()->font();
            titles.setPointSizeF(width * 9 / 1000);
            titles.setBold(true);
            grid->horizontalHeader()->setFont(titles);
        }
    }

    // Both radio buttons share m_content as parent, so Qt's auto-exclusivity lets only one be
    // checked.
    tumKayitlar = new QRadioButton(QStringLiteral("Tüm Kayıtlar"), m_content);
    tumKayitlar->setObjectName(QStringLiteral("tumKayitlar"));
    zamanAraligi = new QRadioButton(QStringLiteral("Zaman Aralığı"), m_content);
    zamanAraligi->setObjectName(QStringLiteral("zamanAraligi"));
    tarih1 = makeDateBox("tarih1", m_content);
    tarih2 = makeDateBox("tarih2", m_content);
    auto *scope = new QHBoxLayout;
    scope->addWidget(tumKayitlar);
    scope->addWidget(zamanAraligi);
    scope->addSpacing(12);
    scope->addWidget(new QLabel(QStringLiteral("Başlangıç"), m_content));
    scope->addWidget(tarih1);
    scope->addWidget(new QLabel(QStringLiteral("Bitiş"), m_content));
    scope->addWidget(tarih2);
    scope->addStretch(1);

    hesapla = sizedButton(m_content, "hesapla", dialogs::displayText(QStringLiteral("İstatistiği Hesapla")), 44);
    BitBtn1 = sizedButton(m_content,
                          "BitBtn1", dialogs::displayText(QStringLiteral("Geriye Dönük \r\nFiş Yazdır")), 44);
    BitBtn4 = sizedButton(m_content, "BitBtn4", dialogs::displayText(QStringLiteral("Veresiye Detay")), 44);
    Kapat = sizedButton(m_content, "Kapat", dialogs::displayText(QStringLiteral("Kapat")), 44);

    auto *side = new QVBoxLayout;
    side->addWidget(buildFigures());
    for (QPushButton *button : {hesapla, BitBtn1, BitBtn4, Kapat})
        side->addWidget(button);
    side->addStretch(1);

    auto *grids = new QVBoxLayout;
    grids->addLayout(scope);
    grids->addWidget(titledBox("Satışlar :", DBGrid1, m_content), 3);
    grids->addWidget(titledBox("Satışa Ait Stoklar :", DBGrid2, m_content), 2);

    auto *layout = new QHBoxLayout(m_content);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addLayout(grids, 3);
    layout->addLayout(side, 1);

    followGridSelection(DBGrid1, tableSatislar, this, [this] { tableSatislarAfterScroll(); });
    connect(tumKayitlar, &QRadioButton::clicked, this, &TformTumSatislar::tumKayitlarClick);
    connect(zamanAraligi, &QRadioButton::clicked, this, &TformTumSatislar::zamanAraligiClick);
    connect(tarih1, &QDateEdit::dateChanged, this, &TformTumSatislar::tarih1Change);
    // Both date boxes share one handler, since either end of the range changes the scope.
    connect(tarih2, &QDateEdit::dateChanged, this, &TformTumSatislar::tarih1Change);
    connect(hesapla, &QPushButton::clicked, this, &TformTumSatislar::hesaplaClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TformTumSatislar::BitBtn1Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TformTumSatislar::BitBtn4Click);
    connect(Kapat, &QPushButton::clicked, this, &TformTumSatislar::KapatClick);
}

QWidget *TformTumSatislar::buildFigures()
{
    auto *box = new QGroupBox(QStringLiteral("Satış Detayı"), m_content);
    auto *grid = new QGridLayout(box);
    // Each entry pairs the member to fill, its objectName and its caption; the loop puts the
    // caption in column 0 and a new bold, right-aligned value label in column 1 of the same row,
    // eight rows in all.
    const std::tuple<QLabel **, const char *, const char *> figures[] = {
        {&lSatisSayisi, "lSatisSayisi", "Satış Sayısı : "},
        {&lToplamSatisTutari, "lToplamSatisTutari", "Toplam Satış Tutarı : "},
        {&lToplamSatisKari, "lToplamSatisKari", "Toplam Satış Kârı : "},
        {&indirim, "indirim", "Toplam İndirim : "},
        {&gider, "gider", "Masraf&Gider :"},
        {&Label5, "Label5", "Nakit Satış :"},
        {&Label6, "Label6", "Kartlı Satış :"},
        {&Label7, "Label7", "Borçlu Satış :"}};
    int row = 0;
    for (const auto &[label, name, caption] : figures) {
        // Captions are read as UTF-8 because they hold Turkish letters.
        grid->addWidget(new QLabel(QString::fromUtf8(caption), box), row, 0, Qt::AlignRight);
        *label = new QLabel(box);
        (*label)->setObjectName(QLatin1String(name));
        (*label)->setAlignment(kRight);
        (*label)->setMinimumWidth(100);
        QFont bold = (*label)->font();
        bold.setBold(true);
        (*label)->setFont(bold);
        grid->addWidget(*label, row++, 1);
    }
    return box;
}

void TformTumSatislar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_content->setGeometry(rect().marginsRemoved(shiftedMargins(kShift, size(), kMinContent)));
}

SalesStatistics::Range TformTumSatislar::range() const
{
    // Returns no range while "Tüm Kayıtlar" is checked; otherwise the two dates as they stand,
    // without checking their order.
    if (!zamanAraligi->isChecked())
        return std::nullopt;
    return std::pair{tarih1->date(), tarih2->date()};
}

void TformTumSatislar::clearFigures()
{
    for (QLabel *label : {lSatisSayisi, lToplamSatisTutari, lToplamSatisKari, indirim, gider, Label5, Label6, Label7})
        label->clear();
}

void TformTumSatislar::applyScope()
{
    const SalesStatistics::Range scope = range();
    // The same scope helper builds the SatisTarihi filter for the sales here and for the lines
    // below.
    tableSatislar.setFilter(SalesStatistics::scope(scope, QStringLiteral("SatisTarihi")));
    tableSatislar.first();
    selectDataSetRow(DBGrid1, tableSatislar);
    if (scope) // every line of the range, until a sale is chosen
        tableSatilanUrunler.setFilter(SalesStatistics::scope(scope, QStringLiteral("SatisTarihi")));
    else
        tableSatislarAfterScroll();
    // Figures are emptied because they were computed for the previous scope.
    clearFigures();
}

void TformTumSatislar::tableSatislarAfterScroll()
{
    // -1 is used as the sale number when no sale is listed.
    const int satisNo = tableSatislar.isEmpty() ? -1 : tableSatislar.currentKey();
    tableSatilanUrunler.setFilter(db::eq(QStringLiteral("SatisNo"), satisNo));
}

void TformTumSatislar::tumKayitlarClick()
{
    tarih1->setEnabled(false);
    tarih2->setEnabled(false);
    applyScope();
}

void TformTumSatislar::zamanAraligiClick()
{
    tarih1->setEnabled(true);
    tarih2->setEnabled(true);
    applyScope();
}

void TformTumSatislar::tarih1Change()
{
    // Date changes are ignored while all records are shown, since range() then ignores the dates.
    if (zamanAraligi->isChecked())
        applyScope();
}

void TformTumSatislar::hesaplaClick()
{
    // The dates are checked against today even when all records are chosen, and nothing is
    // computed when refuseDateRange returns true.
    if (refuseDateRange(tarih1, tarih2, m_clock.now().date(), this))
        return;
    SalesFigures f;
    // done is set only when compute returns inside the guarded call; otherwise the labels are left
    // as they are.
    bool done = false;
    dialogs::guarded([&] {
        f = SalesStatistics::compute(m_main.shop().connection(), range());
        done = true;
    });
    if (!done)
        return;
    lSatisSayisi->setText(QString::number(f.saleCount));
    // Each amount label is paired with its field of the figures, and formatCurrency is called
    // without a symbol argument.
    const std::pair<QLabel *, Money> amounts[] = {{lToplamSatisTutari, f.total}, {lToplamSatisKari, f.profit},
                                                  {indirim, f.discount},         {gider, f.expenses},
                                                  {Label5, f.cash},              {Label6, f.card},
                                                  {Label7, f.onAccount}};
    for (const auto &[label, amount] : amounts)
        label->setText(trtext::formatCurrency(amount));
}

void TformTumSatislar::BitBtn1Click()
{
    // nothing to reprint while no sale is listed
    if (!followGridRow(tableSatislar, DBGrid1))
        return;
    // The key is read after followGridRow has made the grid's row the current one.
    const int satisNo = tableSatislar.currentKey();
    dialogs::guarded([&] { previewPastReceipt(m_main, satisNo, this); });
}

void TformTumSatislar::BitBtn4Click()
{
    // The scope is read once so the message, the row count and the account detail all use the same
    // range.
    const SalesStatistics::Range scope = range();
    dialogs::information(
        scope ? QStringLiteral("Zaman Aralığı Seçtiğiniz için o şekilde ilerliyorum. İşleminiz biraz zaman alabilir. "
                               "Lütfen Bekleyiniz.")
              : QStringLiteral("Tüm Kayıtlar Seçtiğiniz için o şekilde ilerliyorum. İşleminiz biraz zaman alabilir. "
                               "Lütfen Bekleyiniz."),
        QString(), this);
    dialogs::guarded([&] {
        // With no journal rows in the scope, a message is shown and the account detail is not
        // opened.
        if (SalesStatistics::journalRows(m_main.shop().connection(), scope) == 0) {
            dialogs::information(QStringLiteral("İŞLEM YAPILAN CARİ/MÜŞTERİ BULUNAMADI."), QString(), this);
            return;
        }
        accounts::openAccountDetailForRange(m_main, this, scope);
    });
}

void TformTumSatislar::KapatClick() { close(); }

void TformTumSatislar::closeEvent(QCloseEvent *event)
{
    // Unlike the customer sales window, closing only releases the window's duties and reloads no
    // table.
    if (m_duties)
        m_duties->release();
    event->accept();
}

} // namespace records
