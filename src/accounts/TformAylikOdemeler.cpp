/*
 * The customer list window builds a group box that holds a name search, a type filter, a striped
 * grid over the `Musteriler` data set, the selected customer's balance and the account and
 * document buttons, and it fits that box to the screen. `dSetMusteriler` is the only source of
 * rows. The grid model reads it, grid selection moves its current row, and each row change or
 * reset runs `dSetMusterilerAfterScroll`, which copies the row's name, type and balance into the
 * top fields. `narrowList` raises `m_narrowing` while it sets the search, filter and refresh, so
 * that handler runs once at the end. The over-sales-screen variant blocks input to the sales
 * window in the constructor, and `closeEvent` unblocks it.
 */
#include "TformAylikOdemeler.h"
#include "frame/StripedGrid.h"
#include "frame/WindowKit.h"
#include "frame/InputGuard.h"

#include "CustomerDocuments.h"
#include "Customers.h"

#include "core/TurkishText.h"
#include "db/ShopData.h"
#include "platform/Dialogs.h"
#include "platform/ScreenScale.h"
#include "platform/SheetExport.h"
#include "frame/MainWindowServices.h"
#include "frame/Session.h"
#include "frame/WorkingWindow.h"

#include <QCloseEvent>
#include <QComboBox>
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
#include <QTimer>
#include <QVBoxLayout>

namespace accounts {

using frame::kit::gridColumn;
using frame::kit::followGridRow;

namespace {

// Shown by `selectedOrRefuse` whenever `currentCustomer` yields 0, which means there is no current
// row to act on.
const QString kNoCustomer = QStringLiteral("Lütfen Önce Müşteri Ekleyiniz.");
const QString kTitle = QStringLiteral("Cari Listesi");

// design widths the windows were drawn for, and their group box there
constexpr int kMainDesignWidth = 1274;
// Multiplied by `m_scale` in `placeGroupBox` for the main variant; the twin instead sizes the
// whole window from `kTwinClient` in the constructor.
constexpr QSize kMainBox(1000, 620);
constexpr int kTwinDesignWidth = 1174;
constexpr QSize kTwinClient(861, 519);

// the grid's columns as shares of its width
const QList<double> kColumnShares{0.09, 0.24, 0.3457, 0.1524, 0.1356};

// where the group box of the main window's list stands on this screen
QPoint groupBoxShift(const QSize &screen)
{
    // down by the width, as the window always did
    constexpr frame::kit::ControlShift shift{.wide = 153, .at1280 = 121, .at1024 = 101, .tall = 41, .downByWidth = true};
    return frame::kit::controlShift(shift, screen);
}

// Uses the window's own screen, then the primary screen, and falls back to 1280×1024 when neither
// exists, so `groupBoxShift` always gets a size.
QSize screenSize(const QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1280, 1024);
}

} // namespace

// The twin is a top-level tool window that stays on top; the main variant is a plain child widget
// of the main window. The data set reads the `Musteriler` table over the shop connection.
TformAylikOdemeler::TformAylikOdemeler(frame::MainWindowServices &main, Variant variant, QWidget *salesWindow)
    : QWidget(main.mainWidget(),
              variant == Variant::OverSalesScreen ? Qt::Tool | Qt::WindowStaysOnTopHint : Qt::Widget),
      dSetMusteriler(main.shop().connection(), QStringLiteral("Musteriler")), m_main(main), m_variant(variant),
      m_salesWindow(salesWindow)
{
    const bool twin = variant == Variant::OverSalesScreen;
    setObjectName(twin ? QStringLiteral("formAylikOdemeler2") : QStringLiteral("formAylikOdemeler"));
    // Closing destroys the window, so a `QPointer` to it, such as `FinansWindow::m_list`, becomes
    // null afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("FİNANS"));
    // Computed before `build`, because `build` sizes fonts, fields and buttons from `m_scale`.
    m_scale = screenscale::factor(twin ? kTwinDesignWidth : kMainDesignWidth, screen());

    dSetMusteriler.setParent(this);
    dSetMusteriler.setObjectName(QStringLiteral("dSetMusteriler"));
    dSetMusteriler.setOrder(QStringLiteral("AdiSoyadi"));
    // Ordered by name and opened before `build`, so the grid model created there already has rows
    // to show.
    dSetMusteriler.open();
    build();

    // The main variant is a large window tied to the menu item `MenuAylikOdemeler`; the twin has
    // neither. `m_duties` is released again in `closeEvent`.
    frame::WorkingWindow::Options duties;
    duties.large = !twin;
    duties.menuItem = twin ? QString() : QStringLiteral("MenuAylikOdemeler");
    duties.unfilterOnClose = frame::WorkingWindow::standardTables(main);
    m_duties = new frame::WorkingWindow(this, main, duties);
    if (twin) {
        resize(screenscale::scaled(kTwinClient.width(), m_scale), screenscale::scaled(kTwinClient.height(), m_scale));
        // Input to the sales window stays blocked until `closeEvent` unblocks it; with no sales
        // window, nothing is blocked.
        if (m_salesWindow)
            frame::blockInput(m_salesWindow, true);
        screenscale::centreOnScreen(this);
    }
    // Selects the grid row and fills the top fields for the row that `open()` left current,
    // without waiting for a change signal.
    showCurrentRow();
    dSetMusterilerAfterScroll();
}

