/*
 * The "Bugünün Satışları" window. It lists the sales, their lines, the expenses, the finance rows
 * and the returns inside the OpenDay scope next to the day's figures, and offers the day report,
 * the day close and the account detail. The constructor filters the data sets, builds the grids
 * and figure labels, fills the figures once from DayFigures::compute and selects the first sale.
 * Each move in the sales grid then refilters the lines to the current sale. Day report rows
 * written while the window is open are collected in m_reportRows and deleted in closeEvent, which
 * also releases the WorkingWindow duties.
 */
#include "TformBugununSatislari.h"

#include "DayClose.h"
#include "DayFigures.h"

#include "accounts/CustomerWindows.h"
#include "core/Clock.h"
#include "core/TurkishText.h"
#include "db/GridModel.h"
#include "db/ShopData.h"
#include "frame/MainWindowServices.h"
#include "frame/WindowKit.h"
#include "frame/WorkingWindow.h"
#include "platform/Dialogs.h"
#include "report/Report.h"
#include "report/ReportOutput.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

namespace records {

using namespace frame::kit;

namespace {

using Format = db::GridModel::Format;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

db::GridModel::GridColumn hoursMinutes(const QString &field, const QString &title)
{
    db::GridModel::GridColumn column = gridColumn(field, title);
    // Shows only the hours and minutes of a date-time value; the date part is dropped.
    column.display = [](const QVariant &v) { return v.toDateTime().time().toString(QStringLiteral("HH:mm")); };
    return column;
}

db::GridModel::GridColumn dateOnly(const QString &field, const QString &title)
{
    db::GridModel::GridColumn column = gridColumn(field, title);
    // Shows only the date part, formatted through trtext::formatDate.
    column.display = [](const QVariant &v) { return trtext::formatDate(v.toDateTime().date()); };
    return column;
}

// the labels of the figures: objectName and caption, in "Günlük Detay"'s order
struct FigureLabel {
    const char *name;
    const char *caption;
};
// The order matters. buildFigures puts headings before index 9 and index 12, so entries 0 to 8 are
// sales figures, 9 to 11 collections and 12 to 14 payments. The names are the keys that
// showFigures and BitBtn2Click look up.
constexpr FigureLabel kFigures[] = {
    {"toplam", "Toplam Ciro"},      {"Label7", "Satış Sayısı :"},    {"Label8", "Satış Kârı :"},
    {"Label10", "İndirim :"},       {"Label12", "Masraflar :"},      {"Label18", "Nakit Satış :"},
    {"Label19", "Kartlı Satış :"},  {"Label20", "Borçlu Satış :"},   {"Label25", "İade :"},
    {"Label27", "Nakit :"},         {"Label29", "Kredi Kartı :"},    {"Label33", "Çek :"},
    {"Label22", "Nakit :"},         {"Label23", "Kredi Kartı :"},    {"Label34", "Çek :"},
};

} // namespace

// m_day is read from the settings once, at clock.now(), so the scope and figures stay fixed for
// the window's lifetime.
TformBugununSatislari::TformBugununSatislari(frame::MainWindowServices &main, const core::Clock &clock, QWidget *parent)
    : QWidget(parent),
      tableSatislar(main.shop().connection(), QStringLiteral("Satislar")),
      tableSatilanUrunler(main.shop().connection(), QStringLiteral("SatilanUrunler")),
      tableMasraflarGiderler(main.shop().connection(), QStringLiteral("MasrafGiderler")),
      tableFinans(main.shop().connection(), QStringLiteral("Finans")),
      TableIade(main.shop().connection(), QStringLiteral("Uruniade")),
      m_main(main), m_clock(clock), m_day(OpenDay::fromSettings(clock.now())), m_report(main.shop())
{
    setObjectName(QStringLiteral("formBugununSatislari"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Bugünün Satışları"));
    for (db::DataSet *set : {&tableSatislar, &tableSatilanUrunler, &tableMasraflarGiderler, &tableFinans, &TableIade})
        set->setParent(this);

    frame::WorkingWindow::Options duties;
    duties.large = true;
    duties.menuItem = QStringLiteral("MenuBugununSatislari");
    // Passes the frame's standard tables as unfilterOnClose in the WorkingWindow options.
    duties.unfilterOnClose = frame::WorkingWindow::standardTables(main);
    m_duties = new frame::WorkingWindow(this, main, duties);

    // The filters are set before build(), so the grids open on rows already in scope. Satislar
    // uses SatisTarihi and the other three use Tarih; in open-day mode all of them filter on deger
    // = 1.
    tableSatislar.setFilter(m_day.scope(QStringLiteral("SatisTarihi")));
    tableMasraflarGiderler.setFilter(m_day.scope(QStringLiteral("Tarih")));
    tableFinans.setFilter(m_day.scope(QStringLiteral("Tarih")));
    TableIade.setFilter(m_day.scope(QStringLiteral("Tarih")));
    tableSatislar.setOrder(QStringLiteral("SatisNo"), false);
    tableSatilanUrunler.setOrder(QStringLiteral("BirimAdedi"), false);
    build();
    // The figures are computed once here and are not recomputed while the window stays open.
    showFigures(DayFigures::compute(main.shop().connection(), m_day));
    tableSatislar.first();
    // Called directly so the lines grid is filtered to the first sale from the start, before any
    // selection change.
    tableSatislarAfterScroll();

    // Escape goes through KapatClick and close(), so it reaches the same cleanup in closeEvent as
    // the Kapat button.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &TformBugununSatislari::KapatClick);
}

TformBugununSatislari::~TformBugununSatislari() = default;

TformBugununSatislari *TformBugununSatislari::open(frame::MainWindowServices &main)
{
    // Uses the system clock; the window is handed to the main window as a large child.
    auto *window = new TformBugununSatislari(main, core::systemClock(), main.mainWidget());
    main.addLargeChild(window);
    return window;
}

void TformBugununSatislari::build()
{
    m_sales = new db::GridModel(tableSatislar, this);
    m_sales->setColumns({gridColumn(QStringLiteral("SatisNo"), QStringLiteral("Fiş N.")),
                         gridColumn(QStringLiteral("MusteriNo"), QStringLiteral("Cari N.")),
                         gridColumn(QStringLiteral("ToplamTutar"), QStringLiteral("Tutar"), Format::Currency, kRight),
                         gridColumn(QStringLiteral("Kazanc"), QStringLiteral("İndirim"), Format::Currency, kRight),
                         hoursMinutes(QStringLiteral("SatisSaati"), QStringLiteral("Saat"))});
    DBGrid1 = makeListGrid("DBGrid1", m_sales, this);
    m_lines = new db::GridModel(tableSatilanUrunler, this);
    m_lines->setColumns({gridColumn(QStringLiteral("UrunNo"), QStringLiteral("Stok N.")),
                         gridColumn(QStringLiteral("UrunAdi"), QStringLiteral("Stok Adı")),
                         gridColumn(QStringLiteral("BirimAdedi"), QStringLiteral("Adet"), Format::Text, kRight),
                         gridColumn(QStringLiteral("UrunSatisTutari"), QStringLiteral("Satış Fiyatı"), Format::Currency,
                                    kRight)});
    DBGrid2 = makeListGrid("DBGrid2", m_lines, this);
    auto *expenses = new db::GridModel(tableMasraflarGiderler, this);
    expenses->setColumns({dateOnly(QStringLiteral("Tarih"), QStringLiteral("Tarih")),
                          gridColumn(QStringLiteral("GiderAdi"), QStringLiteral("Gider Adı")),
                          gridColumn(QStringLiteral("Miktar"), QStringLiteral("Miktar"), Format::Currency, kRight)});
    DBGrid3 = makeListGrid("DBGrid3", expenses, this);
    auto *finance = new db::GridModel(tableFinans, this);
    finance->setColumns({dateOnly(QStringLiteral("Tarih"), QStringLiteral("Tarih")),
                         hoursMinutes(QStringLiteral("saat"), QStringLiteral("Saat")),
                         gridColumn(QStringLiteral("MusteriAdi"), QStringLiteral("Müşteri Adı")),
                         gridColumn(QStringLiteral("islemTipi"), QStringLiteral("İşlem Tipi")),
                         gridColumn(QStringLiteral("TahsilatMiktari"), QStringLiteral("Tahsilat"), Format::Currency, kRight),
                         gridColumn(QStringLiteral("OdemeMiktari"), QStringLiteral("Ödeme"), Format::Currency, kRight),
                         gridColumn(QStringLiteral("Aciklama"), QStringLiteral("Açıklama")),
                         gridColumn(QStringLiteral("indirim"), QStringLiteral("İndirim"), Format::Currency, kRight)});
    DBGrid4 = makeListGrid("DBGrid4", finance, this);
    auto *returns = new db::GridModel(TableIade, this);
    returns->setColumns({gridColumn(QStringLiteral("MusteriNo"), QStringLiteral("Cari N.")),
                         gridColumn(QStringLiteral("UrunAdi"), QStringLiteral("Stok Adı")),
                         gridColumn(QStringLiteral("AlisAdedi"), QStringLiteral("Adet"), Format::Text, kRight),
                         gridColumn(QStringLiteral("Tutar"), QStringLiteral("Tutar"), Format::Currency, kRight)});
    DBGrid5 = makeListGrid("DBGrid5", returns, this);

    BitBtn2 = sizedButton(this, "BitBtn2", QStringLiteral("Gün Raporu"), 40);
    BitBtn3 = sizedButton(this, "BitBtn3", QStringLiteral("Gün Hesabı Kapat"), 40);
    BitBtn4 = sizedButton(this, "BitBtn4", QStringLiteral("Veresiye Detay"), 40);
    Kapat = sizedButton(this, "Kapat", QStringLiteral("Kapat"), 40);

    // The text is computed once. The label is hidden in date mode, where openTimeText is empty
    // anyway.
    Label38 = new QLabel(m_day.openTimeText(), this);
    Label38->setObjectName(QStringLiteral("Label38"));
    Label38->setVisible(m_day.isOpenDayMode());
    QFont bold = Label38->font();
    bold.setBold(true);
    Label38->setFont(bold);

    // The grid layout holds four boxes in two rows, with the finance grid spanning both columns in
    // the third row.
    auto *grids = new QGridLayout;
    grids->addWidget(titledBox("Fişler", DBGrid1, this), 0, 0);
    grids->addWidget(titledBox("Fiş Detay", DBGrid2, this), 0, 1);
    grids->addWidget(titledBox("Masraf ve Giderler", DBGrid3, this), 1, 0);
    grids->addWidget(titledBox("İade Fişler", DBGrid5, this), 1, 1);
    grids->addWidget(titledBox("Cari/Müşteri Finans", DBGrid4, this), 2, 0, 1, 2);

    auto *side = new QVBoxLayout;
    side->addWidget(buildFigures());
    side->addWidget(Label38);
    for (QPushButton *button : {BitBtn2, BitBtn3, BitBtn4, Kapat})
        side->addWidget(button);
    side->addStretch();

    auto *layout = new QHBoxLayout(this);
    // The grids take three parts of the width and the side column one.
    layout->addLayout(grids, 3);
    layout->addLayout(side, 1);

    // Every selection change in the sales grid runs tableSatislarAfterScroll, which refilters the
    // lines.
    followGridSelection(DBGrid1, tableSatislar, this, [this] { tableSatislarAfterScroll(); });
    connect(BitBtn2, &QPushButton::clicked, this, &TformBugununSatislari::BitBtn2Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TformBugununSatislari::BitBtn4Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TformBugununSatislari::BitBtn3Click);
    connect(Kapat, &QPushButton::clicked, this, &TformBugununSatislari::KapatClick);
}

QWidget *TformBugununSatislari::buildFigures()
{
    auto *box = new QGroupBox(QStringLiteral("Günlük Detay"), this);
    auto *grid = new QGridLayout(box);
    // seventeen close rows: the closing note under them keeps its lines on a 768-high screen
    grid->setVerticalSpacing(1);
    int row = 0;
    const auto heading = [&](const char *text) {
        auto *label = new QLabel(QString::fromUtf8(text), box);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        grid->addWidget(label, row++, 0, 1, 2);
    };
    // Headings get their own rows, so the loop fills fifteen figure rows and two heading rows, and
    // the note goes in the row after them.
    for (int i = 0; i < int(std::size(kFigures)); ++i) {
        if (i == 9)
            heading("Tahsilat (Aldığım)");
        if (i == 12)
            heading("Ödeme (Verdiğim)");
        grid->addWidget(new QLabel(QString::fromUtf8(kFigures[i].caption), box), row, 0, Qt::AlignRight);
        auto *value = new QLabel(box);
        // The value label carries the kFigures name, so figure() can find it later by objectName.
        value->setObjectName(QLatin1String(kFigures[i].name));
        value->setAlignment(kRight);
        grid->addWidget(value, row++, 1);
    }
    auto *note = new QLabel(
        QStringLiteral("NOT: Ciro; Nakit Satış+Kartlı Satış+ Nakit Tahsilat+Kart Tahsilat toplamıdır. ."), box);
    note->setObjectName(QStringLiteral("Label37"));
    note->setWordWrap(true);
    grid->addWidget(note, row, 0, 1, 2);
    return box;
}

// findChild searches the window's children by objectName. The result is dereferenced without a
// check by showFigures and BitBtn2Click, so each name they use must exist in kFigures.
QLabel *TformBugununSatislari::figure(const QString &name) const { return findChild<QLabel *>(name); }

void TformBugununSatislari::showFigures(const DayFigures &f)
{
    // Fourteen amounts are formatted with formatN2. The sale count, Label7, is set separately
    // below as a plain integer.
    const std::pair<const char *, Money> amounts[] = {
        {"toplam", f.turnover},          {"Label8", f.profit},           {"Label10", f.discount},
        {"Label12", f.expenses},         {"Label18", f.cashSales},       {"Label19", f.cardSales},
        {"Label20", f.accountSales},     {"Label25", f.returns},         {"Label27", f.cashCollections},
        {"Label29", f.cardCollections},  {"Label33", f.chequeCollections}, {"Label22", f.cashPayments},
        {"Label23", f.cardPayments},     {"Label34", f.chequePayments}};
    for (const auto &[name, amount] : amounts)
        figure(QLatin1String(name))->setText(trtext::formatN2(amount));
    figure(QStringLiteral("Label7"))->setText(QString::number(f.saleCount));
}

void TformBugununSatislari::tableSatislarAfterScroll()
{
    // With no sale in the set, -1 is used as the filter value in place of a sale number.
    const int satisNo = tableSatislar.isEmpty() ? -1 : tableSatislar.integer(QStringLiteral("SatisNo"));
    tableSatilanUrunler.setFilter(db::eq(QStringLiteral("SatisNo"), satisNo));
    // Keeps the grid's current row in step with the data set's position, and moves it only when
    // the two differ.
    const int row = tableSatislar.currentIndex();
    if (row >= 0 && DBGrid1->currentIndex().row() != row)
        DBGrid1->setCurrentIndex(m_sales->index(row, 0));
}

void TformBugununSatislari::BitBtn2Click()
{
    // Reads the labels' displayed texts, so the report carries the figures exactly as formatted on
    // screen.
    const auto texts = [this](std::initializer_list<const char *> names) {
        QStringList out;
        for (const char *name : names)
            out << figure(QLatin1String(name))->text();
        return out;
    };
    dialogs::guarded([&] {
        // The first ten texts go to Tablo1 and the last five to Tablo2, in this order, with
        // Label25 (returns) placed last.
        const DayReport::Rows rows =
            m_report.write(texts({"toplam", "Label7", "Label8", "Label10", "Label12", "Label18", "Label19", "Label20",
                                  "Label27", "Label29"}),
                           texts({"Label33", "Label22", "Label23", "Label34", "Label25"}));
        // The rows are recorded before prepare() and the preview, so closeEvent deletes them even
        // if either of those throws.
        m_reportRows << rows;
        report::Report report;
        m_report.prepare(report, rows);
        frame::reportOutput().preview(report, this);
    });
}

void TformBugununSatislari::BitBtn3Click()
{
    // the exit ends the program; the window is not reached again
    askAndCloseDay(m_main, m_main.shop().connection(), m_clock, this);
}

void TformBugununSatislari::BitBtn4Click()
{
    // Opens the account detail for today, with any Error handled by dialogs::guarded.
    dialogs::guarded([this] { accounts::openAccountDetailForToday(m_main, this); });
}

void TformBugununSatislari::KapatClick() { close(); }

void TformBugununSatislari::closeEvent(QCloseEvent *event)
{
    // Deletes every report row written while the window was open. The list is cleared afterwards
    // so the rows are not deleted twice.
    dialogs::guarded([this] { m_report.cleanUp(m_reportRows); });
    m_reportRows.clear();
    // The duties are released only if the WorkingWindow was created.
    if (m_duties)
        m_duties->release();
    event->accept();
}

} // namespace records
