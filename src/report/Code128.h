#pragma once

#include "Design.h"

#include <QList>
#include <QRectF>
#include <QString>

namespace report {

// Code 128 bars of a text, as libzint lays them out, stretched over a box.
// The encoding is a module beside the program, loaded at the first barcode;
// without it no bars are drawn.
class Code128
{
public:
    // The bars filling box (same units as box); empty when the text cannot be
    // encoded (empty, or characters outside Latin-1).
    static QList<QRectF> bars(const QString &text, const QRectF &box);
    // The bars of a barcode item showing text, in the item's box less the
    // line its readable text takes under them.
    static QList<QRectF> itemBars(const Item &item, const QString &text);
};

} // namespace report
