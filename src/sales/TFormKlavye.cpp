/*
 * Builds an on-screen Turkish keyboard on KeyboardWindow, adding each key through addKey with a
 * caption and an object name. The keys are first laid out at a fixed design size. In order come
 * the digit and letter rows, two half-height mail-domain keys that fill the end of the fourth row,
 * the bottom row that ends in KAPAT, and the base's sEdit1 below all of them. The whole window is
 * then scaled to the screen's width and placed along the screen's bottom edge. Finally the keys
 * are shifted to centre them, and the domain keys' fonts are shrunk until the names fit.
 */
#include "TFormKlavye.h"

#include "platform/ScreenScale.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace sales {

namespace {

// The design size of the window. The scale factor uses ScaleWidth instead, so a 1021-pixel screen
// gives a factor of exactly 1.0.
constexpr int DesignWidth = 1009;
constexpr int DesignHeight = 396;
constexpr int ScaleWidth = 1021;
constexpr int Margin = 9;
constexpr int Gap = 5;
// One standard key. A full row of 12 keys with 11 gaps is 12 × 78 + 11 × 5 = 991 pixels, and
// adding two 9-pixel margins gives the design width of 1009.
constexpr int KeyWidth = 78;
constexpr int KeyHeight = 60;

// Uses the given size when it is valid. Otherwise it uses the primary screen's full geometry, and
// it falls back to 1024 x 768 when there is no primary screen.
QSize screenSize(QSize given)
{
    if (given.isValid())
        return given;
    const QScreen *s = QGuiApplication::primaryScreen();
    return s ? s->geometry().size() : QSize(1024, 768);
}

} // namespace

// A single list built on the first call. Its order sets the keys' order from top to bottom and
// their names, Posta1 and Posta2.
const QStringList &TFormKlavye::mailDomains()
{
    static const QStringList domains{QStringLiteral("gmail.com"), QStringLiteral("hotmail.com")};
    return domains;
}