TformAylikOdemeler::~TformAylikOdemeler() = default;

// Returns nullptr when the user lacks the customer-finance right, so callers must check the result
// before using it.
TformAylikOdemeler *TformAylikOdemeler::openOverSalesScreen(frame::MainWindowServices &main, QWidget *salesWindow)
{
    // "Cari Finans" of the main window, whichever key of the sales screen asks
    if (frame::refuseWithoutRight(main, frame::kCustomerFinanceRight))
        return nullptr;
    auto *list = new TformAylikOdemeler(main, Variant::OverSalesScreen, salesWindow);
    // kept over the full-screen sales screen by the window manager, not under it with the main window
    frame::kit::keepAbove(list, salesWindow);
    frame::kit::showInFront(list);
    return list;
}

void TformAylikOdemeler::build()
{
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    // a size of its own: the frame around it may be scaled down for small screens
    QFont font = GroupBox1->font();
    // Clamped so that extreme screens still read well: a scale of 0.5 gives 9 pt, and a scale of
    // 2.0 gives 14 pt.
    font.setPointSizeF(10 * qBound(0.9, m_scale, 1.4));
    GroupBox1->setFont(font);
    // The scale is floored at 0.85 so buttons on small screens stay large enough to press;
    // `musteriAdi` and `lBorc` use the same floor.
    const int buttonHeight = screenscale::scaled(44, qMax(m_scale, 0.85));

    auto button = [this, buttonHeight](const char *name, const QString &text) {
        return frame::kit::sizedButton(GroupBox1, name, text, buttonHeight);
    };

    musteriAdi = new QLineEdit(GroupBox1);
    musteriAdi->setObjectName(QStringLiteral("musteriAdi"));
    musteriAdi->setMinimumHeight(screenscale::scaled(32, qMax(m_scale, 0.85)));
    ComboBox1 = new QComboBox(GroupBox1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->addItems({QStringLiteral("Borçlu"), QStringLiteral("Alacaklı"), QStringLiteral("Toptancı")});
    // No type is shown until `dSetMusterilerAfterScroll` picks the current row's type.
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setMinimumHeight(musteriAdi->minimumHeight());
    BitBtn10 = button("BitBtn10", QStringLiteral("Temizle"));
    BitBtn10->setMinimumHeight(musteriAdi->minimumHeight());

    lBorc = new QLabel(QStringLiteral("0,00 "), GroupBox1);
    lBorc->setObjectName(QStringLiteral("lBorc"));
    lBorc->setAlignment(Qt::AlignCenter);
    // its own style sheet: a theme's label colours would leave white on pale
    lBorc->setStyleSheet(QStringLiteral("QLabel#lBorc { background-color: red; color: white; }"));
    QFont big = font;
    big.setBold(true);
    // The balance is bold at 1.6 times the box font, which is 16 pt at the 10 pt size.
    big.setPointSizeF(font.pointSizeF() * 1.6);
    lBorc->setFont(big);
    lBorc->setMinimumWidth(screenscale::scaled(170, qMax(m_scale, 0.85)));

    DBGrid1 = new QTableView(GroupBox1);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // Five columns, matching both the five `setColumns` entries below and the five entries of
    // `kColumnShares`.
    m_model = new frame::kit::StripedGridModel(dSetMusteriler, 5, this);
    m_model->setColumns({
        gridColumn(QStringLiteral("MusteriNo"), QStringLiteral("Müşteri No"), db::GridModel::Format::Text,
                   Qt::AlignCenter),
        gridColumn(QStringLiteral("AdiSoyadi"), QStringLiteral("Adı Soyadı")),
        gridColumn(QStringLiteral("FaturaAdresi"), QStringLiteral("Adresi")),
        gridColumn(QStringLiteral("TelefonNumarasi"), QStringLiteral("Telefon No")),
        gridColumn(QStringLiteral("ToplamBorc"), QStringLiteral("Güncel Bakiye"), db::GridModel::Format::Currency,
                   Qt::AlignRight | Qt::AlignVCenter),
    });
    // Only the twin shows "TL " before amounts; this must match the symbol `lBorc` uses in
    // `dSetMusterilerAfterScroll`.
    m_model->setCurrencySymbol(currencySymbol());
    frame::kit::setUpStripedGrid(DBGrid1, m_model);
    DBGrid1->setWordWrap(false); // one line per customer, as many as fit

    BitBtn1 = button("BitBtn1", QStringLiteral("Müşteriyi Sil"));
    BitBtn2 = button("BitBtn2", QStringLiteral("TAHSİLAT\n(AL)"));
    BitBtn3 = button("BitBtn3", QStringLiteral("ÖDEME\n(VER)"));
    BitBtn6 = button("BitBtn6", QStringLiteral("Cari Hesap Ekstresi"));
    kapat = button("kapat", QStringLiteral("KAPAT"));
    BitBtn5 = button("BitBtn5", QStringLiteral("Cari Listesi Excel"));
    BitBtn4 = button("BitBtn4", QStringLiteral("Cari Listesi Raporu"));
    BitBtn8 = button("BitBtn8", QStringLiteral("Cari İade Raporu"));
    BitBtn9 = button("BitBtn9", QStringLiteral("Cari Satış Raporu"));
    BitBtn7 = button("BitBtn7", QStringLiteral("Cari Tahsilat/Ödeme Raporu"));
    // The collection and payment buttons are half again as tall as the others.
    for (QPushButton *b : {BitBtn2, BitBtn3})
        b->setMinimumHeight(buttonHeight * 3 / 2);

    // search and type at the left, the selected customer's balance at the right
    auto *top = new QGridLayout;
    top->addWidget(new QLabel(QStringLiteral("Cari Adı :"), GroupBox1), 0, 0, Qt::AlignRight);
    top->addWidget(musteriAdi, 0, 1);
    top->addWidget(new QLabel(QStringLiteral("Cari Tipi :"), GroupBox1), 1, 0, Qt::AlignRight);
    top->addWidget(ComboBox1, 1, 1);
    top->addWidget(BitBtn10, 1, 2);
    top->setColumnStretch(1, 1);
    auto *balance = new QVBoxLayout;
    auto *selected = new QLabel(QStringLiteral("Seçili Cari"), GroupBox1);
    auto *caption = new QLabel(QStringLiteral("TOPLAM BORÇ:"), GroupBox1);
    selected->setAlignment(Qt::AlignCenter);
    caption->setAlignment(Qt::AlignCenter);
    balance->addWidget(selected);
    balance->addWidget(caption);
    auto *balanceRow = new QHBoxLayout;
    balanceRow->addLayout(balance);
    balanceRow->addWidget(lBorc);
    // The balance block spans both rows of the search area, in column 3.
    top->addLayout(balanceRow, 0, 3, 2, 1);

    // the account's buttons beside the grid, the documents under it
    auto *side = new QVBoxLayout;
    for (QPushButton *b : {BitBtn2, BitBtn3, BitBtn6, BitBtn1})
        side->addWidget(b);
    side->addStretch();
    side->addWidget(kapat);
    auto *middle = new QHBoxLayout;
    middle->addWidget(DBGrid1, 1);
    middle->addLayout(side);
    auto *documents = new QHBoxLayout;
    for (QPushButton *b : {BitBtn5, BitBtn4, BitBtn8, BitBtn9, BitBtn7})
        documents->addWidget(b);

    auto *layout = new QVBoxLayout(GroupBox1);
    layout->addLayout(top);
    layout->addLayout(middle, 1);
    layout->addLayout(documents);

    // `textEdited` fires only on user typing, so `setText` in `dSetMusterilerAfterScroll` does not
    // start a search.
    connect(musteriAdi, &QLineEdit::textEdited, this, &TformAylikOdemeler::musteriAdiChange);
    // the box holds the selected customer's name: entering it selects that, so typing replaces it
    musteriAdi->installEventFilter(this);
    // `activated` fires only when the user picks an item, so the programmatic `setCurrentIndex` in
    // `dSetMusterilerAfterScroll` never applies a filter.
    connect(ComboBox1, &QComboBox::activated, this, &TformAylikOdemeler::ComboBox1Change);
    connect(BitBtn10, &QPushButton::clicked, this, &TformAylikOdemeler::BitBtn10Click);
    connect(DBGrid1, &QTableView::doubleClicked, this, &TformAylikOdemeler::DBGrid1DblClick);
    frame::kit::followGridSelection(DBGrid1, dSetMusteriler, this);
    connect(&dSetMusteriler, &db::DataSet::currentChanged, this, &TformAylikOdemeler::dSetMusterilerAfterScroll);
    // A reset, such as a refresh or a new search, also refills the top fields, unless `narrowList`
    // holds them back.
    connect(&dSetMusteriler, &db::DataSet::rowsReset, this, &TformAylikOdemeler::dSetMusterilerAfterScroll);
    // after a search or a reload the grid shows the data set's current row
    connect(m_model, &QAbstractItemModel::modelReset, this,
            [this] { QTimer::singleShot(0, this, &TformAylikOdemeler::showCurrentRow); });
    // Each button paired with its slot and connected in the loop below.
    const std::pair<QPushButton *, void (TformAylikOdemeler::*)()> clicks[] = {
        {BitBtn1, &TformAylikOdemeler::BitBtn1Click}, {BitBtn2, &TformAylikOdemeler::BitBtn2Click},
        {BitBtn3, &TformAylikOdemeler::BitBtn3Click}, {BitBtn4, &TformAylikOdemeler::BitBtn4Click},
        {BitBtn5, &TformAylikOdemeler::BitBtn5Click}, {BitBtn6, &TformAylikOdemeler::BitBtn6Click},
        {BitBtn7, &TformAylikOdemeler::BitBtn7Click}, {BitBtn8, &TformAylikOdemeler::BitBtn8Click},
        {BitBtn9, &TformAylikOdemeler::BitBtn9Click}, {kapat, &TformAylikOdemeler::kapatClick},
    };
    for (const auto &[b, slot] : clicks)
        connect(b, &QPushButton::clicked, this, slot);
    // A button works only when an opener is installed for its kind, for example by
    // `installFinansWindows` for collection and payment; otherwise it is greyed out.
    BitBtn2->setEnabled(bool(accountWindowOpener(AccountWindow::Collection).open));
    BitBtn3->setEnabled(bool(accountWindowOpener(AccountWindow::Payment).open));
    BitBtn6->setEnabled(bool(accountWindowOpener(AccountWindow::Statement).open));

    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape closes the window through `closeEvent`, so the sales window is unblocked just as with
    // "KAPAT".
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

bool TformAylikOdemeler::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == musteriAdi && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, musteriAdi, &QLineEdit::selectAll);
    return QWidget::eventFilter(watched, event);
}

