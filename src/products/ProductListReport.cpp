/*
 * Builds the A4 product list design in code: a title band with the shop name, date and time; a
 * header per GrupAdi with the column titles; one row per product; a summary of totals and a framed
 * box; and a page-number footer. Fields are addressed through the dataset names
 * frxDBDatasetAyarlar and frxDBDatasetURUNLER, which prepareProductList binds before preparing.
 * Headings, cells and totals all take their edges from xs, so the columns line up.
 */
#include "ProductListReport.h"

#include "report/DesignBuilder.h"

namespace products {

report::Design productListDesign()
{
    using namespace report;
    const QString shop = QStringLiteral("frxDBDatasetAyarlar");
    const QString p = QStringLiteral("frxDBDatasetURUNLER");
    // f builds a field reference such as <frxDBDatasetURUNLER."UrunAdi">; sumOf wraps any
    // expression in SUM.
    auto f = [&p](const char *field) { return QStringLiteral("<%1.\"%2\">").arg(p, QLatin1String(field)); };
    auto sumOf = [](const QString &e) { return QStringLiteral("SUM(%1)").arg(e); };
    // The printed quantity and both values use the second stock field.
    const QString quantity = f("StoktakiBirimMiktari2");
    // each product's value as its line prints it, so a total is the sum of the figures above it
    const QString purchaseValue = QStringLiteral("ROUND(%1 * %2)").arg(quantity, f("BirimAlisFiyati"));
    const QString saleValue = QStringLiteral("ROUND(%1 * %2)").arg(quantity, f("BirimSatisFiyati"));
    const QColor lightGrey(225, 225, 225);
    // The full row width, equal to the last column edge in xs.
    const double w = 190;

    PageSetup page = PageSetup::a4Portrait(10);
    page.name = QStringLiteral("TumUrunler");
    DesignBuilder b(page);
    b.printer(QStringLiteral("Default"));

    BandBuilder title = b.title(18);
    title.field(0, 0, w, 9, shop, QStringLiteral("magazaAdi")).centre().bold().size(14).colour(Qt::white)
        .fill(Qt::gray).valign(VAlign::Centre).name(QStringLiteral("magazaAdi"));
    title.text(1, 0.5, 40, 4, QStringLiteral("[Date]")).colour(Qt::white).size(8);
    title.text(1, 4.5, 40, 4, QStringLiteral("[Time]")).colour(Qt::white).size(8);
    title.text(0, 10, w, 7, QStringLiteral("STOK/ÜRÜN LİSTESİ")).centre().bold().size(12).fill(lightGrey)
        .valign(VAlign::Centre);

    // columns: S.N, barcode, name, expiry, then the five figures
    const double xs[] = {0, 10, 38, 88, 106, 122, 139, 156, 173, 190};
    // A new header starts whenever GrupAdi changes, which is why the rows come ordered by GrupAdi
    // first.
    BandBuilder group = b.groupHeader(QStringLiteral("[%1.\"GrupAdi\"]").arg(p), 13);
    group.text(0, 1, w, 6, QStringLiteral("Grup Adı : [%1.\"GrupAdi\"]").arg(p)).bold().name(QStringLiteral("grupAdi"));
    // one title over each column, as wide as it
    const char *headings[] = {"S.N",         "Barkod",      "Stok Adı",     "Son Kull. Tar.", "Miktar",
                              "Alış Fiyatı", "Alış Tutarı", "Satış Fiyatı", "Satış Tutarı"};
    const char *headingNames[] = {"baslikSira",       "baslikBarkod",      "baslikUrunAdi",
                                  "baslikSonKullanma", "baslikMiktar",      "baslikAlisFiyati",
                                  "baslikAlisTutari",  "baslikSatisFiyati", "baslikSatisTutari"};
    // Column i spans xs[i] to xs[i+1]; example: the barcode heading runs from 10 to 38, 28 wide.
    for (int i = 0; i < 9; ++i) {
        auto heading = group.text(xs[i], 7, xs[i + 1] - xs[i], 6, QString::fromUtf8(headings[i])).bold().size(7)
                           .fill(lightGrey).valign(VAlign::Centre).frame().name(QString::fromLatin1(headingNames[i]));
        if (i >= 4) // over figures that stand to the right
            heading.right();
    }

    // The cells keep the headings' order; [Line#] numbers the data rows.
    const QString cells[] = {QStringLiteral("[Line#]"),
                             QStringLiteral("[%1]").arg(f("SeriNumarasi")),
                             QStringLiteral("[%1]").arg(f("UrunAdi")),
                             QStringLiteral("[%1]").arg(f("SonKullanmaTarihi")),
                             QStringLiteral("[%1]").arg(quantity),
                             QStringLiteral("[%1]").arg(f("BirimAlisFiyati")),
                             QStringLiteral("[%1]").arg(purchaseValue),
                             QStringLiteral("[%1]").arg(f("BirimSatisFiyati")),
                             QStringLiteral("[%1]").arg(saleValue)};
    const char *names[] = {"sira", "barkod", "urunAdi", "sonKullanma", "miktar",
                           "alisFiyati", "alisTutari", "satisFiyati", "satisTutari"};
    BandBuilder row = b.data(p, 5);
    for (int i = 0; i < 9; ++i) {
        auto cell = row.text(xs[i], 0, xs[i + 1] - xs[i], 5, cells[i]).size(7).frame().valign(VAlign::Centre)
                        .name(QString::fromLatin1(names[i]));
        // Column 3, the expiry date, prints blank for a zero date; column 4, the quantity, stands
        // right; columns 5 to 8 print as money.
        if (i == 3)
            cell.format(QStringLiteral("dd.mm.yyyy")).blankWhenZero();
        else if (i == 4)
            cell.right();
        else if (i >= 5)
            cell.money().right();
    }

    BandBuilder summary = b.summary(26);
    // The label spans xs[3] to xs[5], 88 to 122, just left of the four totals.
    summary.text(xs[3], 1, xs[5] - xs[3], 6, QStringLiteral("GENEL TOPLAM :")).right().bold().size(8)
        .colour(Qt::red);
    // the third figure multiplies the first stock quantity, as it always has
    const QString totals[] = {sumOf(f("BirimAlisFiyati")), sumOf(purchaseValue),
                              sumOf(f("StoktakiBirimMiktari") + QStringLiteral(" * ") + f("BirimSatisFiyati")),
                              sumOf(saleValue)};
    const char *totalNames[] = {"toplamAlisFiyati", "toplamAlisTutari", "toplamSatis1", "toplamSatisTutari"};
    // Total i fills xs[5+i] to xs[6+i], under the price and value columns.
    for (int i = 0; i < 4; ++i)
        summary.text(xs[5 + i], 1, xs[6 + i] - xs[5 + i], 6, QStringLiteral("[%1]").arg(totals[i])).money().right()
            .bold().size(7).colour(Qt::red).name(QString::fromLatin1(totalNames[i]));

    // The box spans 110 to 190; each line splits into a 45-wide label, a 3-wide colon and a
    // 32-wide figure.
    const double bx = 110, bw = 80;
    summary.text(bx, 8, bw, 5, QStringLiteral("OLMASI GEREKEN")).bold().centre().size(8)
        .frame(FrameLeft | FrameTop | FrameRight);
    const QString boxLines[][2] = {
        {QStringLiteral(" TOPLAM CİRO"), QStringLiteral("[%1]").arg(sumOf(saleValue))},
        {QStringLiteral(" TOPLAM KÂR"), QStringLiteral("[%1 - %2]").arg(sumOf(saleValue), sumOf(purchaseValue))},
        {QStringLiteral(" TOPLAM ÜRÜN SAYISI"), QStringLiteral("[Line#]")}};
    const char *boxNames[] = {"toplamCiro", "toplamKar", "toplamUrunSayisi"};
    // Profit is the summed sale values less the summed purchase values, both rounded per line as
    // printed.
    for (int i = 0; i < 3; ++i) {
        // Lines stack 4.5 apart from 13, just below the 5-high heading at 8.
        const double y = 13 + i * 4.5;
        // Only the last line closes the box at the bottom; the label drops the right side and the
        // figure the left, so each line reads as one framed row.
        const int sides = FrameLeft | FrameRight | (i == 2 ? FrameBottom : 0);
        summary.text(bx, y, 45, 4.5, boxLines[i][0]).bold().size(8).colour(Qt::red).frame(sides & ~FrameRight);
        summary.text(bx + 45, y, 3, 4.5, QStringLiteral(":")).bold().size(8).colour(Qt::red)
            .frame(i == 2 ? FrameBottom : 0);
        auto figure = summary.text(bx + 48, y, bw - 48, 4.5, boxLines[i][1]).bold().size(8).colour(Qt::red).right()
                          .frame(sides & ~FrameLeft).name(QString::fromLatin1(boxNames[i]));
        // The product count stays a plain number; the other two print as money.
        if (i < 2)
            figure.money();
    }

    BandBuilder footer = b.pageFooter(8);
    footer.line(0, 1, w, 1);
    footer.text(150, 2, 40, 5, QStringLiteral("[Page#]")).right().size(8).name(QStringLiteral("sayfa"));
    return b.design();
}

} // namespace products
