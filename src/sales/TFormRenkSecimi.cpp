/*
 * A colour window for the sales screen's background. The hexagon picker starts on the sales
 * screen's current window colour. UYGULA applies the chosen colour to the sales screen, saves it
 * as text under POSArkaPlanRengi and closes the window. The sales screen is input-blocked in
 * FormCreate and gets its input back in FormClose, which closeEvent runs on every close, whether
 * from UYGULA or KAPAT.
 */
#include "TFormRenkSecimi.h"

#include "ColourText.h"
#include "HexColourPicker.h"
#include "TFormUrunSatis.h"
#include "WindowLook.h"

#include "frame/WindowKit.h"
#include "platform/CloseFromInside.h"
#include "platform/ScreenScale.h"
#include "platform/SettingsNames.h"
#include "platform/SettingsStore.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace sales {

TFormRenkSecimi::TFormRenkSecimi(TFormUrunSatis &salesScreen)
    // not the sales screen's child: disabling that window would disable this one too
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint), m_sales(&salesScreen)
{
    setObjectName(QStringLiteral("FormRenkSecimi"));
    setWindowTitle(QStringLiteral("Ürün Satış - POS Renk Değişim"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(373, 471);
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(16);
    setFont(arial);
    frame::kit::setListWindowBackground(this);

    // The caption's \r characters are removed so only \n breaks remain, and word wrap fits the
    // text into the 341-pixel label.
    Label1 = new QLabel(QStringLiteral("Arka Plan rengi değiştirmek için renk seçin.\r\nİstediğiniz renk yoksa Custom ile "
                                       "kendi renginizi \r\noluşturabilirsiniz.")
                            .replace(QLatin1Char('\r'), QString()),
                        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(16, 10, 341, 66);
    Label1->setWordWrap(true);
    Label1->setStyleSheet(QStringLiteral("color: %1;").arg(QApplication::palette().color(QPalette::Highlight).name()));
    ColorBox1 = new HexColourPicker(this);
    ColorBox1->setObjectName(QStringLiteral("ColorBox1"));
    ColorBox1->setGeometry(30, 86, 313, 265);
    ColorBox1->setHintFormat(QStringLiteral("RGB(%r, %g, %b)\rHex: #%hex"));
    ColorBox1->setIntensityText(QStringLiteral("Intensity"));
    BitBtn1 = new QPushButton(QStringLiteral("UYGULA"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(16, 372, 201, 57);
    QFont bold = arial;
    bold.setBold(true);
    BitBtn1->setFont(bold);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormRenkSecimi::BitBtn1Click);
    // with no window manager there is no title bar to close it by
    kapat = new QPushButton(QStringLiteral("KAPAT"), this);
    kapat->setObjectName(QStringLiteral("kapat"));
    kapat->setGeometry(225, 372, 132, 57);
    kapat->setFont(bold);
    connect(kapat, &QPushButton::clicked, this, &QWidget::close);
    // a colour picked and not applied is no typed input
    closefrominside::onEscape(this, [] { return false; });
    // FormCreate needs ColorBox1 to exist already, because it seeds the picker with the sales
    // screen's colour.
    FormCreate();
    screenscale::centreOnScreen(this);
}

TFormRenkSecimi::~TFormRenkSecimi() = default;

void TFormRenkSecimi::FormCreate()
{
    // the colour the screen has now is the one chosen to begin with
    ColorBox1->setSelectedColor(m_sales->palette().color(QPalette::Window));
    m_sales->setInputBlocked(true);
}

void TFormRenkSecimi::BitBtn1Click()
{
    const QColor colour = ColorBox1->selectedColor();
    // m_sales is a QPointer. If the sales screen is gone, the colour is not applied, but it is
    // still saved.
    if (m_sales)
        setWindowColour(m_sales, colour);
    SettingsStore settings;
    // The colour is stored only when the settings store can be created. Otherwise it is applied
    // but not saved, and the window still closes.
    if (settings.create())
        settings.write(setting::POSArkaPlanRengi, colourToText(colour));
    close();
}

void TFormRenkSecimi::closeEvent(QCloseEvent *event)
{
    FormClose();
    event->accept();
}

void TFormRenkSecimi::FormClose()
{
    // The same null check as above: closing after the sales screen has been destroyed calls
    // nothing on it.
    if (m_sales) {
        m_sales->takeInputBack();
    }
}

} // namespace sales
