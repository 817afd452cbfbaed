/*
 * Converts between colours and the texts the settings store for them, both packed as one 32-bit
 * value with red in the low byte, green next and blue in bits 16 to 23. colourToText writes a
 * table name when the value matches one, else a "$" hexadecimal form. colourFromText accepts those
 * names in any letter case, names of palette roles read from the running application's palette,
 * and "$" hexadecimal or plain decimal numbers.
 */
#include "ColourText.h"

#include <QApplication>
#include <QHash>
#include <QPalette>

namespace sales {

namespace {

QColor fromBgr(quint32 value)
{
    // Red comes from the low byte, green from the next, blue from the third; any top byte is
    // ignored.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

// Maps a lower-case "cl" name to the application palette's current colour for that role, so the
// result follows the active theme; a name not in the map gives nullopt.
std::optional<QColor> systemColour(const QString &name)
{
    static const QHash<QString, QPalette::ColorRole> roles = {
        {QStringLiteral("clbtnface"), QPalette::Button},       {QStringLiteral("clwindow"), QPalette::Base},
        {QStringLiteral("clwindowtext"), QPalette::WindowText}, {QStringLiteral("clhighlight"), QPalette::Highlight},
        {QStringLiteral("clhighlighttext"), QPalette::HighlightedText}, {QStringLiteral("clbtntext"), QPalette::ButtonText},
        {QStringLiteral("clinfobk"), QPalette::ToolTipBase},   {QStringLiteral("clmenu"), QPalette::Window},
    };
    const auto it = roles.constFind(name);
    if (it == roles.constEnd())
        return std::nullopt;
    return QApplication::palette().color(*it);
}

struct NamedColour {
    const char *name;
    quint32 bgr;
};
// the names written, in the order a colour is matched against them
constexpr NamedColour kNamed[] = {
    {"clBlack", 0x000000},  {"clMaroon", 0x000080}, {"clGreen", 0x008000},     {"clOlive", 0x008080},
    {"clNavy", 0x800000},   {"clPurple", 0x800080}, {"clTeal", 0x808000},      {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0}, {"clRed", 0x0000FF},    {"clLime", 0x00FF00},      {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},   {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00},     {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6}, {"clCream", 0xF0FBFF}, {"clMedGray", 0xA4A0A0},
};

} // namespace

QString colourToText(const QColor &colour)
{
    // Packs the channels in the byte order fromBgr reads, dropping alpha: QColor(1, 2, 3) gives
    // 0x030201.
    const quint32 bgr = quint32(colour.red()) | (quint32(colour.green()) << 8) | (quint32(colour.blue()) << 16);
    for (const NamedColour &named : kNamed) {
        if (named.bgr == bgr)
            return QLatin1String(named.name);
    }
    // An unnamed value comes out as eight upper-case digits, so 0x030201 becomes "$00030201".
    return QLatin1Char('$') + QString::number(bgr, 16).toUpper().rightJustified(8, QLatin1Char('0'));
}

std::optional<QColor> colourFromText(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // Keys are lower case so any casing matches; "clltgray" and "cldkgray" share values with
    // "clsilver" and "clgray", so they read back, but colourToText writes the latter names.
    static const QHash<QString, quint32> named = {
        {QStringLiteral("clblack"), 0x000000},   {QStringLiteral("clmaroon"), 0x000080},
        {QStringLiteral("clgreen"), 0x008000},   {QStringLiteral("clolive"), 0x008080},
        {QStringLiteral("clnavy"), 0x800000},    {QStringLiteral("clpurple"), 0x800080},
        {QStringLiteral("clteal"), 0x808000},    {QStringLiteral("clgray"), 0x808080},
        {QStringLiteral("clsilver"), 0xC0C0C0},  {QStringLiteral("clred"), 0x0000FF},
        {QStringLiteral("cllime"), 0x00FF00},    {QStringLiteral("clyellow"), 0x00FFFF},
        {QStringLiteral("clblue"), 0xFF0000},    {QStringLiteral("clfuchsia"), 0xFF00FF},
        {QStringLiteral("claqua"), 0xFFFF00},    {QStringLiteral("clwhite"), 0xFFFFFF},
        {QStringLiteral("clltgray"), 0xC0C0C0},  {QStringLiteral("cldkgray"), 0x808080},
        {QStringLiteral("clmoneygreen"), 0xC0DCC0}, {QStringLiteral("clskyblue"), 0xF0CAA6},
        {QStringLiteral("clcream"), 0xF0FBFF},   {QStringLiteral("clmedgray"), 0xA4A0A0},
    };
    const QString lower = t.toLower();
    if (const auto it = named.constFind(lower); it != named.constEnd())
        return fromBgr(*it);
    // An unknown "cl" name never reaches number parsing: it resolves to a palette role or gives
    // nullopt.
    if (lower.startsWith(QLatin1String("cl")))
        return systemColour(lower);
    bool ok = false;
    // Without "$" the text is read as decimal, so "255" gives red 255 while "FF" fails.
    const qlonglong value = t.startsWith(QLatin1Char('$')) ? t.mid(1).toLongLong(&ok, 16) : t.toLongLong(&ok, 10);
    if (!ok || value < 0 || value > 0xFFFFFFFFLL)
        return std::nullopt;
    // a value with a high byte names a system colour; these have no fixed value
    if ((value >> 24) != 0)
        return std::nullopt;
    return fromBgr(quint32(value));
}

} // namespace sales
