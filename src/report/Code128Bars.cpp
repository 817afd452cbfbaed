// The encoding side of report::Code128, built as a module of its own that the
// program loads at the first barcode it lays out: the barcode library is then
// no part of the program's start.
#include <QByteArray>
#include <QList>
#include <QPair>

#include <zint.h>

#include <memory>

// The Code 128 bars of a UTF-8 text as (x, width) in the symbol's units, its
// whole width in width; false when the text cannot be encoded.
extern "C" Q_DECL_EXPORT bool dornikaCode128(const QByteArray &utf8, double &width, QList<QPair<double, double>> &bars)
{
    std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> symbol(ZBarcode_Create(), &ZBarcode_Delete);
    if (!symbol)
        return false;
    symbol->symbology = BARCODE_CODE128;
    symbol->input_mode = UNICODE_MODE;
    symbol->show_hrt = 0;   // the report draws the readable text in its own font
    const int status = ZBarcode_Encode_and_Buffer_Vector(
        symbol.get(), reinterpret_cast<const unsigned char *>(utf8.constData()), int(utf8.size()), 0);
    if (status >= ZINT_ERROR || !symbol->vector || symbol->vector->width <= 0)
        return false;
    width = symbol->vector->width;
    for (const zint_vector_rect *r = symbol->vector->rectangles; r; r = r->next) {
        if (r->colour > 0 && r->colour != 7)
            continue;   // only foreground (black) rectangles are bars
        bars.append({r->x, r->width});
    }
    return true;
}
