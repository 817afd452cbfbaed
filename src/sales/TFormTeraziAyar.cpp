/*
 * Configures the sales screen's scale in a window that grows step by step as the cashier chooses.
 * First the brand, then Aktif or Pasif, then, for Aktif, the port. KAYDET hands the choices and
 * the sales screen's ComPort1 to saveScaleChoice and mirrors the result on the sales screen's
 * scale labels and button. The sales screen's input is blocked from FormCreate until the window
 * closes, when closeEvent hands it back through takeInputBack.
 */
#include "TFormTeraziAyar.h"

#include "ScaleSettings.h"
#include "TFormUrunSatis.h"
#include "WindowLook.h"

#include "platform/CloseFromInside.h"
#include "platform/Dialogs.h"
#include "platform/ScalePort.h"
#include "platform/ScreenScale.h"
#include "frame/WindowKit.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace sales {

namespace {

using frame::kit::placed;

// Shown both when no brand is chosen and when the typed brand is unknown to saveScaleChoice.
const QString kChooseBrand = QStringLiteral("Önce Terazi Markasını seçiniz.");
const QString kConnectFailed = QStringLiteral("HATA! Bağlantıyı gerçekleştiremedik. Yanlış Port ya da USB takılı değil.\r "
                                              "Lütfen kontrollerini tekrar yapıp deneyin.");
// Every width derives from this: the title spans 329 - 16 = 313, and KAPAT starts at 229 so its
// 92-wide box ends 8 short of the edge.
constexpr int kWidth = 329;
// the room under the CAS note
constexpr int kNoteMargin = 8;

} // namespace

TFormTeraziAyar::TFormTeraziAyar(TFormUrunSatis &salesScreen)
    // not the sales screen's child: disabling that window would disable this one too
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint), m_sales(&salesScreen)
{
    setObjectName(QStringLiteral("FormTeraziAyar"));
    setWindowTitle(QStringLiteral("Terazi Ayar"));
    // Each opening builds a fresh window; closing frees it, so no state carries over between
    // openings.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(designFont(16, false));

    Label1 = placed(new QLabel(QStringLiteral("Terazi Ayar"), this), "Label1", QRect(8, 4, kWidth - 16, 32));
    Label1->setFont(designFont(20, true));
    Label1->setAlignment(Qt::AlignCenter);
    // with no window manager there is no title bar to close it by
    kapat = placed(new QPushButton(QStringLiteral("KAPAT"), this), "kapat", QRect(kWidth - 100, 4, 92, 32));
    connect(kapat, &QPushButton::clicked, this, &QWidget::close);
    closefrominside::onEscape(this);
    Label4 = placed(new QLabel(QStringLiteral("Terazi Marka"), this), "Label4", QRect(16, 48, 120, 27));
    ComboTeraziMarka = placed(new QComboBox(this), "ComboTeraziMarka", QRect(144, 46, 169, 29));
    ComboTeraziMarka->setEditable(true);  // "TEM" is typed
    Label3 = placed(new QLabel(QStringLiteral("Terazi Bağlantı"), this), "Label3", QRect(16, 86, kWidth - 32, 24));
    BitBtn2 = placed(new QPushButton(QStringLiteral("Aktif"), this), "BitBtn2", QRect(16, 114, 145, 38));
    BitBtn3 = placed(new QPushButton(QStringLiteral("Pasif"), this), "BitBtn3", QRect(168, 114, 145, 38));
    Label2 = placed(new QLabel(QStringLiteral("Terazi Port "), this), "Label2", QRect(16, 162, 120, 27));
    ComboTeraziPort = placed(new QComboBox(this), "ComboTeraziPort", QRect(144, 160, 169, 29));
    ComboTeraziPort->setEditable(true);  // a port the list does not know ("/dev/pts/3")
    BitBtn1 = placed(new QPushButton(QStringLiteral("KAYDET"), this), "BitBtn1", QRect(16, 192, kWidth - 32, 70));
    BitBtn1->setFont(designFont(20, true));
    terazihizi = placed(new QLineEdit(this), "terazihizi", QRect(144, 200, 80, 27));
    // the port opens, but no reading is asked of a CAS scale: its protocol is not known here
    LabelCasNotu = placed(new QLabel(QStringLiteral("Not: CAS terazinin iletişim biçimi bu programda tanımlı değil; "
                                                    "port açılır, ancak ağırlık okunmaz."),
                                     this),
                          "LabelCasNotu", QRect(16, 0, kWidth - 32, 0));
    LabelCasNotu->setWordWrap(true);
    LabelCasNotu->setStyleSheet(QStringLiteral("QLabel { color: #b00000; }"));
    // Its geometry is only given by setDesignHeight, once a brand is chosen.
    LabelCasNotu->hide();
    Label5 = placed(new QLabel(QStringLiteral("Terazi \r\nOkuma Hızı"), this), "Label5", QRect(16, 200, 120, 40));
    Label6 = placed(new QLabel(QStringLiteral("(200-1000)"), this), "Label6", QRect(230, 204, 90, 20));
    // Revealed as choices are made; the speed field and its two labels are never shown, so the
    // speed sent on save is whatever terazihizi holds.
    for (QWidget *w : std::initializer_list<QWidget *>{Label3, BitBtn2, BitBtn3, Label2, ComboTeraziPort, BitBtn1, terazihizi,
                                                       Label5, Label6})
        w->hide();
    // Room for the title row and the brand row only.
    setFixedSize(kWidth, 90);

    connect(ComboTeraziMarka, &QComboBox::currentTextChanged, this, &TFormTeraziAyar::ComboTeraziMarkaChange);
    connect(BitBtn2, &QPushButton::clicked, this, &TFormTeraziAyar::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TFormTeraziAyar::BitBtn3Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormTeraziAyar::BitBtn1Click);
    FormCreate();
    screenscale::centreOnScreen(this);
}

