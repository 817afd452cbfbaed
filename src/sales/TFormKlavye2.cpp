/*
 * Builds a numeric keypad on KeyboardWindow. The typed-value box sits at the top, above a
 * three-column grid of keys added through addKey, and each key is masked to a rounded shape. With
 * the comma option, the comma is inserted before KAPAT, which gives 13 keys and moves KAPAT alone
 * into a fifth, full-width row. The window's fixed size is computed from the number of rows. Each
 * time the keypad is shown, it is centred on the screen, or pinned near the right edge once
 * keepToTheRight has been called.
 */
#include "TFormKlavye2.h"

#include "platform/ScreenScale.h"

#include <QLineEdit>
#include <QPainterPath>
#include <QPushButton>
#include <QRegion>
#include <QScreen>

namespace sales {

namespace {
// Design constants in pixels. Nothing here scales them, so they are the window's real sizes.
constexpr int Width = 393;
constexpr int Margin = 12;
constexpr int Gap = 8;
constexpr int ShownHeight = 52;  // the amount being typed, above the keys
// KeysHeight is used only to derive the key height h, which stays the same whether four or five
// rows are shown.
constexpr int KeysHeight = 388; // four rows
} // namespace

TFormKlavye2::TFormKlavye2(bool commaKey)
    : KeyboardWindow(QStringLiteral("DORNIKA NUM KLAVYE"), Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormKlavye2"));
    setStyleSheet(QStringLiteral(
        "#FormKlavye2 { background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 #2c5d87, stop:1 #14324d); }"
        "QPushButton { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fdfefe, stop:1 #cfd9e3);"
        " border: 1px solid #0f2436; border-radius: 14px; color: #10263a; }"
        "QPushButton:pressed { background: #9cc3e6; }"
        "QPushButton#KAPAT { color: #b00020; }"
        "QLineEdit#sEdit1 { background: white; color: #10263a; border: 1px solid #0f2436; border-radius: 8px; padding: 0 10px; }"));
    // the pad may lie over the box it fills: what is typed shows here
    sEdit1->setGeometry(Margin, Margin, Width - 2 * Margin, ShownHeight);
    sEdit1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont shownFont = font();
    shownFont.setPixelSize(30);
    shownFont.setBold(true);
    sEdit1->setFont(shownFont);

    QFont keyFont = font();
    keyFont.setPixelSize(30);
    keyFont.setBold(true);
    QList<QString> captions = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                               QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
                               QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"),
                               QStringLiteral("SİL"), QStringLiteral("0"), QStringLiteral("KAPAT")};
    QList<const char *> names = {"Tus1", "Tus2", "Tus3", "Tus4", "Tus5", "Tus6",
                                 "Tus7", "Tus8", "Tus9", "SIL",  "Tus0", "KAPAT"};
    if (commaKey) {
        // Inserted at index 11, the comma takes KAPAT's place beside 0 and pushes KAPAT to index
        // 12, the first cell of a fifth row.
        captions.insert(11, QStringLiteral(","));
        names.insert(11, "Virgul");
    }
    // The key size follows from the design: w = (393 − 24 − 16) / 3 = 117 and h = (388 − 24 − 24)
    // / 4 = 85.
    const int w = (Width - 2 * Margin - 2 * Gap) / 3;
    const int h = (KeysHeight - 2 * Margin - 3 * Gap) / 4;
    const int top = Margin + ShownHeight + Gap;
    const int rows = commaKey ? 5 : 4;
    // For four rows the height is 72 + 4 × 85 + 3 × 8 + 12 = 448, and a fifth row adds 93.
    setFixedSize(Width, top + rows * h + (rows - 1) * Gap + Margin);
    for (int i = 0; i < captions.size(); ++i) {
        QPushButton *b = addKey(captions[i], names[i]);
        // Index 12 exists only with the comma key, so without it every key gets the plain width.
        const bool ownRow = i == 12; // "KAPAT" under the comma
        const int keyWidth = ownRow ? Width - 2 * Margin : w;
        // i % 3 gives the column and i / 3 the row. KAPAT at index 12 lands in column 0 of row 4
        // and spans the inner width of 369.
        b->setGeometry(Margin + (i % 3) * (w + Gap), top + (i / 3) * (h + Gap), keyWidth, h);
        QFont f = keyFont;
        // Multi-letter captions such as SİL and KAPAT drop to 20 pixels.
        if (captions[i].size() > 1) // the word keys
            f.setPixelSize(20);
        b->setFont(f);
        // rounded keys: the corners outside the key's face take no touch
        QPainterPath face;
        face.addRoundedRect(QRectF(2, 2, keyWidth - 4, h - 4), 7.5, 7.5);
        // The mask is built in the key's own coordinates from keyWidth and h, so it fits the
        // stretched KAPAT key as well as the square ones.
        b->setMask(QRegion(face.toFillPolygon().toPolygon()));
    }
}

void TFormKlavye2::showEvent(QShowEvent *event)
{
    // Centring runs on every show. The right-edge move then keeps the centred y and replaces only
    // x.
    screenscale::centreOnScreen(this);
    if (m_right && screen()) {
        const QRect area = screen()->availableGeometry();
        // frameGeometry includes the window frame, so the outer right edge ends 10 pixels inside
        // the available area's right edge.
        move(area.right() + 1 - frameGeometry().width() - 10, y());
    }
    KeyboardWindow::showEvent(event);
}

} // namespace sales
