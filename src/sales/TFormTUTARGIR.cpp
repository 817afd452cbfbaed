/*
 * A frameless amount pad shown over the sales screen for one sale line, in price or quantity mode.
 * The digit and comma keys build the value through keypad::press, and SİL removes the last
 * character. TAMAMLA hands the value to the sales screen, both times with the line key: in price
 * mode through Label19 and Bbutton1Click, otherwise through Bbutton2Click. The pad closes on
 * TAMAMLA only when the sales screen accepts the value. Every close gives input back to the sales
 * screen and moves focus to its seriNumarasi field.
 */
#include "TFormTUTARGIR.h"

#include "KeypadText.h"
#include "TFormUrunSatis.h"
#include "WindowLook.h"

#include "frame/WindowKit.h"
#include "platform/AmountKeyFilter.h"
#include "platform/Dialogs.h"
#include "platform/CloseFromInside.h"
#include "platform/ScreenScale.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace sales {

namespace {

// The sales-screen width the design assumes. The pad scales by the sales screen's width divided by
// this value, for example about 0.767 at 1024.
constexpr int kDesignScreenWidth = 1335;

QLabel *label(QWidget *parent, const char *name, const QString &text, const QRect &r, int pixels)
{
    return frame::kit::placed(new QLabel(text, parent), name, r, designFont(pixels, true));
}

// (7, 7) to (width − 2, height − 2)
QRect roundedArea(const QWidget *w) { return QRect(QPoint(7, 7), QPoint(w->width() - 2, w->height() - 2)); }

} // namespace

