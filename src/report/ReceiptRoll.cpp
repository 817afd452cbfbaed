/*
 * Builds the parts of an 80 mm receipt through DesignBuilder and BandBuilder: the roll page, a
 * title band with shop, person, date, time and sale number, a page-header row of column titles
 * with one data row per line, stacked total rows and a signature. The total helpers take a top y
 * inside a band and return the next free y, so callers can chain rows in one band.
 */
#include "ReceiptRoll.h"

#include "DesignBuilder.h"

namespace report {

namespace {

// The label takes the left 30 and the value the rest of width; both are 11 points and bold, and
// the value is right-aligned as money.
void boldTotal(BandBuilder &band, double y, double width, const QString &text)
{
    band.text(0, y, 30, 6, QStringLiteral("Toplam :")).size(11).bold();
    band.text(30, y, width - 30, 6, text).name(QStringLiteral("Toplam")).size(11).bold().money().right();
}

} // namespace

PageSetup receiptPage(const QString &name)
{
    // kRollWidth (73.5) assumes 6.5 of the 80 goes to the side margins, so these margins and that
    // constant must change together.
    PageSetup page = PageSetup::roll(80, {1.5, 5, 5, 5});
    page.name = name;
    return page;
}

void addReceiptHead(DesignBuilder &b, const QString &shop, const QString &lines, const ReceiptHead &head)
{
    // PrinterChoice::resolve turns "Default" into the system's default printer when the report
    // prints.
    b.printer(QStringLiteral("Default"));
    // The title band is 21 high: rows at 0, 6, 11.5 and 16, and the last row, 4.5 high, ends at
    // 20.5.
    BandBuilder title = b.title(21);
    // Both the shop name and the person are fields of the shop source, not fixed text.
    title.field(0, 0, kRollWidth, 6, shop, QStringLiteral("magazaAdi")).name(QStringLiteral("magazaAdi")).size(12).bold().centre();
    title.field(0, 6, kRollWidth, 4.5, shop, QStringLiteral("kisiAdi")).name(QStringLiteral("kisiAdi")).size(kRollPoints).align(head.person);
    // Date takes the left 40 and time the remaining 33.5, right-aligned, on the same row.
    title.text(0, 11.5, 40, 4.5, head.date).name(QStringLiteral("Tarih")).size(kRollPoints).format(head.dateFormat);
    title.text(40, 11.5, kRollWidth - 40, 4.5, head.time).name(QStringLiteral("Saat")).size(kRollPoints).format(head.timeFormat).right();
    // The fixed label and the lines source's SatisNo value make a single text object.
    title.text(0, 16, kRollWidth, 4.5, QStringLiteral("Fiş No : ") + fieldText(lines, "SatisNo"))
        .name(QStringLiteral("FisNo"))
        .size(kRollPoints)
        .bold();
    // The head always brings the line table with it, in the page header and data bands.
    addReceiptLineTable(b, lines);
}

void addRollSignature(BandBuilder &band, double y, double width, const QString &program, const QString &slogan)
{
    band.line(0, y, width, y);
    band.text(0, y + 1, width, 4, program).size(7).bold().centre();
    band.text(0, y + 5, width, 4, slogan).size(7).centre();
}

void addReceiptLineTable(DesignBuilder &b, const QString &lines)
{
    // Column edges are name 0–31, quantity 31–43, price 43–57 and amount 57–73.5. Each width is
    // the difference of two edges, so moving an edge resizes both neighbours.
    const double col[] = {0, 31, 43, 57, kRollWidth}; // name, quantity, price, amount
    BandBuilder header = b.pageHeader(6);
    header.text(col[0], 0, col[1], 5, QStringLiteral("Ürün Adı")).size(kRollPoints).bold();
    header.text(col[1], 0, col[2] - col[1], 5, QStringLiteral("Miktar")).size(kRollPoints).bold().centre();
    header.text(col[2], 0, col[3] - col[2], 5, QStringLiteral("Fiyat")).size(kRollPoints).bold().right();
    header.text(col[3], 0, col[4] - col[3], 5, QStringLiteral("Tutar")).size(kRollPoints).bold().right();
    // The rule at 5.5 sits below the 5-high titles and inside the 6-high band.
    header.line(0, 5.5, kRollWidth, 5.5);

    // One 4.5-high row for each row of the lines source.
    BandBuilder row = b.data(lines, 4.5);
    // Only the name may grow, so a long product name can make its row taller while the other
    // columns keep their height.
    row.field(col[0], 0, col[1], 4.5, lines, QStringLiteral("UrunAdi")).name(QStringLiteral("UrunAdi")).size(kRollPoints).grow();
    row.field(col[1], 0, col[2] - col[1], 4.5, lines, QStringLiteral("BirimAdedi"))
        .name(QStringLiteral("BirimAdedi"))
        .size(kRollPoints)
        .centre();
    row.field(col[2], 0, col[3] - col[2], 4.5, lines, QStringLiteral("BirimSatisFiyati"))
        .name(QStringLiteral("BirimSatisFiyati"))
        .size(kRollPoints)
        .money()
        .right();
    row.field(col[3], 0, col[4] - col[3], 4.5, lines, QStringLiteral("UrunSatisTutari"))
        .name(QStringLiteral("UrunSatisTutari"))
        .size(kRollPoints)
        .money()
        .right();
}

double addChargedTotal(BandBuilder &band, double y, double width, const QString &linesSum,
                       const QString &discountSource, QAnyStringView discountField, const QString &suffix)
{
    // Converted once because the field name is used both by the discount object and inside the
    // total's expression.
    const QString discount = discountField.toString();
    band.text(0, y, 30, 4.5, QStringLiteral("Ara Toplam :")).size(kRollPoints);
    band.text(30, y, width - 30, 4.5, QStringLiteral("[%1]").arg(linesSum))
        .name(QStringLiteral("AraToplam"))
        .size(kRollPoints)
        .money()
        .right();
    band.text(0, y + 4.5, 30, 4.5, QStringLiteral("İndirim :")).size(kRollPoints);
    band.field(30, y + 4.5, width - 30, 4.5, discountSource, discount)
        .name(QStringLiteral("Indirim"))
        .size(kRollPoints)
        .money()
        .right();
    // The total is one bracketed expression. With linesSum "S", source "Ayar" and field "Ind", it
    // reads [S - <Ayar."Ind">] followed by suffix.
    boldTotal(band, y + 9, width, QStringLiteral("[%1 - <%2.\"%3\">]%4").arg(linesSum, discountSource, discount, suffix));
    // 4.5 for the subtotal, 4.5 for the discount, then the 6-high total and a 0.5 gap: y + 15.5.
    return y + 15.5;
}

double addLinesTotal(BandBuilder &band, double y, double width, const QString &linesSum, const QString &suffix)
{
    boldTotal(band, y, width, QStringLiteral("[%1]%2").arg(linesSum, suffix));
    // The 6-high total row plus a 0.5 gap.
    return y + 6.5;
}

} // namespace report