void TformAylikOdemeler::placeGroupBox()
{
    // The twin's box fills the whole window; only the main variant uses design placement.
    if (m_variant == Variant::OverSalesScreen) {
        GroupBox1->setGeometry(rect());
        return;
    }
    // the size and place it had on a screen of this size, kept inside the window
    const QSize wanted(screenscale::scaled(kMainBox.width(), m_scale), screenscale::scaled(kMainBox.height(), m_scale));
    // The box never exceeds the window, and its position is clamped to keep it inside. Example: a
    // window 900 wide with a wanted width of 1000 gives a box 900 wide, and `qBound(0, shift.x(),
    // 0)` puts it at x 0.
    const QSize box = wanted.boundedTo(size());
    const QPoint shift = groupBoxShift(screenSize(this));
    GroupBox1->setGeometry(qBound(0, shift.x(), width() - box.width()), qBound(0, shift.y(), height() - box.height()),
                           box.width(), box.height());
}

void TformAylikOdemeler::sizeColumns()
{
    // The five shares add up to 0.9637 of the grid's width.
    frame::kit::shareColumnWidths(DBGrid1, kColumnShares);
}

void TformAylikOdemeler::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeGroupBox();
    // the grid has its new size once the group box's layout has run
    QTimer::singleShot(0, this, &TformAylikOdemeler::sizeColumns);
}

