/*
 * Draws Code 128 barcodes by handing the text as UTF-8 to an encoder found in a separately loaded
 * module, then scaling the returned bars into a box. itemBars() reserves room under the bars for
 * the readable text before calling bars().
 */
#include "Code128.h"

#include "TextMetrics.h"

#include "core/BesideProgram.h"

#ifndef DORNIKA_BARCODE_MODULE_BUILT
#define DORNIKA_BARCODE_MODULE_BUILT nullptr
#endif

namespace report {

namespace {

// the barcode module's encoder (Code128Bars.cpp); null when it cannot be loaded
using Encode = bool (*)(const QByteArray &utf8, double &width, QList<QPair<double, double>> &bars);

Encode encoder()
{
    // The static local looks the entry up only on the first call; the result, null included, is
    // kept for every later call.
    static const auto encode = reinterpret_cast<Encode>(
        core::moduleEntry(QStringLiteral("dornika-barcode.so"), DORNIKA_BARCODE_MODULE_BUILT, "dornikaCode128"));
    return encode;
}

} // namespace

QList<QRectF> Code128::bars(const QString &text, const QRectF &box)
{
    QList<QRectF> out;
    double width = 0;
    QList<QPair<double, double>> bars;
    // An empty text returns before the module is looked up.
    if (text.isEmpty() || !encoder() || !encoder()(text.toUtf8(), width, bars))
        return out;
    // The encoder reports bars in its own units, so one scale maps them into the box. For example,
    // a symbol 100 units wide in a 50 mm box gives sx 0.5, and a bar at x 10, 2 wide lands at
    // left+5 mm, 1 mm wide.
    const double sx = box.width() / width;
    for (const auto &[x, barWidth] : bars)
        out.append(QRectF(box.left() + x * sx, box.top(), barWidth * sx, box.height()));
    return out;
}

QList<QRectF> Code128::itemBars(const Item &item, const QString &text)
{
    QRectF box = item.rect;
    // This takes one line of the item's font off the bottom, clamped at zero so a short box cannot
    // get a negative height.
    if (item.showText && !text.isEmpty())
        box.setHeight(qMax(0.0, box.height() - TextMetrics::lineHeightMm(item.font)));
    return bars(text, box);
}

} // namespace report
