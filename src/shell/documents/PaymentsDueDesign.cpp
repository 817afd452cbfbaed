/*
 * Builds the payments-due list design in code: a title band, column titles repeated in each page
 * header, one detail row per customer, a summary band with the total debt, and a footer with a
 * rule and the page number. Positions are absolute within each band. The six column widths
 * (15+55+35+30+25+30) add up to w, and each column's x is the sum of the widths before it. The
 * summary pieces (150+4+36) span the same width.
 */
#include "PaymentsDueDesign.h"

#include "report/BandPieces.h"

namespace shell {

report::Design paymentsDueDesign()
{
    using namespace report;
    // These source names must match the ones registerDocuments maps to tables.
    const QString shop = QStringLiteral("frxDBDatasetAyarlar");
    const QString customers = QStringLiteral("frxDBDatasetMusteriler");
    const QColor lightGrey(225, 225, 225);
    // The width of every full-width piece; the columns and the summary pieces add up to it.
    const double w = 190;

    PageSetup page = PageSetup::a4Portrait(10);
    page.name = QStringLiteral("odemesigelenMusteri");
    DesignBuilder b(page);
    b.printer(QStringLiteral("Default"));

    // The title's three rows sit at y 0, 9 and 13, with heights 9, 4 and 7, which fill the band of
    // 20.
    addTitleBand(b, 20,
                 {{0, 0, w, 9, fieldText(shop, "magazaAdi"),
                   {.size = 14, .bold = true, .align = HAlign::Centre, .valign = VAlign::Centre}, QStringLiteral("magazaAdi")},
                  {0, 9, 60, 4, QStringLiteral("[Date] [Time]"), {.size = 8}, QStringLiteral("tarih")},
                  {0, 13, w, 7, QStringLiteral("CARİ/MÜŞTERİ LİSTESİ"),
                   {.size = 12, .bold = true, .align = HAlign::Centre, .valign = VAlign::Centre, .fill = lightGrey}}});

    // Every plain column reads its field from the customers source.
    auto column = [&customers](const char *title, const char *field, double x, double width) {
        return Column::field(QString::fromUtf8(title), customers, QLatin1String(field), x, width);
    };
    QList<Column> columns = {column("No", "MusteriNo", 0, 15),
                             column("Cari / Müşteri Adı", "AdiSoyadi", 15, 55),
                             column("Telefon Numarası", "TelefonNumarasi", 70, 35),
                             column("Grubu", "MusteriGrubAdi", 105, 30),
                             column("Tipi", "MusteriTipi", 135, 25),
                             Column::money(QStringLiteral("Güncel Borç"), customers, QStringLiteral("ToplamBorc"), 160, 30)};
    BandBuilder header = b.pageHeader(7);
    // The titles fill the 7-high page header from its top.
    addColumnTitles(header, 0, 7, columns,
                    {.size = 8, .bold = true, .align = HAlign::Left, .valign = VAlign::Centre, .frame = FrameAll, .fill = lightGrey});
    // Each customer gets one framed row 6 high, with cells at the column positions.
    addColumnCells(b, customers, 6, columns, {.size = 8, .valign = VAlign::Centre, .frame = FrameAll});

    // The total is the sum of ToplamBorc over the customers, shown with two decimals.
    addSummaryBand(b, 8,
                   {{0, 1, 150, 6, QStringLiteral("TOPLAM CARİ/MÜŞTERİ GÜNCEL BORÇ"), {.bold = true, .align = HAlign::Right}},
                    {150, 1, 4, 6, QStringLiteral(":"), {.bold = true, .align = HAlign::Centre}},
                    {154, 1, 36, 6, bracketed(sumOf(customers, "ToplamBorc")),
                     {.bold = true, .align = HAlign::Right, .format = QStringLiteral("%2.2n")}, QStringLiteral("toplamBorc")}});

    BandBuilder pageFooter = b.pageFooter(8);
    pageFooter.line(0, 1, w, 1);
    // The right-aligned page number runs from 150 to 190, ending at the right edge of the rule.
    pageFooter.text(150, 2, 40, 5, QStringLiteral("[Page#]")).right().size(8).name(QStringLiteral("sayfa"));
    return b.design();
}

} // namespace shell