void TformAylikOdemeler::showCurrentRow()
{
    const int row = dSetMusteriler.currentIndex();
    // The data set's row is -1 on an empty list, and the check also guards against a model that
    // has fewer rows than the index.
    if (row >= 0 && row < m_model->rowCount())
        DBGrid1->setCurrentIndex(m_model->index(row, 0));
}

int TformAylikOdemeler::currentCustomer()
{
    // Moves the data set to the grid's row first. When `followGridRow` reports no row, the result
    // is 0, which every caller treats as no customer.
    return followGridRow(dSetMusteriler, DBGrid1) ? dSetMusteriler.integer(QStringLiteral("MusteriNo")) : 0;
}

int TformAylikOdemeler::selectedOrRefuse()
{
    const int musteriNo = currentCustomer();
    if (musteriNo == 0)
        dialogs::information(kNoCustomer, QString(), this);
    return musteriNo;
}

void TformAylikOdemeler::customerChanged(int musteriNo)
{
    // `dSetMusterilerAfterScroll` runs here only when the refreshed current row is the changed
    // customer; otherwise `lBorc` keeps the balance it showed.
    dSetMusteriler.refresh();
    if (dSetMusteriler.currentKey() == musteriNo)
        dSetMusterilerAfterScroll();
}

void TformAylikOdemeler::narrowList(const db::Filter &filter, const db::Search &search)
{
    // one change for the user: the row handler runs once, on the new rows
    m_narrowing = true;
    dSetMusteriler.setSearch(search);
    dSetMusteriler.setFilter(filter);
    dSetMusteriler.refresh();
    m_narrowing = false;
    // Runs after `m_narrowing` is lowered, so the fields are filled once, from the row the new
    // rows leave current.
    dSetMusterilerAfterScroll();
}

