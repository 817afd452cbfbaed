/*
 * Shows a small window over the sales screen with a number, a key and a total label for each hold
 * slot, plus a KAPAT key. The constructor builds the widgets and then calls FormCreate. FormCreate
 * scales and places the window, blocks the sales screen's input, and reads the hold slots on the
 * open sale's connection to mark occupied keys and show their totals. A slot key's click goes
 * through slotClick, which picks recall or park by the key's caption; both work through HoldSlots
 * and the sales screen and then close the window. Closing runs FormClose, which hands input back
 * to the sales screen.
 */
#include "TFormBeklemeyeAlma.h"

#include "FittedFont.h"
#include "HoldSlots.h"
#include "TFormUrunSatis.h"
#include "TFormUrunSatisDesign.h"
#include "WindowLook.h"

#include "core/TurkishText.h"
#include "frame/ScanBurst.h"
#include "frame/WindowKit.h"
#include "platform/CloseFromInside.h"
#include "platform/Dialogs.h"
#include "platform/ScreenScale.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace sales {

namespace {

// The sales screen width the layout is drawn for: FormCreate scales by the sales screen's current
// width over this, so a 1280-pixel screen gives a factor of 1.25.
constexpr int DesignWidth = 1024;

// The captions double as slot state. slotClick tells an occupied slot from a free one only by
// comparing a key's text with heldCaption, so the two must stay different.
QString freeCaption() { return design::caption("BEKLEMEYE\r\nAL"); }
QString heldCaption() { return design::caption("BEKLEYEN\r\nÇEK"); }

// A centred label with a bold design font of the given pixel size, placed at r under the given
// object name.
QLabel *label(QWidget *parent, const QString &name, const QString &text, const QRect &r, int pixels)
{
    auto *l = frame::kit::placed(new QLabel(text, parent), name, r, designFont(pixels, true));
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// Keys take no focus, so clicking one never moves keyboard focus onto it.
QPushButton *button(QWidget *parent, const QString &name, const QString &text, const QRect &r)
{
    auto *b = frame::kit::placed(new QPushButton(text, parent), name, r, designFont(15, true));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// The rounded area of a key, which is all of it that shows.
QRect roundedArea(const QPushButton *key) { return QRect(7, 7, key->width() - 9, key->height() - 9); }

// The slot keys' type, as large as lets either caption show whole inside the
// rounded area (a wide font at the smallest screens would lose its edges).
QFont slotKeyFont(const QPushButton *key)
{
    // The caption lines are measured in the key's current font, so this must run after scaling.
    // Otherwise room would be the unscaled width.
    QFont font = key->font();
    // Leaves 12 pixels of margin inside the rounded area. An unscaled 115-wide key has an area 106
    // wide and a room of 94.
    const int room = roundedArea(key).width() - 12;
    // The lambda gives the widest caption line as a fraction of room at a trial pixel size, so a
    // value of 1 or less means every line fits.
    const int size = largestFitting(font.pixelSize(), 8, [&](int pixels) {
        QFont at = font;
        at.setPixelSize(pixels);
        const QFontMetrics metrics(at);
        int widest = 0;
        // Both captions are measured because park and recall swap a key's text without touching
        // its font. The chosen size must therefore fit whichever caption shows later.
        for (const QString &caption : {freeCaption(), heldCaption()})
            for (const QString &line : caption.split(QLatin1Char('\n')))
                widest = qMax(widest, metrics.horizontalAdvance(line));
        return double(widest) / room;
    });
    font.setPixelSize(size);
    return font;
}

} // namespace

TFormBeklemeyeAlma::TFormBeklemeyeAlma(TFormUrunSatis &salesScreen)
    // not the sales screen's child: disabling that window would disable this one too
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_sales(salesScreen)
{
    setObjectName(QStringLiteral("FormBeklemeyeAlma"));
    setWindowTitle(QStringLiteral("BEKLEMEYE AL/ÇEK"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(479, 160);
    setStyleSheet(QStringLiteral(
        "QWidget#FormBeklemeyeAlma { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #34495e, stop:1 #1b2631); }"
        "QLabel { color: white; background: transparent; }"
        // no theme's padding: the keys are narrow, their captions are sized to them
        "QPushButton { border: 1px solid #7f8fa3; border-radius: 8px; padding: 0 4px; color: #1b2a3a;"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #cfdceb); }"
        "QPushButton#sBitBtn1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fdedec, stop:1 #f1948a); }"));

    // Pointers to the member fields let the loop below fill beklemeBtn..beklemeBtn3 and
    // Label2..Label4 by slot.
    QPushButton **keys[] = {&beklemeBtn, &beklemeBtn2, &beklemeBtn3};
    QLabel **totals[] = {&Label2, &Label3, &Label4};
    // Columns step by 120, so slots start at x 10, 130 and 250, and the KAPAT key at 370 sits
    // right of them. Each slot gets a number label on top (Label5 to Label7), its key and its
    // total label (Label2 to Label4).
    for (int i = 0; i < HoldSlots::Count; ++i) {
        const int left = 10 + i * 120;
        label(this, QStringLiteral("Label%1").arg(5 + i), QString::number(i + 1), QRect(left, 6, 115, 30), 26);
        *keys[i] = button(this, i == 0 ? QStringLiteral("beklemeBtn") : QStringLiteral("beklemeBtn%1").arg(i + 1),
                          freeCaption(), QRect(left, 38, 115, 80));
        *totals[i] = label(this, QStringLiteral("Label%1").arg(2 + i), QString(), QRect(left - 2, 122, 119, 26), 11);
    }
    sBitBtn1 = button(this, QStringLiteral("sBitBtn1"), QStringLiteral("KAPAT"), QRect(370, 38, 100, 80));
    connect(beklemeBtn, &QPushButton::clicked, this, &TFormBeklemeyeAlma::beklemeBtnClick);
    connect(beklemeBtn2, &QPushButton::clicked, this, &TFormBeklemeyeAlma::beklemeBtn2Click);
    connect(beklemeBtn3, &QPushButton::clicked, this, &TFormBeklemeyeAlma::beklemeBtn3Click);
    connect(sBitBtn1, &QPushButton::clicked, this, &TFormBeklemeyeAlma::sBitBtn1Click);
    // Runs last, because it sets texts, fonts and regions on the keys built above.
    FormCreate();
}

TFormBeklemeyeAlma::~TFormBeklemeyeAlma() = default;

// slot is 1-based and must be 1 to 3; slot 1 is beklemeBtn.
QPushButton *TFormBeklemeyeAlma::key(int slot) const
{
    QPushButton *const keys[] = {beklemeBtn, beklemeBtn2, beklemeBtn3};
    return keys[slot - 1];
}

void TFormBeklemeyeAlma::FormCreate()
{
    // Scaling comes first, so the font fitting and rounded regions below see the final key sizes.
    screenscale::scale(this, double(m_sales.width()) / DesignWidth);
    screenscale::inFrontOf(this, &m_sales);
    // Stays blocked until a park, a recall or KAPAT unblocks it.
    m_sales.setInputBlocked(true);
    // Esc works as its KAPAT: nothing is typed here
    closefrominside::onEscape(this, [] { return false; });
    // Slot state is read once, when the window opens. A free slot keeps the free caption and an
    // empty total from the constructor.
    HoldSlots held(m_sales.openSale().connection());
    QLabel *const totals[] = {Label2, Label3, Label4};
    const char *const captions[] = {"1 - Tutar :", "2 - Tutar :", "3 - Tutar : "};
    for (int slot = 1; slot <= HoldSlots::Count; ++slot) {
        if (held.occupied(slot)) {
            key(slot)->setText(heldCaption());
            // the sales screen's amounts here carry a blank for a symbol
            totals[slot - 1]->setText(QString::fromUtf8(captions[slot - 1]) + trtext::formatCurrency(held.total(slot), u" "));
        }
    }
    // One font serves all three keys, because they share one width; it is measured on the first.
    const QFont keyFont = slotKeyFont(beklemeBtn);
    for (QPushButton *k : {beklemeBtn, beklemeBtn2, beklemeBtn3})
        k->setFont(keyFont);
    // The KAPAT key gets the same rounded shape; each region follows its key's scaled size.
    for (QPushButton *k : {beklemeBtn, beklemeBtn2, beklemeBtn3, sBitBtn1})
        setRoundedRegion(k, roundedArea(k), 27, 27);
}

void TFormBeklemeyeAlma::roundCorners()
{
    // Uses the current size, so it belongs after the window is shown and scaled.
    setRoundedRegion(this, QRect(7, 7, width() - 7, height() - 7), 27, 27);
}

void TFormBeklemeyeAlma::slotClick(int slot)
{
    // Free keys show freeCaption, so any other text counts as free and leads to a park.
    if (key(slot)->text() == heldCaption())
        recall(slot);
    else
        park(slot);
}

void TFormBeklemeyeAlma::park(int slot)
{
    // HoldSlots is built on the open sale's connection for this one call.
    if (!HoldSlots(m_sales.openSale().connection()).park(slot))
        return; // nothing to park: the window stays
    // The main screen's hold key is switched to the held caption, since at least this slot is now
    // occupied.
    key(slot)->setText(heldCaption());
    m_sales.beklemeBtn->setText(heldCaption());
    // Input is unblocked before the open sale is emptied, then the window closes and frees itself.
    m_sales.setInputBlocked(false);
    m_sales.emptyOpenSale(true);
    close();
}

void TFormBeklemeyeAlma::recall(int slot)
{
    HoldSlots held(m_sales.openSale().connection());
    // A non-empty open sale turns the recall into a swap. The screen's sale takes the slot and the
    // held one comes back.
    if (!m_sales.openSale().isEmpty()) {
        // the sale on the screen is never thrown away for the one coming back;
        // a scan belongs to the sale on the screen, which the answer may swap
        frame::markRefusingScans(this, QStringLiteral("Bekleyen satış sorusu açıkken ürün eklenemez."));
        const bool swap = dialogs::askYesNo(QStringLiteral("Açık satışta ürünler var.\rBu satış %1. bekleme yerine "
                                                           "alınıp bekleyen satış çekilsin mi?\r(Hayır: bekleyen satış "
                                                           "çekilmez.)")
                                                .arg(slot),
                                            {}, this);
        frame::markRefusingScans(this, QString());
        // "Hayır" leaves both sales where they are, and the window stays open with the screen
        // still blocked.
        if (!swap)
            return;
        // The slot stays occupied, now by the screen's former sale, so its key keeps the held
        // caption.
        held.exchange(slot);
        m_sales.setInputBlocked(false);
        m_sales.openSale().lines().refresh(); // read again before the boxes' handlers look at it
        m_sales.clearSaleEntries(false);      // as a park leaves them
        m_sales.beklemeyeAlClick();
        close();
        return;
    }
    // With nothing on the screen, the held sale is simply recalled and its slot becomes free.
    m_sales.setInputBlocked(false);
    held.recall(slot);
    m_sales.beklemeyeAlClick();
    key(slot)->setText(freeCaption());
    close();
}

void TFormBeklemeyeAlma::sBitBtn1Click()
{
    // Unblocks before closing. The close then still runs FormClose and its takeInputBack.
    m_sales.setInputBlocked(false);
    close();
}

void TFormBeklemeyeAlma::closeEvent(QCloseEvent *event)
{
    // Each close runs here, whether from park, recall or KAPAT. It accepts, so WA_DeleteOnClose
    // then frees the window.
    FormClose();
    event->accept();
}

void TFormBeklemeyeAlma::FormClose()
{
    // The main screen's hold key goes back to its "MÜŞTERİ BEKLET" caption only when no slot holds
    // a sale. That reads the slots again after any park or recall.
    if (HoldSlots(m_sales.openSale().connection()).allFree())
        m_sales.beklemeBtn->setText(design::caption("MÜŞTERİ\r\nBEKLET"));
    m_sales.takeInputBack();
}

} // namespace sales
