/*
 * Builds the expense list on an A4 portrait page: a titled plain list with five columns bound to
 * one shared source, then a summary band with a bold right-aligned label and the sum of Miktar.
 */
#include "ExpenseListDesign.h"

#include "report/BandPieces.h"

namespace expenses {

const QString &ExpenseListDesign::source()
{
    // A function-local static, so every call returns the same string, which registerDocuments also
    // uses to bind the expense rows to this design.
    static const QString name = QStringLiteral("frxDBMASRAFGIDERLERI");
    return name;
}

report::Design ExpenseListDesign::builtIn()
{
    using namespace report;
    const QString &src = source();
    PageSetup page = PageSetup::a4Portrait(10);
    page.name = QStringLiteral("frxReportMASRAFGIDERLER");
    DesignBuilder b(page);
    b.printer(QStringLiteral("Varsayılan"));
    // The columns sit edge to edge: 0+21=21, 21+50=71, 71+65=136, 136+34=170, and the money column
    // ends at 170+19=189, inside the list's width of 190.
    addPlainList(b, {QStringLiteral("GİDERLER LİSTESİ"), 190, src,
                     {Column::field(QStringLiteral("GİDER\nTARİH"), src, QStringLiteral("Tarih"), 0, 21),
                      Column::field(QStringLiteral("GİDERİN NE OLDUĞU"), src, QStringLiteral("GiderAdi"), 21, 50),
                      Column::field(QStringLiteral("GİDER NOTU"), src, QStringLiteral("GiderAciklamasi"), 71, 65),
                      Column::field(QStringLiteral("GİDER\nGRUP"), src, QStringLiteral("GrupAdi"), 136, 34),
                      Column::money(QStringLiteral("TUTAR"), src, QStringLiteral("Miktar"), 170, 19)},
                     8, false});
    BandBuilder totals = b.summary(8);
    const Look bold{.size = 8, .bold = true};
    // The sum box spans 150 to 150+39=189, so its right edge lines up with the TUTAR column above
    // it.
    Column sum{.text = bracketed(sumOf(src, "Miktar")), .name = QStringLiteral("ToplamTutar"), .x = 150, .width = 39};
    addTotalsRow(totals, 1, 6, {100, 0, 50, 0, QStringLiteral("TOPLAM TUTAR:"), {.size = 8, .bold = true, .align = HAlign::Right}},
                 {sum}, bold);
    return b.design();
}

} // namespace expenses
