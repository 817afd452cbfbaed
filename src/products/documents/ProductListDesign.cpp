/*
 * Builds the A4 portrait product list in code with DesignBuilder. It has a title band with the
 * shop name, date and time, and a group header with the group's name and the column titles. Below
 * that come a detail row of nine columns per product and a summary band with column totals and a
 * boxed set of overall figures. A page footer carries the page number. Every cell and total is a
 * report expression built from field references of the product source, so the report engine
 * computes the values when it prints.
 */
#include "ProductListDesign.h"

#include "report/BandPieces.h"

namespace products {

const QString &productListSource()
{
    static const QString name = QStringLiteral("frxDBDatasetURUNLER");
    return name;
}

report::Design productListDesign()
{
    using namespace report;
    const QString shop = QStringLiteral("frxDBDatasetAyarlar");
    const QString &p = productListSource();
    // For example, f("UrunAdi") gives <frxDBDatasetURUNLER."UrunAdi">.
    auto f = [&p](const char *field) { return QStringLiteral("<%1.\"%2\">").arg(p, QLatin1String(field)); };
    auto sumOf = [](const QString &e) { return QStringLiteral("SUM(%1)").arg(e); };
    // Each line's quantity and both line values use StoktakiBirimMiktari2.
    const QString quantity = f("StoktakiBirimMiktari2");
    // each product's value as its line prints it, so a total is the sum of the figures above it
    const QString purchaseValue = QStringLiteral("ROUND(%1 * %2)").arg(quantity, f("BirimAlisFiyati"));
    const QString saleValue = QStringLiteral("ROUND(%1 * %2)").arg(quantity, f("BirimSatisFiyati"));
    const QColor lightGrey(225, 225, 225);
    // This is the width the full-width pieces span. The last column ends at 173 + 17 = 190.
    const double w = 190;

    PageSetup page = PageSetup::a4Portrait(10);
    page.name = QStringLiteral("TumUrunler");
    DesignBuilder b(page);
    b.printer(QStringLiteral("Default"));

    const Look onGrey{.size = 8, .colour = Qt::white};
    addTitleBand(b, 18,
                 {{0, 0, w, 9, fieldText(shop, "magazaAdi"),
                   {.size = 14, .bold = true, .colour = Qt::white, .align = HAlign::Centre, .valign = VAlign::Centre, .fill = Qt::gray},
                   QStringLiteral("magazaAdi")},
                  {1, 0.5, 40, 4, QStringLiteral("[Date]"), onGrey},
                  {1, 4.5, 40, 4, QStringLiteral("[Time]"), onGrey},
                  {0, 10, w, 7, QStringLiteral("STOK/ÜRÜN LİSTESİ"),
                   {.size = 12, .bold = true, .align = HAlign::Centre, .valign = VAlign::Centre, .fill = lightGrey}}});

    // S.N, barcode, name, expiry, then the five figures, which stand to the right
    struct Spec {
        const char *title, *titleName, *name;
        QString text;
        double x, width;
    };
    // The columns tile without gaps: each x is the previous x plus its width, for example 10 + 28
    // = 38.
    const Spec specs[] = {
        {"S.N", "baslikSira", "sira", QStringLiteral("[Line#]"), 0, 10},
        {"Barkod", "baslikBarkod", "barkod", bracketed(f("SeriNumarasi")), 10, 28},
        {"Stok Adı", "baslikUrunAdi", "urunAdi", bracketed(f("UrunAdi")), 38, 50},
        {"Son Kull. Tar.", "baslikSonKullanma", "sonKullanma", bracketed(f("SonKullanmaTarihi")), 88, 18},
        {"Miktar", "baslikMiktar", "miktar", bracketed(quantity), 106, 16},
        {"Alış Fiyatı", "baslikAlisFiyati", "alisFiyati", bracketed(f("BirimAlisFiyati")), 122, 17},
        {"Alış Tutarı", "baslikAlisTutari", "alisTutari", bracketed(purchaseValue), 139, 17},
        {"Satış Fiyatı", "baslikSatisFiyati", "satisFiyati", bracketed(f("BirimSatisFiyati")), 156, 17},
        {"Satış Tutarı", "baslikSatisTutari", "satisTutari", bracketed(saleValue), 173, 17},
    };
    QList<Column> columns;
    for (const Spec &s : specs) {
        Column c{.title = QString::fromUtf8(s.title), .text = s.text, .name = QLatin1String(s.name), .x = s.x, .width = s.width};
        c.titleName = QLatin1String(s.titleName);
        // columns.size() is the index of the column being built. Index 3, the expiry date, gets a
        // date format and prints blank for zero. Index 4 onwards is right-aligned, and index 5
        // onwards, the four money columns, gets a two-decimal number format.
        if (columns.size() == 3) {
            c.format = QStringLiteral("dd.mm.yyyy");
            c.blankWhenZero = true;
        } else if (columns.size() >= 4) {
            c.align = HAlign::Right;
            if (columns.size() >= 5)
                c.format = QStringLiteral("%2.2n");
        }
        columns.append(c);
    }

    // The header repeats when GrupAdi changes. The group name takes y 1 to 7 and the column titles
    // y 7 to 13, which fills the band's height of 13.
    BandBuilder group = b.groupHeader(QStringLiteral("[%1.\"GrupAdi\"]").arg(p), 13);
    group.text(0, 1, w, 6, QStringLiteral("Grup Adı : [%1.\"GrupAdi\"]").arg(p)).bold().name(QStringLiteral("grupAdi"));
    addColumnTitles(group, 7, 6, columns, {.size = 7, .bold = true, .valign = VAlign::Centre, .frame = FrameAll, .fill = lightGrey});
    addColumnCells(b, p, 5, columns, {.size = 7, .valign = VAlign::Centre, .frame = FrameAll});

    BandBuilder summary = b.summary(26);
    const Look red{.size = 7, .bold = true, .colour = Qt::red};
    // the third figure multiplies the first stock quantity, as it always has
    const QString totals[] = {sumOf(f("BirimAlisFiyati")), sumOf(purchaseValue),
                              sumOf(f("StoktakiBirimMiktari") + QStringLiteral(" * ") + f("BirimSatisFiyati")),
                              sumOf(saleValue)};
    const char *totalNames[] = {"toplamAlisFiyati", "toplamAlisTutari", "toplamSatis1", "toplamSatisTutari"};
    QList<Column> sums;
    // Each total is placed under columns 5 to 8, so it stands under its own column: purchase
    // price, purchase value, sale price and sale value.
    for (int i = 0; i < 4; ++i)
        sums.append({.text = bracketed(totals[i]), .name = QLatin1String(totalNames[i]), .x = columns[5 + i].x,
                     .width = columns[5 + i].width});
    // The "GENEL TOPLAM :" label runs from the expiry column to the purchase price column: x 88,
    // width 122 - 88 = 34.
    addTotalsRow(summary, 1, 6,
                 {columns[3].x, 0, columns[5].x - columns[3].x, 0, QStringLiteral("GENEL TOPLAM :"),
                  {.size = 8, .bold = true, .colour = Qt::red, .align = HAlign::Right}},
                 sums, red);

    // The box ends at 110 + 80 = 190, the right edge. Its heading takes y 8 to 13, and its three
    // lines start at y 13, 17.5 and 22.
    const double bx = 110, bw = 80;
    summary.text(bx, 8, bw, 5, QStringLiteral("OLMASI GEREKEN")).bold().centre().size(8)
        .frame(FrameLeft | FrameTop | FrameRight);
    const QString boxLines[][2] = {
        {QStringLiteral(" TOPLAM CİRO"), bracketed(sumOf(saleValue))},
        {QStringLiteral(" TOPLAM KÂR"), QStringLiteral("[%1 - %2]").arg(sumOf(saleValue), sumOf(purchaseValue))},
        {QStringLiteral(" TOPLAM ÜRÜN SAYISI"), QStringLiteral("[Line#]")}};
    const char *boxNames[] = {"toplamCiro", "toplamKar", "toplamUrunSayisi"};
    for (int i = 0; i < 3; ++i) {
        const double y = 13 + i * 4.5;
        // Each line is split into a label, a colon and a figure. The label carries the box's left
        // edge and the figure its right edge, and only the last line gets a bottom edge, which
        // closes the box.
        const int sides = FrameLeft | FrameRight | (i == 2 ? FrameBottom : 0);
        summary.text(bx, y, 45, 4.5, boxLines[i][0]).bold().size(8).colour(Qt::red).frame(sides & ~FrameRight);
        summary.text(bx + 45, y, 3, 4.5, QStringLiteral(":")).bold().size(8).colour(Qt::red)
            .frame(i == 2 ? FrameBottom : 0);
        auto figure = summary.text(bx + 48, y, bw - 48, 4.5, boxLines[i][1]).bold().size(8).colour(Qt::red).right()
                          .frame(sides & ~FrameLeft).name(QString::fromLatin1(boxNames[i]));
        // Only the revenue and the profit take the money format. The third line prints [Line#].
        if (i < 2)
            figure.money();
    }

    BandBuilder footer = b.pageFooter(8);
    // A rule runs across the full width, with the page number right-aligned to end at 190.
    footer.line(0, 1, w, 1);
    footer.text(150, 2, 40, 5, QStringLiteral("[Page#]")).right().size(8).name(QStringLiteral("sayfa"));
    return b.design();
}

} // namespace products
