#pragma once

#include "core/Money.h"

#include <QByteArray>
#include <QString>

namespace db {
class Connection;
}

namespace products {

// "TERAZI.TXT", the scale product file: one line per weighed product (group
// 8), in key order, for the scale's own loading tools. Each line is the
// barcode, ten blanks, then 32 columns holding the name and the price in
// kuruş right-aligned, with CR LF; the text is in code page 1254.
class ScaleFile
{
public:
    static QString fileName() { return QStringLiteral("TERAZI.TXT"); }

    // The price in kuruş: 3,50 gives "350" (rounded half away from zero).
    static QByteArray priceText(Money price);
    // A line with its CR LF. A name too long for the 32 columns is cut so that
    // one blank still stands before the price.
    static QByteArray line(const QString &barcode, const QString &name, Money price);
    // Code page 1254 from our own table: "?" for a character it lacks, a blank
    // for a control character.
    static QByteArray toCodePage1254(const QString &text);

    // Writes the file into folder, replacing one that is there, whole or not
    // at all. False, writing nothing, when no product is in the weighed
    // group; Error when the file cannot be written.
    static bool write(db::Connection &connection, const QString &folder);
    static QString successMessage(const QString &folder);
};

} // namespace products
