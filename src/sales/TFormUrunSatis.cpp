#include "TFormUrunSatis.h"

#include "CartGrid.h"
#include "ColourText.h"
#include "DrawnPicture.h"
#include "QuickButtons.h"
#include "QuickPanel.h"
#include "SalesPictures.h"
#include "SalesScreen.h"
#include "SalesScreenLayout.h"
#include "TFormDialog.h"
#include "TFormOdemeBol.h"
#include "Tone.h"
#include "WindowLook.h"

#include "accounts/TformMusteriKayit2.h"
#include "core/TurkishText.h"
#include "db/Connection.h"
#include "db/ShopData.h"
#include "frame/AccountSlots.h"
#include "frame/MainWindowServices.h"
#include "frame/Session.h"
#include "platform/Dialogs.h"
#include "platform/ScreenScale.h"
#include "platform/SettingsNames.h"
#include "platform/SettingsStore.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QStringListModel>
#include <QTimer>

namespace sales {

namespace {

constexpr int DesignWidth = 1366;
const QString kRestricted = QStringLiteral("Yetkiniz bulunmamaktadır.");
const QString kMenuItem = QStringLiteral("MenuUrunSatis");

// captions are given with "\r\n" line breaks
QString caption(const char *text)
{
    return QString::fromUtf8(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QString theme() { return SettingsStore().read(setting::TEMA); }

// a cashier slot is logged in and the manager's is not
bool cashierWithoutManager()
{
    const frame::AccountSlots accounts;
    if (accounts.isActive(frame::Slot::Y))
        return false;
    for (frame::Slot s : frame::AccountSlots::all()) {
        if (s != frame::Slot::Y && accounts.isActive(s))
            return true;
    }
    return false;
}

const char *const kStyle = R"(
QPushButton { border: 1px solid #7f8fa3; border-radius: 8px; color: #1b2a3a;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #dbe3ec); padding: 2px; }
QPushButton:pressed, QPushButton:checked { background: #b9cde2; }
QPushButton:disabled { color: #97a3b0; }
QPushButton#ButtonSil { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fff1ef, stop:1 #f3c2bb); }
QPushButton#sil { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fff8ec, stop:1 #f4d9a8); }
QPushButton#sSpeedButton2 { background: #c0392b; color: white; border-color: #922b21; }
QPushButton#BitBtn13 { background: #c0392b; color: white; }
sales--QuickPanel QPushButton:checked { background: #2e86c1; color: white; border-color: #1b4f72; }
sales--QuickButton { margin: 2px; border-radius: 6px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fdfefe, stop:1 #d6eaf8); }
QLineEdit { border: 1px solid #7f8fa3; border-radius: 6px; padding: 0px 6px; background: white; color: #1b2a3a; }
QLineEdit[readOnly="true"] { background: #eef2f6; }
QComboBox { border: 1px solid #7f8fa3; border-radius: 6px; padding: 0px 6px; background: white; }
QComboBox::drop-down { width: 0px; border: none; }
QComboBox:disabled { background: #eef2f6; }
QTableView { background: white; alternate-background-color: #f2f6fa; gridline-color: #cfd8e2; }
QHeaderView { background: #34495e; }
QHeaderView::section { background: #34495e; color: white; border: none; border-right: 1px solid #5d6d7e; padding: 4px; }
QPlainTextEdit#Memo1 { background: #e74c3c; color: white; border-radius: 6px; }
QLabel#labelToplamTutar { color: #7dff7a; background: transparent; }
)";

} // namespace

TFormUrunSatis::TFormUrunSatis(frame::MainWindowServices &main, QSize screenSize)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_main(main),
      m_screen(screenSize), m_sale(std::make_unique<OpenSale>(main.shop().connection()))
{
    setObjectName(QStringLiteral("FormUrunSatis"));
    setWindowTitle(QStringLiteral("DORNIKA"));
    setFont(designFont(16, false));
    if (!m_screen.isValid()) {
        const QScreen *s = QGuiApplication::primaryScreen();
        m_screen = s ? s->geometry().size() : QSize(DesignWidth, 768);
    }
    setSalesScreen(this);
    products::setSalesScreen(this);
    buildDesign();
    FormCreate();
}

TFormUrunSatis::~TFormUrunSatis()
{
    qApp->removeEventFilter(this);
    delete m_split.data();
    delete m_dialog.data();
    // the grid goes before the open sale it shows: an open cell must not write into a freed sale
    delete DBGrid1;
    delete m_cart;
    if (salesScreen() == this)
        setSalesScreen(nullptr);
    if (products::salesScreen() == this)
        products::setSalesScreen(nullptr);
}

void TFormUrunSatis::setQuickButtonCaption(const QString &buttonName, const QString &caption)
{
    if (auto *button = findChild<QuickButton *>(buttonName))
        button->setText(caption);
}

// -- the design, at 1366 x 768 ------------------------------------------------

void TFormUrunSatis::buildDesign()
{
    setStyleSheet(QString::fromLatin1(kStyle));
    setGeometry(0, 0, DesignWidth, 768);
    buildEntryRow();
    buildWorkArea();
    buildBottom();
    buildPayment();
}

namespace {

template<class T>
T *placed(T *w, const char *name, const QRect &design, const QFont &font)
{
    w->setObjectName(QLatin1String(name));
    w->setGeometry(design);
    w->setFont(font);
    return w;
}

QPushButton *button(QWidget *parent, const char *name, const char *text, const QRect &design, int pixels = 16)
{
    auto *b = placed(new QPushButton(caption(text), parent), name, design, designFont(pixels, true));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QLabel *label(QWidget *parent, const char *name, const char *text, const QRect &design, int pixels = 18)
{
    return placed(new QLabel(caption(text), parent), name, design, designFont(pixels, true));
}

QLineEdit *edit(QWidget *parent, const char *name, const char *text, const QRect &design, int pixels, bool readOnly)
{
    auto *e = placed(new QLineEdit(QString::fromUtf8(text), parent), name, design, designFont(pixels, true));
    e->setReadOnly(readOnly);
    if (readOnly) {
        e->setAlignment(Qt::AlignCenter);
        e->setFocusPolicy(Qt::NoFocus);
    }
    return e;
}

QComboBox *nameBox(QWidget *parent, const char *name, const QRect &design)
{
    auto *c = placed(new QComboBox(parent), name, design, designFont(18, false));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(10);
    c->setMaxVisibleItems(15);
    return c;
}

} // namespace

void TFormUrunSatis::buildEntryRow()
{
    QPushButton **multipliers[] = {&BitBtn3, &BitBtn10, &BitBtn9, &BitBtn8, &BitBtn7, &BitBtn6, &BitBtn5, &BitBtn4};
    const char *names[] = {"BitBtn3", "BitBtn10", "BitBtn9", "BitBtn8", "BitBtn7", "BitBtn6", "BitBtn5", "BitBtn4"};
    for (int i = 0; i < 8; ++i) {
        const QByteArray text = QByteArray::number(i + 2) + "x";
        *multipliers[i] = button(this, names[i], text.constData(), QRect(i * 76, 0, 76, 48), 20);
        QPushButton *b = *multipliers[i];
        connect(b, &QPushButton::clicked, this, [this, b] { multiplierClick(b); });
    }
    BitBtn14 = button(this, "BitBtn14", "»", QRect(612, 0, 74, 48), 26);
    BitBtn15 = button(this, "BitBtn15", "»", QRect(612, 0, 74, 48), 26);
    BitBtn16 = button(this, "BitBtn16", "»", QRect(612, 0, 74, 48), 26);
    connect(BitBtn14, &QPushButton::clicked, this, [this] { pageMultipliers(BitBtn14, 10, BitBtn15); });
    connect(BitBtn15, &QPushButton::clicked, this, [this] { pageMultipliers(BitBtn15, 18, BitBtn16); });
    connect(BitBtn16, &QPushButton::clicked, this, [this] { pageMultipliers(BitBtn16, 2, BitBtn14); });
    Edit2 = edit(this, "Edit2", "1", QRect(686, 1, 62, 48), 26, false);
    Edit2->setAlignment(Qt::AlignCenter);
    Edit2->setToolTip(QStringLiteral("ÇARPAN FARKLI DEĞER GİRİNİZ."));

    Label1 = label(this, "Label1", "BARKOD", QRect(2, 65, 90, 25));
    seriNumarasi = edit(this, "seriNumarasi", "", QRect(98, 51, 344, 53), 30, false);
    // a scanner types digits; anything else is dropped as it is typed
    seriNumarasi->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), seriNumarasi));
    connect(seriNumarasi, &QLineEdit::returnPressed, this, &TFormUrunSatis::seriNumarasiKeyDown);
    BitBtn17 = button(this, "BitBtn17", "", QRect(442, 48, 53, 55));
    BitBtn17->setIcon(pictures::numberPad());

    Image1 = new DrawnPicture(QStringLiteral("Image1"), pictures::totalBackdrop, this);
    Image1->setGeometry(495, 48, 254, 126);
    labelToplamTutar = label(this, "labelToplamTutar", "0,00", QRect(495, 48, 254, 126), 60);
    labelToplamTutar->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    labelToplamTutar->setContentsMargins(8, 8, 14, 10);

    TeraziButon = button(this, "TeraziButon", "Terazi", QRect(587, 48, 161, 29));
    Label8 = label(this, "Label8", "0.000", QRect(612, 51, 132, 24));
    Label9 = label(this, "Label9", "kg", QRect(744, 53, 25, 18), 14);
    for (QWidget *w : {static_cast<QWidget *>(TeraziButon), static_cast<QWidget *>(Label8), static_cast<QWidget *>(Label9)})
        w->hide();

    BitBtn18 = button(this, "BitBtn18", "", QRect(442, 104, 53, 34));
    BitBtn18->setIcon(pictures::keyboard());
    BitBtn1 = button(this, "BitBtn1", "Ürün Seç\r\nListele", QRect(360, 104, 79, 34), 13);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormUrunSatis::BitBtn1Click);
    urunAdi = nameBox(this, "urunAdi", QRect(96, 110, 264, 27));
    connect(urunAdi->lineEdit(), &QLineEdit::returnPressed, this, &TFormUrunSatis::urunAdiKeyDown);
    Label3 = label(this, "Label3", "STOK ", QRect(24, 112, 69, 25));
    BitBtn2 = button(this, "BitBtn2", "Cari Seç\r\nListele", QRect(360, 138, 79, 34), 13);
    BitBtn19 = button(this, "BitBtn19", "", QRect(442, 138, 53, 34));
    BitBtn19->setIcon(pictures::keyboard());
    comboMusteriAdi = nameBox(this, "comboMusteriAdi", QRect(96, 140, 264, 27));
    Label2 = label(this, "Label2", "CARİ ", QRect(24, 141, 62, 25));
}

void TFormUrunSatis::buildWorkArea()
{
    DBGrid1 = placed(new CartGrid(this), "DBGrid1", QRect(0, 172, 502, 300), designFont(16, false));
    m_cart = new CartModel(*m_sale, this);
    DBGrid1->setModel(m_cart);
    connect(m_cart, &CartModel::lineChanged, this, &TFormUrunSatis::refreshTotals);
    connect(m_cart, &CartModel::entryRefused, this, [] { tone(700, 500); });

    BitBtn27 = button(this, "BitBtn27", "  FİYAT    \r\n  GÖR    ", QRect(502, 172, 124, 75));
    sil = button(this, "sil", " SATIR    \r\n SİL    \r\n (F4)    ", QRect(502, 247, 124, 75));
    BitBtn29 = button(this, "BitBtn29", " SATIR   \r\n FİYATI  ", QRect(502, 322, 124, 75));
    BitBtn30 = button(this, "BitBtn30", " SATIR  \r\n MİKTARI  ", QRect(502, 397, 124, 75));
    ButtonSil = button(this, "ButtonSil", " SATIŞ     \r\n İPTAL    \r\n (F2)     ", QRect(502, 472, 124, 75));
    BitBtn12 = button(this, "BitBtn12", "SERBEST\r\nSATIŞ", QRect(502, 547, 124, 75));
    beklemeBtn = button(this, "beklemeBtn", "MÜŞTERİ\r\nBEKLET", QRect(626, 397, 125, 75));
    iadeBtn = button(this, "iadeBtn", " IADE AL  ", QRect(626, 472, 125, 75));
    BitBtn11 = button(this, "BitBtn11", "  ÜRÜN    \r\n  EKLE    ", QRect(626, 547, 125, 75));
    connect(sil, &QPushButton::clicked, this, &TFormUrunSatis::silClick);
    connect(ButtonSil, &QPushButton::clicked, this, &TFormUrunSatis::ButtonSilClick);
    connect(BitBtn11, &QPushButton::clicked, this, &TFormUrunSatis::BitBtn11Click);
    connect(BitBtn12, &QPushButton::clicked, this, &TFormUrunSatis::BitBtn12Click);

    Label4 = label(this, "Label4", "İndirim ", QRect(626, 172, 65, 22), 16);
    indirim = edit(this, "indirim", "0", QRect(626, 194, 94, 53), 26, false);
    BitBtn20 = button(this, "BitBtn20", "", QRect(720, 194, 33, 53));
    Label6 = label(this, "Label6", "Alınan Para ", QRect(626, 247, 110, 22), 16);
    alinanPara = edit(this, "alinanPara", "0", QRect(626, 269, 94, 53), 26, false);
    BitBtn21 = button(this, "BitBtn21", "", QRect(720, 269, 33, 53));
    Label5 = label(this, "Label5", "Para Üstü ", QRect(626, 322, 97, 22), 16);
    paraustu = edit(this, "paraustu", "0", QRect(626, 344, 125, 53), 26, true);
    for (QPushButton *pad : {BitBtn20, BitBtn21})
        pad->setIcon(pictures::numberPad());

    BitBtnNakit = button(this, "BitBtnNakit", "   NAKİT    \r\n   TAMAMLA    \r\n   (F3)    ", QRect(0, 472, 251, 74), 18);
    BitBtnBorc = button(this, "BitBtnBorc", "VERESİYE BORÇ\r\nTAMAMLA\r\n(F5)", QRect(251, 472, 251, 74), 18);
    BitBtnKart = button(this, "BitBtnKart", "KREDİ KART\r\nTAMAMLA\r\n(F6)", QRect(0, 546, 251, 74), 18);
    BitBtnbol = button(this, "BitBtnbol", "ÇOKLU ÖDEME\r\nTAMAMLA\r\n(F7)", QRect(251, 546, 251, 74), 18);
    satisiGerceklestir = button(this, "satisiGerceklestir", "TAMAMLA\r\n(F3)", QRect(0, 0, 10, 10));
    satisiGerceklestir->hide();

    const struct { DrawnPicture **box; const char *name; int lira; } notes[] = {
        {&Image7, "Image7", 200}, {&Image6, "Image6", 100}, {&Image5, "Image5", 50},
        {&Image4, "Image4", 20},  {&Image3, "Image3", 10},  {&Image2, "Image2", 5}};
    for (int i = 0; i < 6; ++i) {
        const int lira = notes[i].lira;
        *notes[i].box = new DrawnPicture(QLatin1String(notes[i].name),
                                       [lira](QPainter &p, const QRectF &r) { pictures::banknote(p, r, lira); }, this);
        (*notes[i].box)->setGeometry(i * 104, 620, 104, 56);
    }
    sEdit5 = edit(this, "sEdit5", "200,00", QRect(0, 676, 102, 37), 18, true);
    sEdit2 = edit(this, "sEdit2", "100,00", QRect(104, 676, 102, 37), 18, true);
    sEdit3 = edit(this, "sEdit3", "50,00", QRect(208, 676, 102, 37), 18, true);
    Edit5 = edit(this, "Edit5", "20,00", QRect(312, 676, 102, 37), 18, true);
    const struct { DrawnPicture **box; const char *name, *value; bool lira; QRect design; } coins[] = {
        {&Image13, "Image13", "1", true, QRect(414, 676, 51, 37)}, {&Image14, "Image14", "50", false, QRect(465, 676, 46, 33)},
        {&Image15, "Image15", "25", false, QRect(511, 676, 41, 30)}, {&Image16, "Image16", "10", false, QRect(552, 676, 38, 27)},
        {&Image17, "Image17", "1", false, QRect(590, 676, 36, 26)}};
    for (const auto &c : coins) {
        const QString value = QLatin1String(c.value);
        const bool lira = c.lira;
        *c.box = new DrawnPicture(QLatin1String(c.name),
                                [value, lira](QPainter &p, const QRectF &r) { pictures::coin(p, r, value, lira); }, this);
        (*c.box)->setGeometry(c.design);
    }
    Image12 = new DrawnPicture(QStringLiteral("Image12"), pictures::logo, this);
    Image12->setGeometry(620, 618, 125, 97);

    // over the barcodes and names of the older lines, leaving the amounts in sight
    Memo1 = placed(new QPlainTextEdit(this), "Memo1", QRect(0, 240, 215, 172), designFont(13, true));
    Memo1->setReadOnly(true);
    Memo1->hide();
    BitBtn13 = button(this, "BitBtn13", "KAYITLI OLMAYAN\r\nBARKODLAR\r\n\r\nKAPAT", QRect(0, 412, 215, 60), 12);
    BitBtn13->hide();
    connect(BitBtn13, &QPushButton::clicked, this, &TFormUrunSatis::BitBtn13Click);
}

void TFormUrunSatis::buildBottom()
{
    sayfaQova = new QuickPanel(0, this);
    sayfaQova2 = new QuickPanel(1, this);
    for (QuickPanel *p : {sayfaQova, sayfaQova2})
        p->setGeometry(749, 0, 617, 716);
    sayfaQova2->hide();

    Label15 = label(this, "Label15", "00:00:00", QRect(10, 716, 140, 48), 41);
    Label14 = label(this, "Label14", "01.01.2000", QRect(157, 720, 150, 24), 20);
    hizlimenu1 = button(this, "hizlimenu1", "HIZLI BUTON-1", QRect(764, 716, 150, 48));
    hizlimenu2 = button(this, "hizlimenu2", "HIZLI BUTON-2", QRect(764, 716, 150, 48));
    hizlimenu1->hide();
    sSpeedButton3 = button(this, "sSpeedButton3", "MENÜLER", QRect(914, 716, 110, 48));
    sSpeedButton1 = button(this, "sSpeedButton1", "Masa\r\nÜstü", QRect(1024, 716, 121, 48));
    sSpeedButton2 = button(this, "sSpeedButton2", "KAPAT", QRect(1245, 716, 121, 48));
    connect(sSpeedButton3, &QPushButton::clicked, this, &TFormUrunSatis::sSpeedButton3Click);
    connect(sSpeedButton1, &QPushButton::clicked, this, &TFormUrunSatis::sSpeedButton1Click);
    connect(sSpeedButton2, &QPushButton::clicked, this, &TFormUrunSatis::Button3Click);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    const auto item = [this](const char *name, const char *text, void (TFormUrunSatis::*slot)()) {
        QAction *a = PopupMenu1->addAction(QString::fromUtf8(text));
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    T1 = item("T1", "Terazi Ayar (CTRL+T)", &TFormUrunSatis::T1Click);
    A1 = item("A1", "ArkaPlan Rengi(CTRL+R)", &TFormUrunSatis::A1Click);
    C1 = item("C1", "Cari Finans(CTRL+F) ", &TFormUrunSatis::C1Click);
    M1 = item("M1", "Cari/Müşteri Ekle(CTRL+M)", &TFormUrunSatis::M1Click);
    A1->setVisible(false);

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(1000);
    connect(Timer2, &QTimer::timeout, this, &TFormUrunSatis::Timer2Timer);
}

// -- creation -------------------------------------------------------------------

void TFormUrunSatis::FormCreate()
{
    const int W = m_screen.width();
    const int H = m_screen.height();
    db::ShopData &shop = m_main.shop();

    screenscale::scale(this, double(W) / DesignWidth);
    if (cashierWithoutManager()) {
        T1->setVisible(false);
        C1->setVisible(false);
    }
    trtext::setCurrencySymbol(QString());
    setGeometry(0, 0, W, H);
    layOut();
    setBarcodeFieldColour(true);
    qApp->installEventFilter(this); // key preview: the key map sees every key first
    if (frame::Session::instance().girisyapildi)
        girisyapildi = true;
    trtext::setCurrencySymbol(QStringLiteral(" "));
    if (shop.tableMusteriler.connection().scalar(QStringLiteral("SELECT COUNT(*) FROM [Musteriler]")).toInt() == 0)
        comboMusteriAdi->setEnabled(false);

    m_main.hideAlertPanels();
    m_main.claimWorkingWindow();
    m_holdsClaim = true;
    m_main.setCommandChecked(kMenuItem, true);

    // the login (when an account exists) follows once the screen is shown: createSalesScreen()
    applyBackgroundColour();

    shop.tableUrunler.clearFilter();
    setCashMode();
    m_runningTotal = Money();
    fillNameBoxes();

    if (m_sale->isEmpty()) {
        emptyOpenSale(true);
    } else {
        // lines left from the last run: the sale goes on (its payment row is kept)
        refreshTotals();
        DBGrid1->selectRow0();
    }

    if (theme() == QLatin1String("0")) {
        A1->setVisible(true);
        roundCorners();
    }
    BitBtn15->hide();
    BitBtn16->hide();
    BitBtn1->setEnabled(bool(salesScreenHooks().openProductPicker));
    setQuickCaptions();
    const int pageHeight = sayfaQova->pageHeight();
    const int font = W == 1024 ? 10 : roundHalfEven(W * 25.0 / 3072);
    for (QuickPanel *p : {sayfaQova, sayfaQova2})
        p->layOutButtons(pageHeight, font);

    Timer2Timer();
    Timer2->start();
}

void TFormUrunSatis::layOut()
{
    const int W = m_screen.width();
    Label15->adjustSize();
    Label14->adjustSize();
    ScreenGeometry g;
    const auto children = findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *w : children) {
        if (!w->objectName().isEmpty())
            g.setRect(w->objectName(), w->geometry());
    }
    const LayoutFigures f = layOutSalesScreen(g, W, m_screen.height(), Label15->height());
    for (QWidget *w : children) {
        if (g.contains(w->objectName()))
            w->setGeometry(g.rect(w->objectName()));
    }
    for (QuickPanel *p : {sayfaQova, sayfaQova2}) {
        p->setTabHeight(f.tabHeight);
        p->setTabFontPoints(f.tabFontPoints);
        p->setTabIcons(f.tabIcons);
    }
    // titles take the size the screen gives them, smaller where a column is too narrow
    QFont title = DBGrid1->horizontalHeader()->font();
    title.setBold(true);
    int titlePoints = f.gridTitlePoints;
    const auto titlesFit = [&] {
        title.setPointSize(titlePoints);
        for (int c = 0; c < 5; ++c) {
            const int room = int(g.width(QStringLiteral("DBGrid1")) * CartColumnShares[c] / 100) - 6;
            if (QFontMetrics(title).horizontalAdvance(m_cart->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString()) > room)
                return false;
        }
        return true;
    };
    while (titlePoints > 6 && !titlesFit())
        --titlePoints;
    // the section rule of the style sheet draws with the sheet's font, so the size goes there
    DBGrid1->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { font-size: %1pt; font-weight: bold; padding: 2px; }").arg(titlePoints));
    QFont cells = DBGrid1->font();
    cells.setPointSize(f.gridCellPoints);
    DBGrid1->setFont(cells);
    // rows a finger can pick
    DBGrid1->verticalHeader()->setDefaultSectionSize(qMax(QFontMetrics(cells).height() * 2, screenscale::scaled(34, double(W) / DesignWidth)));
    DBGrid1->horizontalHeader()->setFixedHeight(QFontMetrics(title).height() + 10);
    DBGrid1->setColumnShares(CartColumnShares, 5);
    refreshTotals();
}

void TFormUrunSatis::roundCorners()
{
    const struct { int ellipse; QStringList names; } groups[] = {
        {15, {QStringLiteral("ButtonSil"), QStringLiteral("sil"), QStringLiteral("TeraziButon"), QStringLiteral("BitBtn1"),
              QStringLiteral("BitBtn17"), QStringLiteral("BitBtn18"), QStringLiteral("BitBtn19"), QStringLiteral("BitBtn20"),
              QStringLiteral("BitBtn21"), QStringLiteral("BitBtn2"), QStringLiteral("comboMusteriAdi"),
              QStringLiteral("BitBtn27"), QStringLiteral("BitBtn29"), QStringLiteral("BitBtn30")}},
        {25, {QStringLiteral("BitBtn11"), QStringLiteral("iadeBtn"), QStringLiteral("beklemeBtn")}},
        {50, {QStringLiteral("satisiGerceklestir"), QStringLiteral("BitBtn12"), QStringLiteral("BitBtnNakit"),
              QStringLiteral("BitBtnKart"), QStringLiteral("BitBtnBorc"), QStringLiteral("BitBtnbol"), QStringLiteral("DBGrid1")}},
    };
    const auto round = [](QWidget *w, int ex, int ey) {
        setRoundedRegion(w, QRect(2, 2, w->width() - 4, w->height() - 4), ex, ey);
    };
    for (const auto &group : groups) {
        for (const QString &name : group.names) {
            if (auto *w = findChild<QWidget *>(name, Qt::FindDirectChildrenOnly))
                round(w, group.ellipse, group.ellipse);
        }
    }
    round(urunAdi, 15, 50);
}

void TFormUrunSatis::fillNameBoxes()
{
    db::Connection &c = m_sale->connection();
    const auto fill = [&c](QComboBox *box, const QString &column, const QString &table) {
        QStringList names{QString()};
        db::Query q = c.query(QStringLiteral("SELECT %1 FROM %2 WHERE %1 IS NOT NULL AND %1 <> '' ORDER BY %3")
                                  .arg(db::Connection::quoteName(column), db::Connection::quoteName(table),
                                       c.turkishOrder(db::Connection::quoteName(column))));
        while (q.next())
            names << q.text(0);
        box->setModel(new QStringListModel(names, box));
        box->setCurrentIndex(0);
    };
    fill(urunAdi, QStringLiteral("UrunAdi"), QStringLiteral("Urunler"));
    fill(comboMusteriAdi, QStringLiteral("AdiSoyadi"), QStringLiteral("Musteriler"));
}

void TFormUrunSatis::setQuickCaptions()
{
    const QHash<int, QString> captions = quick::captions(m_sale->connection());
    for (QuickPanel *p : {sayfaQova, sayfaQova2}) {
        for (QuickButton *b : p->buttons())
            b->setText(captions.value(b->code()));
    }
    const QStringList pages = quick::pageCaptions(m_sale->connection());
    for (int i = 0; i < pages.size(); ++i)
        (i < quick::PagesPerPanel ? sayfaQova : sayfaQova2)->setTabText(i % quick::PagesPerPanel, pages[i]);
}

// -- showing, closing ------------------------------------------------------------

void TFormUrunSatis::showAgain()
{
    show();
    raise();
    activateWindow();
    if (frame::Session::instance().girisyapildi)
        girisyapildi = true;
    m_main.setCommandChecked(kMenuItem, true);
    seriNumarasi->setFocus();
    setBarcodeFieldColour(true);
    Timer2->start();
    applyBackgroundColour();
}

void TFormUrunSatis::Button3Click()
{
    if (dialogs::askYesNo(QStringLiteral("POS Ekranını Kapatmak İstediğinizden Emin misiniz ?"),
                          QStringLiteral("DORNIKA"), this, dialogs::Icon::Question))
        close();
}

void TFormUrunSatis::closeEvent(QCloseEvent *event)
{
    FormClose();
    event->accept(); // hidden, not freed
}

void TFormUrunSatis::FormClose()
{
    // held sales do not outlive the screen
    beklemeBtn->setText(caption("MÜŞTERİ\r\nBEKLET"));
    m_main.setCommandChecked(kMenuItem, false);
    db::ShopData &shop = m_main.shop();
    db::ShopData::unfilter({&shop.tableMusteriler, &shop.tableUrunler, &shop.tableSatislar, &shop.tableSatilanUrunler});
    if (m_holdsClaim) {
        m_main.releaseWorkingWindow();
        m_holdsClaim = false;
    }
    m_main.showAlertPanels();
    emptyOpenSale(false);
}

void TFormUrunSatis::applyBackgroundColour()
{
    const auto colour = colourFromText(SettingsStore().read(setting::POSArkaPlanRengi));
    if (!colour)
        return;
    QPalette p = palette();
    p.setColor(QPalette::Window, *colour);
    setPalette(p);
    setAutoFillBackground(true);
}

// -- keys, mouse, clock -----------------------------------------------------------

bool TFormUrunSatis::isKeyTarget(QWidget *receiver) const
{
    if (!receiver || receiver->window() != this)
        return false;
    // a key travels from the focused control up to the window; look at it once
    QWidget *focused = QApplication::focusWidget();
    if (focused && focused->window() == this)
        return receiver == focused;
    return receiver == this;
}

bool TFormUrunSatis::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (isKeyTarget(qobject_cast<QWidget *>(watched))) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (event->type() == QEvent::KeyPress)
                FormKeyDown(key);
            else if (!key->isAutoRepeat())
                FormKeyUp(key);
        }
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        if (event->type() == QEvent::FocusOut && (watched == indirim || watched == comboMusteriAdi)) {
            // leaving the box, not a list popping up or another window taking the keys
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
                if (watched == indirim)
                    indirimExit();
                else
                    comboMusteriAdiExit();
            }
        }
        if (watched == seriNumarasi) {
            const bool entering = event->type() == QEvent::FocusIn;
            setBarcodeFieldColour(entering);
            if (entering) // a lookup sees every product
                m_main.shop().tableUrunler.clearFilter();
        }
        break;
    case QEvent::MouseButtonDblClick:
        if (watched == Memo1->viewport())
            Memo1DblClick();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void TFormUrunSatis::FormKeyDown(QKeyEvent *event)
{
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && DBGrid1->hasFocus()) {
        refreshTotals();
        return;
    }
    switch (key) {
    case Qt::Key_F2:
        if (dialogs::askYesNo(QStringLiteral("Satışı İptal etmek istediğinize Emin Misiniz ?"), QStringLiteral("DORNIKA"),
                              this, dialogs::Icon::None))
            ButtonSilClick();
        return;
    case Qt::Key_F3: BitBtnNakit->click(); return;
    case Qt::Key_F4: silClick(); return;
    case Qt::Key_F5: BitBtnBorc->click(); return;
    case Qt::Key_F6: BitBtnKart->click(); return;
    case Qt::Key_F7: BitBtnbol->click(); return;
    case Qt::Key_Escape: Button3Click(); return;
    case Qt::Key_F8: sayfaQova->setCurrentIndex(0); return;
    case Qt::Key_F9: sayfaQova->setCurrentIndex(1); return;
    case Qt::Key_F11: sayfaQova->setCurrentIndex(2); return;
    case Qt::Key_F12: sayfaQova->setCurrentIndex(3); return;
    default: break;
    }
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods != Qt::ControlModifier || frame::Session::instance().kasiyer5Aktif)
        return;
    if (key == Qt::Key_F && salesScreenHooks().openCustomerFinance)
        salesScreenHooks().openCustomerFinance(*this);
    // Ctrl+T (scale settings) and Ctrl+R (colour, only while TEMA is "0")
    // open windows of their own
}

void TFormUrunSatis::FormKeyUp(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && salesScreenHooks().closeActiveChildWindow)
        salesScreenHooks().closeActiveChildWindow();
}

void TFormUrunSatis::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton && !childAt(event->position().toPoint())) {
        PopupMenu1->popup(event->globalPosition().toPoint());
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void TFormUrunSatis::Timer2Timer()
{
    const QDateTime now = QDateTime::currentDateTime();
    Label15->setText(trtext::formatTime(now.time()));
    Label14->setText(trtext::formatDate(now.date()));
}

void TFormUrunSatis::setBarcodeFieldColour(bool focused)
{
    const QColor c = focused ? QApplication::palette().color(QPalette::Highlight) : QColor(Qt::red);
    const QColor text = focused ? QApplication::palette().color(QPalette::HighlightedText) : QColor(Qt::white);
    seriNumarasi->setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: %2; }").arg(c.name(), text.name()));
}

// -- the open sale ------------------------------------------------------------------

EntryFields TFormUrunSatis::entryFields() const { return {Edit1, Edit2->text()}; }

void TFormUrunSatis::seriNumarasiKeyDown()
{
    const QString code = seriNumarasi->text();
    if (code.isEmpty())
        return;
    const AddResult r = m_sale->scanBarcode(code, entryFields());
    switch (r.status) {
    case AddStatus::Unregistered: recordUnregistered(code); break;
    case AddStatus::BadQuantity: refuseEntry(r); break;
    case AddStatus::Added: afterAdd(r, seriNumarasi); break;
    }
}

void TFormUrunSatis::urunAdiKeyDown()
{
    const QString name = urunAdi->currentText();
    if (name.isEmpty())
        return;
    const AddResult r = m_sale->addByName(name, entryFields(), indirim->text());
    switch (r.status) {
    case AddStatus::Unregistered: tone(700, 500); break; // no product bears exactly that name
    case AddStatus::BadQuantity: refuseEntry(r); break;
    case AddStatus::Added: afterAdd(r, urunAdi); break;
    }
}

void TFormUrunSatis::listedengelenurunClick(int urunNo)
{
    const auto product = m_sale->productByKey(urunNo);
    if (!product)
        return;
    const AddResult r = m_sale->addProduct(*product, product->seriNumarasi, entryFields());
    if (r.status == AddStatus::BadQuantity)
        refuseEntry(r);
    else
        afterAdd(r, seriNumarasi);
}

void TFormUrunSatis::afterAdd(const AddResult &result, QWidget *entryField)
{
    if (result.multiplierUsed)
        Edit2->setText(QStringLiteral("1"));
    refreshTotals();
    DBGrid1->selectRow0();
    if (entryField == urunAdi) {
        urunAdi->setCurrentIndex(0); // the empty first entry; typed text goes too
        urunAdi->setEditText(QString());
    } else
        seriNumarasi->clear();
    entryField->setFocus();
}

void TFormUrunSatis::refuseEntry(const AddResult &result)
{
    tone(700, 500);
    if (!result.badScaleWeight) {
        Edit2->setFocus();
        Edit2->selectAll();
    }
}

void TFormUrunSatis::refreshTotals()
{
    m_runningTotal = m_sale->total() - amountOf(indirim->text()).value_or(Money());
    labelToplamTutar->setText(shownAmount(m_runningTotal));
    // the total shrinks its type rather than be cut off
    QFont f = labelToplamTutar->font();
    const int room = labelToplamTutar->width() - 30;
    int size = qMax(12, int(labelToplamTutar->height() * 0.5));
    f.setPixelSize(size);
    while (size > 12 && QFontMetrics(f).horizontalAdvance(labelToplamTutar->text()) > room)
        f.setPixelSize(--size);
    labelToplamTutar->setFont(f);
    const struct { QLineEdit *field; int note; } changes[] = {{Edit5, 20}, {sEdit3, 50}, {sEdit2, 100}, {sEdit5, 200}};
    for (const auto &c : changes)
        c.field->setText(shownAmount(changeFromNote(m_runningTotal, c.note)));
    DBGrid1->setEnabled(!m_sale->isEmpty());
}

void TFormUrunSatis::recordUnregistered(const QString &code)
{
    tone(700, 500);
    Memo1->show();
    BitBtn13->show();
    Memo1->raise();
    BitBtn13->raise();
    if (m_memoLines.isEmpty())
        BitBtn13Click();
    if (m_unregistered.size() < 10) {
        m_unregistered << code;
        m_memoLines[m_unregistered.size() - 1] = code;
        Memo1->setPlainText(m_memoLines.join(QLatin1Char('\n')));
        Memo1->show();
        BitBtn13->show();
    }
    seriNumarasi->clear();
    seriNumarasi->setFocus();
}

void TFormUrunSatis::BitBtn13Click()
{
    m_memoLines = QStringList{QStringLiteral("0")};
    for (int i = 1; i < 10; ++i)
        m_memoLines << QStringLiteral(" ");
    Memo1->setPlainText(m_memoLines.join(QLatin1Char('\n')));
    m_unregistered.clear();
    BitBtn13->hide();
    Memo1->hide();
    seriNumarasi->setFocus();
}

void TFormUrunSatis::Memo1DblClick()
{
    if (refusedForRestrictedCashier())
        return;
    if (salesScreenHooks().openProductWindow)
        salesScreenHooks().openProductWindow(*this, m_memoLines.value(0));
}

void TFormUrunSatis::BitBtn1Click()
{
    m_main.shop().tableUrunler.clearFilter();
    if (salesScreenHooks().openProductPicker)
        salesScreenHooks().openProductPicker(*this);
}

void TFormUrunSatis::BitBtn11Click()
{
    if (refusedForRestrictedCashier())
        return;
    if (salesScreenHooks().openProductWindow)
        salesScreenHooks().openProductWindow(*this, QString());
}

void TFormUrunSatis::BitBtn12Click()
{
    refusedForRestrictedCashier();
}

void TFormUrunSatis::silClick()
{
    if (m_sale->isEmpty())
        return;
    Button193Click();
    refreshTotals();
    seriNumarasi->setFocus();
}

void TFormUrunSatis::Button193Click()
{
    if (m_sale->isEmpty())
        return;
    const int row = qMax(0, DBGrid1->currentIndex().row());
    m_sale->deleteLine(DBGrid1->currentLineKey());
    const int rows = m_cart->rowCount();
    if (rows > 0)
        DBGrid1->setCurrentIndex(m_cart->index(qMin(row, rows - 1), CartModel::StokAdi));
}

void TFormUrunSatis::ButtonSilClick() { emptyOpenSale(true); }

void TFormUrunSatis::emptyOpenSale(bool moveFocus)
{
    m_sale->empty();
    satirDuzen = false;
    Label13.clear();
    fiyatlaAl2 = false;
    m_runningTotal = Money();
    labelToplamTutar->setText(QStringLiteral("0,00"));
    indirim->clear();
    urunAdi->setCurrentIndex(0);
    urunAdi->setEditText(QString());
    comboMusteriAdi->setCurrentIndex(0);
    comboMusteriAdi->setEditText(QString());
    seriNumarasi->clear();
    alinanPara->clear();
    paraustu->clear();
    Edit2->setText(QStringLiteral("1"));
    refreshTotals();
    if (moveFocus)
        seriNumarasi->setFocus();
    cariadi = false;
    m_main.shop().tableMusteriler.clearFilter();
    m_pickedName.clear();
    m_saleNo = 0;
    Label16.clear();
    Label17.clear();
    Label18.clear();
    setCashMode(); // the money-received box open again after a card sale
    FiyatGor = false;
    BitBtn27->setText(caption("FİYAT\r\nGÖR"));
    sEdit5->setText(QStringLiteral("200,00"));
    sEdit2->setText(QStringLiteral("100,00"));
    sEdit3->setText(QStringLiteral("50,00"));
    Edit5->setText(QStringLiteral("20,00"));
}

// -- the button rows ----------------------------------------------------------------

void TFormUrunSatis::multiplierClick(QPushButton *button)
{
    QString n = button->text();
    Edit2->setText(n.remove(QLatin1Char('x')));
    seriNumarasi->setFocus();
}

void TFormUrunSatis::pageMultipliers(QPushButton *pressed, int first, QPushButton *next)
{
    QPushButton *const row[] = {BitBtn3, BitBtn10, BitBtn9, BitBtn8, BitBtn7, BitBtn6, BitBtn5, BitBtn4};
    for (int i = 0; i < 8; ++i)
        row[i]->setText(QStringLiteral("%1x").arg(first + i));
    pressed->hide();
    next->show();
}

bool TFormUrunSatis::refusedForRestrictedCashier()
{
    if (!frame::Session::instance().kasiyer5Aktif)
        return false;
    dialogs::message(kRestricted, QString(), this);
    return true;
}

void TFormUrunSatis::T1Click()
{
    refusedForRestrictedCashier();
}

void TFormUrunSatis::A1Click()
{
    if (refusedForRestrictedCashier())
        return;
    if (theme() != QLatin1String("0"))
        dialogs::message(QStringLiteral("Tema Özelliği aktif olduğu için malesef bu özelliği kullanamazsınız."),
                         QString(), this);
}

void TFormUrunSatis::C1Click()
{
    if (!refusedForRestrictedCashier() && salesScreenHooks().openCustomerFinance)
        salesScreenHooks().openCustomerFinance(*this);
}

void TFormUrunSatis::M1Click()
{
    if (!refusedForRestrictedCashier())
        accounts::TformMusteriKayit2::openOverSalesScreen(m_main, this);
}

void TFormUrunSatis::sSpeedButton1Click()
{
    showMinimized();
    if (QWidget *main = m_main.mainWidget())
        main->showMinimized();
}

void TFormUrunSatis::sSpeedButton3Click()
{
    refusedForRestrictedCashier();
}

} // namespace sales
