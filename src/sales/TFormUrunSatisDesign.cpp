// The sales screen's construction and look: its controls at their design
// places, the style sheet, the layout for the screen's size, the rounded
// corners and the colours. TFormUrunSatis.cpp wires them.
#include "TFormUrunSatis.h"
#include "TFormUrunSatisDesign.h"

#include "CartGrid.h"
#include "ColourText.h"
#include "DrawnPicture.h"
#include "FittedFont.h"
#include "QuickPanel.h"
#include "SalesPictures.h"
#include "SalesScreenLayout.h"
#include "ScanBurstField.h"
#include "Tone.h"
#include "WindowLook.h"

#include "platform/ScreenScale.h"
#include "platform/SettingsNames.h"
#include "platform/SettingsStore.h"
#include "frame/WindowKit.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QValidator>
#include <QStringListModel>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace sales {

// Turns the UTF-8 design text into a QString with CRLF breaks made plain newlines, so "Ürün
// Seç\r\nListele" shows on two lines.
QString design::caption(const char *text)
{
    return QString::fromUtf8(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

namespace {

using frame::kit::placed;

// Rules with a "#" match controls by their object name, so renaming one of those controls drops
// its colours. "sales--QuickPanel" is the style-sheet spelling of the namespaced class
// sales::QuickPanel.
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

// -- the design, at 1366 x 768 ------------------------------------------------

void TFormUrunSatis::buildDesign()
{
    // The sheet and the 1366 x 768 design geometry come first, so every builder places its
    // controls at design coordinates; layOut later rescales them. buildWorkArea builds the cart
    // model over *m_sale, so the sale must exist before this runs.
    setStyleSheet(QString::fromLatin1(kStyle));
    setGeometry(0, 0, design::Width, design::Height);
    buildEntryRow();
    buildWorkArea();
    buildBottom();
    buildPayment();
    buildHoldAndReturn();
    buildScale();
    buildKeypads();
    for (QLineEdit *field : {seriNumarasi, sEdit5, sEdit2, sEdit3, Edit5}) // changed by every scan
        paintCornersOpaque(field);
}

namespace {

// Buttons take no keyboard focus, so touching one leaves focus where it was, normally in the
// barcode field where scans are typed.
QPushButton *button(QWidget *parent, const char *name, const char *text, const QRect &design, int pixels = 16)
{
    auto *b = placed(new QPushButton(design::caption(text), parent), name, design, designFont(pixels, true));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QLabel *label(QWidget *parent, const char *name, const char *text, const QRect &design, int pixels = 18)
{
    return placed(new QLabel(design::caption(text), parent), name, design, designFont(pixels, true));
}

// Read-only fields are centred and take no focus, so clicks and Tab pass over them; editable
// fields keep the default focus policy.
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

// Digits only, as a scanner types them: what the pattern [0-9]* lets through,
// without running a regular expression on every key of a scan.
class DigitsOnly : public QValidator
{
public:
    using QValidator::QValidator;
    // Empty text passes, because all_of over nothing is true, so the field can be cleared. Any
    // non-digit anywhere makes the whole edit Invalid, and the line edit refuses that key or
    // paste.
    State validate(QString &text, int &) const override
    {
        return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }) ? Acceptable : Invalid;
    }
};

// The name boxes are editable but NoInsert, so Enter never adds the typed text as a new item. The
// minimum length of 10 characters keeps the box width from following its items.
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
    // The pointer-to-member array lets one loop assign each field, matched by index to its object
    // name. Key i is captioned i+2 ("2x" to "9x") and sits 76 px wide from x = i*76, so BitBtn4
    // ends at 608.
    for (int i = 0; i < 8; ++i) {
        const QByteArray text = QByteArray::number(i + 2) + "x";
        *multipliers[i] = button(this, names[i], text.constData(), QRect(i * 76, 0, 76, 48), 20);
        QPushButton *b = *multipliers[i];
        // Each lambda captures its own button, so one handler serves all eight keys.
        connect(b, &QPushButton::clicked, this, [this, b] { multiplierClick(b); });
    }
    // The three "»" keys share one rectangle; pageMultipliers hides the pressed one and shows the
    // next, so they cycle through the three multiplier pages.
    BitBtn14 = button(this, "BitBtn14", "»", QRect(612, 0, 74, 48), 26);
    BitBtn15 = button(this, "BitBtn15", "»", QRect(612, 0, 74, 48), 26);
    BitBtn16 = button(this, "BitBtn16", "»", QRect(612, 0, 74, 48), 26);
    connect(BitBtn14, &QPushButton::clicked, this, [this] { pageMultipliers(BitBtn14, 10, BitBtn15); });
    connect(BitBtn15, &QPushButton::clicked, this, [this] { pageMultipliers(BitBtn15, 18, BitBtn16); });
    connect(BitBtn16, &QPushButton::clicked, this, [this] { pageMultipliers(BitBtn16, 2, BitBtn14); });
    // The multiplier starts at "1" and stays editable for values the keys do not offer.
    Edit2 = edit(this, "Edit2", "1", QRect(686, 1, 62, 48), 26, false);
    Edit2->setAlignment(Qt::AlignCenter);
    Edit2->setToolTip(QStringLiteral("ÇARPAN FARKLI DEĞER GİRİNİZ."));

    Label1 = label(this, "Label1", "BARKOD", QRect(2, 65, 90, 25));
    seriNumarasi = edit(this, "seriNumarasi", "", QRect(98, 51, 344, 53), 30, false);
    // a scanner types digits; anything else is dropped as it is typed
    seriNumarasi->setValidator(new DigitsOnly(seriNumarasi));
    connect(seriNumarasi, &QLineEdit::returnPressed, this, &TFormUrunSatis::seriNumarasiKeyDown);
    new ScanBurstField(seriNumarasi);
    BitBtn17 = button(this, "BitBtn17", "", QRect(442, 48, 53, 55));
    BitBtn17->setIcon(pictures::numberPad());

    // Image1 and labelToplamTutar share a rectangle. The label is created later, so it stacks
    // above the drawn backdrop and the total is written over it.
    Image1 = new DrawnPicture(QStringLiteral("Image1"), pictures::totalBackdrop, this);
    Image1->keepDrawn();
    Image1->setGeometry(495, 48, 254, 126);
    labelToplamTutar = label(this, "labelToplamTutar", "0,00", QRect(495, 48, 254, 126), 60);
    labelToplamTutar->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    labelToplamTutar->setContentsMargins(8, 8, 14, 10);

    // The scale key and the weight readout with its unit sit at the top of the total's area and
    // start hidden.
    TeraziButon = button(this, "TeraziButon", "Terazi", QRect(587, 48, 161, 29));
    Label8 = label(this, "Label8", "0.000", QRect(612, 51, 132, 24));
    Label9 = label(this, "Label9", "kg", QRect(744, 53, 25, 18), 14);
    for (QWidget *w : {static_cast<QWidget *>(TeraziButon), static_cast<QWidget *>(Label8), static_cast<QWidget *>(Label9)})
        w->hide();

    BitBtn18 = button(this, "BitBtn18", "", QRect(442, 104, 53, 34));
    BitBtn18->setIcon(pictures::keyboard());
    BitBtn1 = button(this, "BitBtn1", "Ürün Seç\r\nListele", QRect(360, 104, 79, 34), 13);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormUrunSatis::BitBtn1Click);
    // An editable combo box reports Enter through its line edit, so that is what urunAdiKeyDown is
    // connected to.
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
    // The cart model reads the open sale, and each line change refreshes the totals and then
    // checks the discount, in that connection order. A refused entry only sounds a tone here.
    DBGrid1 = placed(new CartGrid(this), "DBGrid1", QRect(0, 172, 502, 300), designFont(16, false));
    m_cart = new CartModel(*m_sale, this);
    DBGrid1->setModel(m_cart);
    connect(m_cart, &CartModel::lineChanged, this, &TFormUrunSatis::refreshTotals);
    connect(m_cart, &CartModel::lineChanged, this, &TFormUrunSatis::dropDiscountAboveLines);
    connect(m_cart, &CartModel::entryRefused, this, [] { tone(700, 500); });

    // One column of action keys at x = 502, each 75 high, from y = 172 down to 622.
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

    // Discount, money received and change stack at x = 626 as a 22-high label over a 53-high
    // field. paraustu is read-only, so the change is only ever computed.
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

    // The four payment keys form a 2 x 2 block under the grid. satisiGerceklestir is created
    // hidden at a 10 x 10 size.
    BitBtnNakit = button(this, "BitBtnNakit", "   NAKİT    \r\n   TAMAMLA    \r\n   (F3)    ", QRect(0, 472, 251, 74), 18);
    BitBtnBorc = button(this, "BitBtnBorc", "VERESİYE BORÇ\r\nTAMAMLA\r\n(F5)", QRect(251, 472, 251, 74), 18);
    BitBtnKart = button(this, "BitBtnKart", "KREDİ KART\r\nTAMAMLA\r\n(F6)", QRect(0, 546, 251, 74), 18);
    BitBtnbol = button(this, "BitBtnbol", "ÇOKLU ÖDEME\r\nTAMAMLA\r\n(F7)", QRect(251, 546, 251, 74), 18);
    satisiGerceklestir = button(this, "satisiGerceklestir", "TAMAMLA\r\n(F3)", QRect(0, 0, 10, 10));
    satisiGerceklestir->hide();

    // Six banknotes, 104 wide along y = 620, from 200 at x = 0 to 5 at x = 520. lira is copied
    // into each drawing lambda because the lambda outlives the loop.
    const struct { DrawnPicture **box; const char *name; int lira; } notes[] = {
        {&Image7, "Image7", 200}, {&Image6, "Image6", 100}, {&Image5, "Image5", 50},
        {&Image4, "Image4", 20},  {&Image3, "Image3", 10},  {&Image2, "Image2", 5}};
    for (int i = 0; i < 6; ++i) {
        const int lira = notes[i].lira;
        *notes[i].box = new DrawnPicture(QLatin1String(notes[i].name),
                                       [lira](QPainter &p, const QRectF &r) { pictures::banknote(p, r, lira); }, this);
        (*notes[i].box)->setGeometry(i * 104, 620, 104, 56);
    }
    // These read-only fields sit under the first four notes at matching x positions, each 2 px
    // narrower than its note.
    sEdit5 = edit(this, "sEdit5", "200,00", QRect(0, 676, 102, 37), 18, true);
    sEdit2 = edit(this, "sEdit2", "100,00", QRect(104, 676, 102, 37), 18, true);
    sEdit3 = edit(this, "sEdit3", "50,00", QRect(208, 676, 102, 37), 18, true);
    Edit5 = edit(this, "Edit5", "20,00", QRect(312, 676, 102, 37), 18, true);
    // Image13 and Image17 both show "1"; only the lira flag passed to pictures::coin tells them
    // apart. The coin rectangles shrink from left to right.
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
    // The unregistered-barcode memo and its closing key start hidden.
    Memo1->hide();
    BitBtn13 = button(this, "BitBtn13", "KAYITLI OLMAYAN\r\nBARKODLAR\r\n\r\nKAPAT", QRect(0, 412, 215, 60), 12);
    BitBtn13->hide();
    connect(BitBtn13, &QPushButton::clicked, this, &TFormUrunSatis::BitBtn13Click);
}

void TFormUrunSatis::buildBottom()
{
    // The two quick panels, indexes 0 and 1, share the right-hand rectangle; only the first shows
    // at first.
    sayfaQova = new QuickPanel(0, this);
    sayfaQova2 = new QuickPanel(1, this);
    for (QuickPanel *p : {sayfaQova, sayfaQova2})
        p->setGeometry(749, 0, 617, 716);
    sayfaQova2->hide();

    // The clock and date labels hold placeholder text. layOut sizes them with adjustSize, so the
    // placeholder width matters.
    Label15 = label(this, "Label15", "00:00:00", QRect(10, 716, 140, 48), 41);
    Label14 = label(this, "Label14", "01.01.2000", QRect(157, 720, 150, 24), 20);
    // The two quick-panel keys share one place; the second is visible first.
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
    // Adds a pop-up action, gives it the object name that style and layout lookups use, and wires
    // it to the given slot. The action is returned so it can be stored in T1, A1, C1 or M1.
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

    // Ticks Timer2Timer once a second; the timer is not started here.
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(1000);
    connect(Timer2, &QTimer::timeout, this, &TFormUrunSatis::Timer2Timer);
}

// Collects the geometry of every named direct child and lets layOutSalesScreen rewrite it for the
// screen's width and height. The results are then applied back; unnamed children and names it does
// not return keep their geometry. The clock is sized first because its height is passed in.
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
    // Starts from the layout's title size, with 6 as the lower end. The lambda returns the worst
    // ratio of a title's text width to its column's room across the five columns. For a 502-wide
    // grid and a 20 % share, the room is int(100.4) - 6 = 94, and a 120-px title gives 1.28. A
    // column with no room gives HUGE_VAL.
    const int titlePoints = largestFitting(f.gridTitlePoints, 6, [&](int points) {
        title.setPointSize(points);
        const QFontMetrics metrics(title);
        double need = 0;
        for (int c = 0; c < 5; ++c) {
            const int room = int(g.width(QStringLiteral("DBGrid1")) * CartColumnShares[c] / 100) - 6;
            const int width = metrics.horizontalAdvance(m_cart->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
            need = std::max(need, room > 0 ? double(width) / room : HUGE_VAL);
        }
        return need;
    });
    title.setPointSize(titlePoints);
    // the section rule of the style sheet draws with the sheet's font, so the size goes there
    DBGrid1->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { font-size: %1pt; font-weight: bold; padding: 2px; }").arg(titlePoints));
    QFont cells = DBGrid1->font();
    cells.setPointSize(f.gridCellPoints);
    DBGrid1->setFont(cells);
    // rows a finger can pick
    DBGrid1->verticalHeader()->setDefaultSectionSize(qMax(QFontMetrics(cells).height() * 2, screenscale::scaled(34, double(W) / design::Width)));
    // The header is one title line tall plus 10 px.
    DBGrid1->horizontalHeader()->setFixedHeight(QFontMetrics(title).height() + 10);
    DBGrid1->setColumnShares(CartColumnShares, 5);
    // The totals are redrawn once the new sizes are in place.
    refreshTotals();
}

// Each group rounds its controls with one corner radius. Every shape is inset 2 px from the
// current size, so this must run again whenever those sizes change. Names not found among the
// direct children are skipped. urunAdi gets unequal radii of 15 by 50.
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

void TFormUrunSatis::applyBackgroundColour()
{
    // When the stored text does not give a colour, the window keeps its current one.
    const auto colour = colourFromText(SettingsStore().read(setting::POSArkaPlanRengi));
    if (colour)
        setWindowColour(this, *colour);
}

// When focused, the field takes the application's highlight colours; otherwise red with white
// text. Each call replaces the field's whole style sheet.
void TFormUrunSatis::setBarcodeFieldColour(bool focused)
{
    const QColor c = focused ? QApplication::palette().color(QPalette::Highlight) : QColor(Qt::red);
    const QColor text = focused ? QApplication::palette().color(QPalette::HighlightedText) : QColor(Qt::white);
    seriNumarasi->setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: %2; }").arg(c.name(), text.name()));
}

} // namespace sales