TFormKlavye::TFormKlavye(QSize screen) : KeyboardWindow(QStringLiteral("DORNIKA KLAVYE"), Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FormKlavye"));
    setStyleSheet(QStringLiteral(
        "#FormKlavye { background: #1f3b57; }"
        "QPushButton { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fdfefe, stop:1 #d5dde6);"
        " border: 1px solid #0f2436; border-radius: 6px; color: #10263a;"
        " padding: 0; }" // a theme's padding would cut the mail keys' names
        "QPushButton:pressed { background: #9cc3e6; }"
        "QPushButton#KAPAT { color: #b00020; }"
        "QLineEdit { background: white; border: 1px solid #0f2436; border-radius: 4px; padding: 0 8px; }"));
    QFont keyFont = font();
    keyFont.setPixelSize(24);
    keyFont.setBold(true);

    int number = 0;
    // Places the captions from left to right at the row's height and names each key Tus followed
    // by a number that keeps counting across all rows. It returns the x just past the last key's
    // trailing gap.
    const auto row = [&](int index, const QStringList &captions, int left, int width) {
        const int y = Margin + index * (KeyHeight + Gap);
        for (const QString &caption : captions) {
            QPushButton *b = addKey(caption, QByteArray("Tus" + QByteArray::number(++number)).constData());
            b->setGeometry(left, y, width, KeyHeight);
            b->setFont(keyFont);
            left += width + Gap;
        }
        return left;
    };
    const auto split = [](const char *keys) { return QString::fromUtf8(keys).split(QLatin1Char(' ')); };
    const int rowWidth = 12 * KeyWidth + 11 * Gap;
    // Gives the left edge that centres a row inside the 12-key width. For 10 keys this is (991 −
    // (780 + 45)) / 2 = 83, so the row starts at 92.
    const auto centred = [&](int keys) { return Margin + (rowWidth - (keys * KeyWidth + (keys - 1) * Gap)) / 2; };

    row(0, split("1 2 3 4 5 6 7 8 9 0"), centred(10), KeyWidth);
    row(1, split("Q W E R T Y U I O P Ğ Ü"), Margin, KeyWidth);
    row(2, split("A S D F G H J K L Ş İ"), centred(11), KeyWidth);
    // The end of the fourth row is kept because the mail keys fill the space from there to the
    // right margin.
    const int mailLeft = row(3, split(", Z X C V B N M Ö Ç ."), Margin, KeyWidth);
    QFont mailFont = font();
    mailFont.setPixelSize(11);
    mailFont.setBold(true);
    // With 11 keys in the fourth row, mailLeft is 9 + 11 × 83 = 922, which leaves 9 + 991 − 922 =
    // 78 pixels. The two domain keys share the row's height, each (60 − 5) / 2 = 27 tall with a
    // gap between them.
    const int mailWidth = Margin + rowWidth - mailLeft;
    const int mailHeight = (KeyHeight - Gap) / 2;
    const int mailTop = Margin + 3 * (KeyHeight + Gap);
    for (int i = 0; i < mailDomains().size(); ++i) {
        QPushButton *b = addKey(mailDomains().at(i), QByteArray("Posta" + QByteArray::number(i + 1)).constData());
        b->setGeometry(mailLeft, mailTop + i * (mailHeight + Gap), mailWidth, mailHeight);
        b->setFont(mailFont);
    }
    // the bottom row: two wide keys, two signs, and "KAPAT" to the end
    const int y = Margin + 4 * (KeyHeight + Gap);
    const struct { const char *caption; const char *name; int width; } last[] = {
        {"SİL", "SIL", 200}, {"BOŞLUK", "BOSLUK", 400}, {"@", "Tus_at", KeyWidth}, {"_", "Tus_alt", KeyWidth}};
    int left = Margin;
    for (const auto &k : last) {
        QPushButton *b = addKey(QString::fromUtf8(k.caption), k.name);
        b->setGeometry(left, y, k.width, KeyHeight);
        b->setFont(keyFont);
        left += k.width + Gap;
    }
    QPushButton *kapat = addKey(QStringLiteral("KAPAT"), "KAPAT");
    // KAPAT takes whatever the fixed-width keys leave. After 200, 400, 78 and 78 plus their gaps,
    // left is 785, so KAPAT is 9 + 991 − 785 = 215 wide.
    kapat->setGeometry(left, y, Margin + rowWidth - left, KeyHeight);
    kapat->setFont(keyFont);

    // The text box sits under the five key rows and spans the row width. Its top is 9 + 5 × 65 =
    // 334 and its height is 396 − 9 − 334 − 9 = 44.
    sEdit1->setGeometry(Margin, Margin + 5 * (KeyHeight + Gap), rowWidth, DesignHeight - Margin - 5 * (KeyHeight + Gap) - Margin);
    QFont typedFont = font();
    typedFont.setPixelSize(22);
    sEdit1->setFont(typedFont);

    // The design size is set before scaling so that the scale starts from it.
    resize(DesignWidth, DesignHeight);
    const QSize s = screenSize(screen);
    screenscale::scale(this, double(s.width()) / ScaleWidth);
    // along the bottom of the screen, as wide as it
    const int height = qMin(s.height(), this->height());
    setGeometry(0, s.height() - height, s.width(), height);
    // the keys keep their scaled places; the strip is centred if the screen is wider than the keys
    const int spare = (s.width() - screenscale::scaled(DesignWidth, double(s.width()) / ScaleWidth)) / 2;
    if (spare > 0) {
        // Only direct children are moved, and they carry their own children with them.
        for (QWidget *w : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            w->move(w->x() + spare, w->y());
    }
    // scaled with the keys, a domain's type can outgrow its narrow key: it shrinks until the whole name shows
    for (const QString &domain : mailDomains()) {
        QPushButton *b = key(domain);
        QFont f = b->font();
        // A font sized in points reports a pixelSize of −1, so in that case the real pixel size is
        // read from QFontInfo.
        int pixels = f.pixelSize() > 0 ? f.pixelSize() : QFontInfo(f).pixelSize();
        // Shrinks the font one pixel at a time until the name fits in the key's width less 8
        // pixels. It stops at 6 pixels even if the name still does not fit.
        while (pixels > 6 && QFontMetrics(f).horizontalAdvance(domain) > b->width() - 8)
            f.setPixelSize(--pixels);
        b->setFont(f);
    }
}

} // namespace sales
