#include "Code128.h"

#include "TextMetrics.h"

#include <zint.h>

#include <memory>

namespace report {

QList<QRectF> Code128::bars(const QString &text, const QRectF &box)
{
    QList<QRectF> out;
    if (text.isEmpty())
        return out;
    std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> symbol(ZBarcode_Create(), &ZBarcode_Delete);
    if (!symbol)
        return out;
    symbol->symbology = BARCODE_CODE128;
    symbol->input_mode = UNICODE_MODE;
    symbol->show_hrt = 0;   // the report draws the readable text in its own font
    const QByteArray utf8 = text.toUtf8();
    const int status = ZBarcode_Encode_and_Buffer_Vector(
        symbol.get(), reinterpret_cast<const unsigned char *>(utf8.constData()), int(utf8.size()), 0);
    if (status >= ZINT_ERROR || !symbol->vector || symbol->vector->width <= 0)
        return out;
    const double sx = box.width() / symbol->vector->width;
    for (const zint_vector_rect *r = symbol->vector->rectangles; r; r = r->next) {
        if (r->colour > 0 && r->colour != 7)
            continue;   // only foreground (black) rectangles are bars
        out.append(QRectF(box.left() + r->x * sx, box.top(), r->width * sx, box.height()));
    }
    return out;
}

QList<QRectF> Code128::itemBars(const Item &item, const QString &text)
{
    QRectF box = item.rect;
    if (item.showText && !text.isEmpty())
        box.setHeight(qMax(0.0, box.height() - TextMetrics::lineHeightMm(item.font)));
    return bars(text, box);
}

} // namespace report