TFormTeraziAyar::~TFormTeraziAyar() = default;

void TFormTeraziAyar::FormCreate()
{
    // Adding items to the empty combo would make "DENSI" current and fire ComboTeraziMarkaChange,
    // opening the window before any choice.
    ComboTeraziMarka->blockSignals(true);
    ComboTeraziMarka->addItems({QStringLiteral("DENSI"), QStringLiteral("CAS")});
    ComboTeraziMarka->setCurrentIndex(-1);  // nothing chosen from the stored settings
    ComboTeraziMarka->blockSignals(false);
    ComboTeraziPort->addItems(ScalePort::portNames());
    ComboTeraziPort->setCurrentIndex(-1);
    // Paired with takeInputBack in FormClose; the sales screen ignores its own keys and taps until
    // then.
    m_sales->setInputBlocked(true);
}

void TFormTeraziAyar::ComboTeraziMarkaChange()
{
    const QString brand = ComboTeraziMarka->currentText();
    // Partial typing such as "DEN" leaves the window as it is; once opened, another brand does not
    // shrink it back.
    if (brand != QLatin1String("DENSI") && brand != QLatin1String("CAS"))
        return;
    // Must come before setDesignHeight, which reads isHidden to decide whether to add the note's
    // height.
    LabelCasNotu->setVisible(brand == QLatin1String("CAS"));
    setDesignHeight(197);
    for (QWidget *w : std::initializer_list<QWidget *>{Label3, BitBtn2, BitBtn3})
        w->show();
}

void TFormTeraziAyar::setDesignHeight(int height)
{
    // as tall as its wrapped lines need in this font, below whatever the window shows
    LabelCasNotu->setGeometry(LabelCasNotu->x(), height, LabelCasNotu->width(),
                              LabelCasNotu->heightForWidth(LabelCasNotu->width()));
    // For CAS at 197 with a two-line note of 40 pixels, the note sits at y 197 and the window
    // becomes 197 + 40 + 8 = 245; for DENSI it stays 197.
    setFixedHeight(height + (LabelCasNotu->isHidden() ? 0 : LabelCasNotu->height() + kNoteMargin));
}