TFormTUTARGIR::TFormTUTARGIR(TFormUrunSatis &salesScreen, Mode mode, int lineKey)
    // not the sales screen's child: disabling that window would disable this one too
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_sales(salesScreen),
      m_lineKey(lineKey)
{
    setObjectName(QStringLiteral("FormTUTARGIR"));
    setWindowTitle(QStringLiteral("TUTAR GİR"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(420, 630);
    // Label3Click tests only Fiyattangeldi, so any mode other than Price takes the Bbutton2Click
    // path.
    Fiyattangeldi = mode == Mode::Price;
    Miktardangeldi = mode == Mode::Quantity;
    // the design colour, unless the shop chose one (POSArkaPlanRengi)
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(214, 226, 240));
    setPalette(p);
    setAutoFillBackground(true);
    // the keypad's own keys only: a message box shown over the window keeps its own look
    // the digits' colour too: the theme's light button text would vanish on the pale keys
    setStyleSheet(QStringLiteral("QPushButton[keypad=\"true\"] { color: #10263a; border: 1px solid #6d7f95; background: "
                                 "qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #d3dce8); }"
                                 "QPushButton[keypad=\"true\"]:pressed { background: #b9c7d9; }"
                                 "QPushButton#Label3 { color: white; border: 1px solid #1e8449; background: "
                                 "qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #58d68d, stop:1 #239b56); }"
                                 "QPushButton#sBitBtn2 { color: white; border: 1px solid #922b21; background: "
                                 "qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f1948a, stop:1 #c0392b); }"
                                 "QLineEdit#sEdit1 { border: 1px solid #6d7f95; background: white; padding: 0 8px; }"));

    sLabelFX1 = label(this, "sLabelFX1", QStringLiteral("Ürün Adı :"), QRect(20, 18, 135, 30), 18);
    sLabelFX1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    sLabelFX3 = label(this, "sLabelFX3", QString(), QRect(155, 18, 250, 50), 18);
    sLabelFX3->setWordWrap(true);
    sLabelFX3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    sLabelFX2 = label(this, "sLabelFX2", QString(), QRect(20, 70, 135, 30), 18);
    sLabelFX4 = label(this, "sLabelFX4", QString(), QRect(155, 70, 250, 30), 20);

    sEdit1 = new QLineEdit(this);
    sEdit1->setObjectName(QStringLiteral("sEdit1"));
    sEdit1->setGeometry(20, 110, 380, 60);
    sEdit1->setFont(designFont(30, true));
    sEdit1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    platform::AmountKeyFilter::install(sEdit1);

    // The keys are listed in reading order: 7 8 9, 4 5 6, 1 2 3, then , 0 SİL. Each entry is tied
    // to its member, and index i gives column i % 3 and row i / 3.
    const struct { QPushButton **key; const char *name, *caption; } keys[] = {
        {&Label8, "Label8", "7"},   {&Label9, "Label9", "8"},   {&Label10, "Label10", "9"},
        {&Label4, "Label4", "4"},   {&Label5, "Label5", "5"},   {&Label6, "Label6", "6"},
        {&Label426, "Label426", "1"}, {&Label1, "Label1", "2"}, {&Label2, "Label2", "3"},
        {&Label12, "Label12", ","}, {&Label13, "Label13", "0"}, {&Label14, "Label14", "SİL"},
    };
    for (int i = 0; i < 12; ++i) {
        auto *key = new QPushButton(QString::fromUtf8(keys[i].caption), this);
        key->setObjectName(QLatin1String(keys[i].name));
        // Each key is 120 x 80 on a 130 x 90 grid that starts at (20, 185), so the last row's top
        // is 185 + 270 = 455.
        key->setGeometry(20 + (i % 3) * 130, 185 + (i / 3) * 90, 120, 80);
        // Index 11 is SİL, and its word caption gets a smaller font than the single characters.
        key->setFont(designFont(i == 11 ? 22 : 32, true));
        key->setFocusPolicy(Qt::NoFocus); // the typed value keeps the keys
        // This property is what the style sheet's QPushButton[keypad="true"] rules select.
        key->setProperty("keypad", true);
        *keys[i].key = key;
        m_keys << key;
        // SİL deletes instead of typing. Every other key passes its own caption to keyClick.
        if (key == Label14)
            connect(key, &QPushButton::clicked, this, &TFormTUTARGIR::Label14Click);
        else
            connect(key, &QPushButton::clicked, this, [this, key] { keyClick(key); });
    }

    panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panel"));
    panel->setGeometry(20, 545, 380, 72);
    Label3 = new QPushButton(QStringLiteral("TAMAMLA"), panel);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(0, 0, 250, 72);
    Label3->setFont(designFont(24, true));
    sBitBtn2 = new QPushButton(QStringLiteral("VAZGEÇ"), panel);
    sBitBtn2->setObjectName(QStringLiteral("sBitBtn2"));
    sBitBtn2->setGeometry(260, 0, 120, 72);
    sBitBtn2->setFont(designFont(18, true));
    for (QPushButton *key : {Label3, sBitBtn2})
        key->setFocusPolicy(Qt::NoFocus);
    connect(Label3, &QPushButton::clicked, this, &TFormTUTARGIR::Label3Click);
    connect(sBitBtn2, &QPushButton::clicked, this, &TFormTUTARGIR::sBitBtn2Click);

    FormCreate();
}

TFormTUTARGIR::~TFormTUTARGIR() = default;

void TFormTUTARGIR::FormCreate()
{
    // Scaling runs before the rounded regions below, because each region is built from the
    // widget's scaled size.
    screenscale::scale(this, double(m_sales.width()) / kDesignScreenWidth);
    m_sales.setInputBlocked(true);
    // roundedArea runs from (7, 7) to two pixels short of the far edges. For a 120 x 80 key that
    // is (7, 7) to (118, 78).
    setRoundedRegion(panel, roundedArea(panel), 27, 27);
    for (QPushButton *key : std::as_const(m_keys))
        setRoundedRegion(key, roundedArea(key), 27, 27);
    setRoundedRegion(sEdit1, roundedArea(sEdit1), 7, 7);
    roundCorners();
    screenscale::inFrontOf(this, &m_sales);
    // Esc works as the window's own cancel key: the open sale is kept as it is
    closefrominside::onEscape(this, [] { return false; });
    // The value box takes the first focus. The keys never take focus, so the box keeps it while
    // they are pressed.
    sEdit1->setFocus();
}

void TFormTUTARGIR::roundCorners() { setRoundedRegion(this, roundedArea(this), 27, 27); }

// keypad::press decides how the pressed caption combines with the current text, and its result
// replaces the box's text.
void TFormTUTARGIR::keyClick(QPushButton *key) { sEdit1->setText(keypad::press(sEdit1->text(), key->text())); }

void TFormTUTARGIR::Label14Click()
{
    QString text = sEdit1->text();
    // Chopping an empty string leaves it empty, so SİL on an empty box changes nothing.
    text.chop(1);
    sEdit1->setText(text);
}

void TFormTUTARGIR::Label3Click()
{
    const QString value = sEdit1->text();
    // Only emptiness is checked here. Whether the text is a valid amount is decided by the sales
    // screen's return value.
    if (value.isEmpty()) {
        dialogs::message(QStringLiteral("Değeri Boş Gönderemezsiniz."), {}, this);
        return;
    }
    bool applied = false;
    if (Fiyattangeldi) {
        // In price mode the value reaches the sales screen through its Label19, because
        // Bbutton1Click receives only the line key.
        m_sales.Label19 = value;
        applied = m_sales.Bbutton1Click(m_lineKey);
    } else {
        applied = m_sales.Bbutton2Click(m_lineKey, value);
    }
    // When the value is refused, the pad stays open with its text so it can be corrected.
    if (!applied) {
        dialogs::message(QStringLiteral("Lütfen Geçerli Bir Değer Giriniz."), {}, this);
        return;
    }
    close();
}

void TFormTUTARGIR::sBitBtn2Click() { close(); }

void TFormTUTARGIR::closeEvent(QCloseEvent *event)
{
    FormClose();
    event->accept();
}

void TFormTUTARGIR::FormClose()
{
    // This runs on every close, including VAZGEÇ after a refused value. Focus then returns to the
    // sales screen's seriNumarasi field.
    m_sales.takeInputBack();
    m_sales.seriNumarasi->setFocus();
}

} // namespace sales