void TformAylikOdemeler::musteriAdiChange()
{
    // the typed text alone searches; the type filter gives way to it
    const QString text = musteriAdi->text();
    // Any type filter is dropped, and an empty box drops the search as well. Example: typing "ali"
    // shows every name containing it.
    narrowList({}, text.isEmpty() ? db::Search() : db::Search{QStringLiteral("AdiSoyadi"), db::Match::Contains, text});
}

void TformAylikOdemeler::ComboBox1Change()
{
    // Filters on the chosen type and drops any name search.
    narrowList(db::eq(QStringLiteral("MusteriTipi"), ComboBox1->currentText()), {});
}

void TformAylikOdemeler::BitBtn10Click()
{
    // Clears both the search and the filter, so every customer is shown again.
    narrowList({}, {});
}

void TformAylikOdemeler::dSetMusterilerAfterScroll()
{
    // While narrowing, or when no row is current, the top fields keep their old values.
    if (m_narrowing || dSetMusteriler.currentIndex() < 0)
        return;
    // The name is not overwritten while the user is typing a search into the box.
    if (!musteriAdi->hasFocus())
        musteriAdi->setText(dSetMusteriler.text(QStringLiteral("AdiSoyadi")));
    // Uses an exact, case-sensitive match; a type outside the three items gives index -1, which
    // leaves the combo blank.
    ComboBox1->setCurrentIndex(ComboBox1->findText(dSetMusteriler.text(QStringLiteral("MusteriTipi")),
                                                   Qt::MatchExactly | Qt::MatchCaseSensitive));
    lBorc->setText(trtext::formatCurrency(dSetMusteriler.money(QStringLiteral("ToplamBorc")), currencySymbol()));
}

QString TformAylikOdemeler::currencySymbol() const
{
    return m_variant == Variant::OverSalesScreen ? QStringLiteral("TL ") : QString();
}