void TFormTeraziAyar::markChoice(QPushButton *chosen, const QColor &colour)
{
    // Both buttons are restyled each time, so switching choice clears the other's fill and bold.
    for (QPushButton *b : {BitBtn2, BitBtn3}) {
        QFont f = font();
        f.setBold(b == chosen);
        b->setFont(f);
        // filled with a dark colour, whatever the theme paints buttons with, and
        // the window's own text size, which a theme's button rule would otherwise
        // shrink: the choice reads as made, not as greyed out
        b->setStyleSheet(b == chosen ? QStringLiteral("QPushButton { color: #ffffff; background: %1; border: 2px solid %2;"
                                                      " border-radius: 4px; font-size: %3px; font-weight: bold; }")
                                           .arg(colour.name(), colour.darker(140).name())
                                           .arg(font().pixelSize())
                                     : QString());
    }
}

void TFormTeraziAyar::BitBtn2Click()
{
    teraziaktif = true;
    terazipasif = false;
    markChoice(BitBtn2, QColor(0, 110, 60));
    setDesignHeight(331);
    // With the port row shown, KAYDET goes below it at 192; Pasif lifts it to 160, where the port
    // row would be.
    BitBtn1->move(BitBtn1->x(), 192);
    BitBtn1->show();
    Label2->show();
    ComboTeraziPort->show();
}

void TFormTeraziAyar::BitBtn3Click()
{
    teraziaktif = false;
    terazipasif = true;
    markChoice(BitBtn3, QColor(207, 56, 56));
    setDesignHeight(273);
    BitBtn1->move(BitBtn1->x(), 160);
    BitBtn1->show();
    // Keeps it above the hidden-row widgets it overlaps at this height.
    BitBtn1->raise();
}

void TFormTeraziAyar::BitBtn1Click()
{
    if (!m_sales)
        return;
    // Aktif wins if both were ever set; neither pressed gives None.
    const ScaleChoice choice = teraziaktif ? ScaleChoice::Active : terazipasif ? ScaleChoice::Passive : ScaleChoice::None;
    const ScaleSave result = saveScaleChoice(*m_sales->ComPort1, ComboTeraziMarka->currentText(), choice,
                                             ComboTeraziPort->currentText(), terazihizi->text());
    switch (result) {
    case ScaleSave::NoBrand:
        dialogs::message(kChooseBrand, QString(), this);
        return;  // the window stays
    case ScaleSave::UnknownBrand:
        dialogs::message(kChooseBrand, QString(), this);
        // Unlike NoBrand, the window closes after the message.
        break;
    case ScaleSave::Connected:
        // Connected: the sales screen's scale labels appear and its scale button is hidden.
        m_sales->Label8->show();
        m_sales->Label9->show();
        m_sales->TeraziButon->hide();
        break;
    case ScaleSave::ConnectFailed:
        dialogs::message(kConnectFailed, QString(), this);
        break;
    case ScaleSave::Disconnected:
        m_sales->Label8->hide();
        m_sales->Label9->hide();
        break;
    case ScaleSave::DisconnectFailed:
        dialogs::message(QStringLiteral("HATA!"), QString(), this);
        break;
    case ScaleSave::NothingChosen:
        break;
    }
    close();
}

void TFormTeraziAyar::closeEvent(QCloseEvent *event)
{
    FormClose();
    // Accepted, the window closes and WA_DeleteOnClose frees it.
    event->accept();
}

void TFormTeraziAyar::FormClose()
{
    // The QPointer is null once the sales screen is destroyed, so nothing is released then.
    if (m_sales) {
        m_sales->takeInputBack();
    }
}

} // namespace sales