void TformAylikOdemeler::BitBtn1Click()
{
    const int musteriNo = selectedOrRefuse();
    if (musteriNo == 0)
        return;
    // The same "is owed" message is used both for the balance check here and when the removal
    // below fails for any reason.
    const QString refusal = Customers::refusal(Customers::Removal::IsOwed);
    // Checks the balance the list currently shows; any non-zero amount, debt or credit, stops the
    // delete before confirmation.
    if (!dSetMusteriler.money(QStringLiteral("ToplamBorc")).isZero()) {
        dialogs::information(refusal, QString(), this);
        return;
    }
    if (dialogs::askYesNo(QStringLiteral("Seçili Kaydı Silmek İstediğinizden Emin misiniz ?"), kTitle, this)) {
        // the delete tests the balance again: a posting meanwhile keeps the customer
        const Customers::Removal removal =
            Customers(dSetMusteriler.connection(), frame::recordStamp(frame::StampWording::Kasiyer)).remove(musteriNo);
        dSetMusteriler.refresh();
        if (removal != Customers::Removal::Removed)
            dialogs::information(refusal, QString(), this);
    }
    // Focus returns to the search box after a refusal or a confirmation; only when no customer is
    // selected does the method return early.
    musteriAdi->setFocus();
}

void TformAylikOdemeler::openForCustomer(AccountWindow kind, bool refuseEmpty)
{
    // The buttons report an empty list, while a double click (`refuseEmpty` false) stays silent.
    const int musteriNo = refuseEmpty ? selectedOrRefuse() : currentCustomer();
    const AccountWindowOpener &opener = accountWindowOpener(kind);
    if (musteriNo == 0 || !opener.open)
        return;
    // An already open window of this kind is not opened a second time. Instead `m_main.next()`
    // runs, and only a window with a `showCustomer` hook is switched to this customer.
    if (QWidget *open = openAccountWindow(kind)) {
        m_main.next();
        // an open statement turns to the selected customer; the others keep theirs
        if (opener.showCustomer)
            opener.showCustomer(open, musteriNo);
        return;
    }
    // the window is given its customer now, so moving the list later changes nothing
    setOpenAccountWindow(kind, opener.open(*this, musteriNo));
}

void TformAylikOdemeler::BitBtn2Click() { openForCustomer(AccountWindow::Collection, true); }
void TformAylikOdemeler::BitBtn3Click() { openForCustomer(AccountWindow::Payment, true); }
void TformAylikOdemeler::BitBtn6Click() { openForCustomer(AccountWindow::Statement, true); }
void TformAylikOdemeler::DBGrid1DblClick() { openForCustomer(AccountWindow::Statement, false); }

void TformAylikOdemeler::showDocument(const std::function<QString(CustomerDocuments &, int musteriNo)> &prepare)
{
    const int musteriNo = selectedOrRefuse();
    if (musteriNo == 0)
        return;
    CustomerDocuments documents(dSetMusteriler.connection());
    // An empty string from `prepare` means the document is ready to preview; any other text is
    // shown as the message, and no preview opens.
    const QString refusal = prepare(documents, musteriNo);
    if (!refusal.isEmpty())
        dialogs::information(refusal, QString(), this);
    else
        documents.preview(this);
}

void TformAylikOdemeler::BitBtn4Click()
{
    // the list as it stands, search or type filter included
    showDocument([this](CustomerDocuments &documents, int) {
        // Ignores the customer number and prints the list under the current search and type
        // filter, yet `showDocument` still refuses when no customer is selected.
        return documents.prepareCustomerList(dSetMusteriler.filter(), dSetMusteriler.search());
    });
}

void TformAylikOdemeler::BitBtn7Click()
{
    showDocument([](CustomerDocuments &documents, int musteriNo) { return documents.prepareFinance(musteriNo); });
}

void TformAylikOdemeler::BitBtn8Click()
{
    showDocument([](CustomerDocuments &documents, int musteriNo) { return documents.prepareReturns(musteriNo); });
}

void TformAylikOdemeler::BitBtn9Click()
{
    showDocument([](CustomerDocuments &documents, int musteriNo) { return documents.prepareSales(musteriNo); });
}

void TformAylikOdemeler::BitBtn5Click()
{
    // Refuses on an empty list; the export itself covers the rows of the data set, not only the
    // selected customer.
    if (selectedOrRefuse() == 0)
        return;
    platform::SheetExport sheet(kTitle);
    CustomerDocuments::exportList(dSetMusteriler, sheet);
    sheet.finish(this);
}

void TformAylikOdemeler::kapatClick() { close(); }

// Unblocks the sales window, releases the window duties and re-reads the shop's shared
// `Musteriler` table before accepting, so every close path runs through here.
void TformAylikOdemeler::closeEvent(QCloseEvent *event)
{
    if (m_salesWindow)
        frame::blockInput(m_salesWindow, false);
    m_duties->release();
    m_main.shop().tableMusteriler.refresh();
    event->accept();
}

} // namespace accounts
