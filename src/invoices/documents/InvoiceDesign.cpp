/*
 * Builds the invoice document's built-in A4 design: a title band with the shop, the customer and
 * the invoice header, a page header of column titles, one data row per working line, a summary of
 * totals and a page number footer. Positions and sizes are in millimetres inside the page's 10 mm
 * margins, so kWidth of 190 is the full usable width. The four source functions give the names the
 * bands bind to, and InvoiceDocuments supplies its rows under the same names, so the design and
 * its data agree.
 */
#include "InvoiceDesign.h"

#include "report/DesignBuilder.h"

#include <QColor>

namespace invoices {

namespace {

// Colour of the shop's and the customer's names.
const QColor kMaroon(128, 0, 0);
constexpr double kWidth = 190; // A4 less 10 mm on each side
// Size of most texts; the date, time and page number use 11.
constexpr double kText = 13;   // the design's type, in pixels

// "Caption : value" rows; each row 4.5 mm high
void captionedRows(report::BandBuilder &band, double x, double y, double captionWidth, double valueWidth,
                   const QString &source, std::initializer_list<std::pair<const char *, const char *>> rows)
{
    // Each row has a bold caption at x, a bold colon in 3 mm, then the field; for example, x 0
    // with a caption width of 30 puts the colon at 30 and a value 67 wide at 33, ending at 100.
    for (const auto &[caption, column] : rows) {
        band.text(x, y, captionWidth, 4.5, QString::fromUtf8(caption)).pixels(kText).bold();
        band.text(x + captionWidth, y, 3, 4.5, QStringLiteral(":")).pixels(kText).bold();
        band.field(x + captionWidth + 3, y, valueWidth, 4.5, source, QLatin1String(column))
            .name(QLatin1String(column))
            .pixels(kText);
        y += 4.5;
    }
}

// One column of the line table: its title, its field, and its x and width in millimetres; money
// columns are right-aligned and printed as money.
struct Column {
    const char *title;
    const char *field;
    double x, width;
    bool money;
};

// the columns of the lines, left to right; a gap after the price, which
// stands to the right, before the unit, which stands to the left
const Column kColumns[] = {
    {"Barkod", "Barkod", 0, 28, false},  {"Ürün Adı", "UrunAdi", 28, 62, false}, {"Miktar", "Miktar", 90, 14, false},
    {"Fiyat", "fiyat", 104, 20, true},   {"Birim", "Birim", 127, 13, false},     {"KDV", "KDV", 140, 10, false},
    {"İsk", "iskonto1", 150, 10, false}, {"İsk 2", "iskonto2", 160, 10, false},  {"Tutar", "tutar", 170, 20, true},
};

} // namespace

const QString &InvoiceDesign::shopSource()
{
    // Built once on first call and returned by reference, so every caller shares one string.
    static const QString name = QStringLiteral("frxDBDatasetAyarlar");
    return name;
}

const QString &InvoiceDesign::printCopySource()
{
    static const QString name = QStringLiteral("frxDBDatasetgecicifaturahizli");
    return name;
}

const QString &InvoiceDesign::customerSource()
{
    static const QString name = QStringLiteral("frxDBDatasetMusteriler");
    return name;
}

const QString &InvoiceDesign::linesSource()
{
    static const QString name = QStringLiteral("frxDBGeciciFatura");
    return name;
}

report::Design InvoiceDesign::builtIn()
{
    report::PageSetup page = report::PageSetup::a4Portrait(10);
    page.name = QStringLiteral("AnlikFatura");
    report::DesignBuilder b(page);
    // The design names the printer "Default".
    b.printer(QStringLiteral("Default"));
    const QString &shop = shopSource();
    const QString &copy = printCopySource();
    const QString &customer = customerSource();
    const QString &lines = linesSource();

    // The title band is 76 high; its lowest row, the invoice date, ends at 66.5 + 4.5 = 71.
    report::BandBuilder title = b.title(76);
    title.text(145, 0, 45, 4, QStringLiteral("[Date]")).name(QStringLiteral("Tarih")).pixels(11).right();
    title.text(145, 4, 45, 4, QStringLiteral("[Time]")).name(QStringLiteral("Saat")).pixels(11).right();
    // the shop
    title.field(0, 0, 100, 10, shop, "magazaAdi").name(QStringLiteral("magazaAdi")).pixels(29).bold().colour(kMaroon).centre();
    title.field(0, 10, 100, 5, shop, "magazaAdresi").name(QStringLiteral("magazaAdresi")).pixels(kText).centre().grow();
    // Six shop rows from y 16 end at 16 + 6 × 4.5 = 43, above the customer's name at 46.
    captionedRows(title, 0, 16, 30, 67, shop,
                  {{"Vergi No", "VergiNo"}, {"Vergi Dairesi", "VergiDairesi"}, {"Ticaret Sicil No", "TicaretSicilNo"},
                   {"Telefon  ", "magazaNumarasi"}, {"E-Posta ", "EpostaAdresi"}, {"Web Sitesi ", "InternetAdresi"}});
    // the customer
    title.field(0, 46, 100, 6, customer, "AdiSoyadi").name(QStringLiteral("AdiSoyadi")).pixels(16).bold().colour(kMaroon);
    title.field(0, 52, 100, 5, customer, "FaturaAdresi").name(QStringLiteral("FaturaAdresi")).pixels(kText);
    // Three customer rows from 57.5 end at 71.
    captionedRows(title, 0, 57.5, 20, 77, customer,
                  {{"Vergi No", "VergiNo"}, {"Telefon  ", "TelefonNumarasi"}, {"E-Posta", "mail"}});
    // the invoice
    captionedRows(title, 110, 57.5, 25, 55, copy, {{"Fatura No     ", "belgeNo"}, {"Fatura Tipi ", "FaturaTipi"}});
    title.text(110, 66.5, 25, 4.5, QStringLiteral("Fatura Tarihi ")).pixels(kText).bold();
    title.text(135, 66.5, 3, 4.5, QStringLiteral(":")).pixels(kText).bold();
    title.field(138, 66.5, 20, 4.5, copy, "Belgetarihi").name(QStringLiteral("Belgetarihi")).pixels(kText).format(QStringLiteral("dd.mm.yyyy"));
    title.text(158, 66.5, 3, 4.5, QStringLiteral("-")).pixels(kText);
    title.field(161, 66.5, 20, 4.5, copy, "BelgeSaat").name(QStringLiteral("BelgeSaat")).pixels(kText).format(QStringLiteral("hh:nn:ss"));

    report::BandBuilder header = b.pageHeader(7);
    for (const Column &c : kColumns) {
        // Money titles are right-aligned like their cells below.
        auto title = header.text(c.x, 0, c.width, 6, QString::fromUtf8(c.title));
        title.pixels(kText).bold();
        if (c.money)
            title.right();
    }
    header.line(0, 6.5, kWidth, 6.5);

    // One 5.5 mm row per record of the working lines.
    report::BandBuilder row = b.data(lines, 5.5);
    for (const Column &c : kColumns) {
        auto cell = row.field(c.x, 0, c.width, 5.5, lines, QLatin1String(c.field));
        cell.name(QLatin1String(c.field)).pixels(kText);
        if (c.money)
            cell.money().right();
    }

    // The summary is 26 high: a rule at 1, then four figures from y 2 in steps of 6, the last
    // ending at 20 + 5.5 = 25.5.
    report::BandBuilder totals = b.summary(26);
    totals.line(0, 1, kWidth, 1);
    const std::pair<const char *, const char *> figures[] = {
        {"Ara Toplam :", "AraToplam"}, {"İskonto :", "iskonto"}, {"KDV :", "KDV"}, {"Genel Toplam :", "GenelToplam"}};
    double y = 2;
    for (const auto &[caption, column] : figures) {
        totals.text(110, y, 45, 5.5, QString::fromUtf8(caption)).pixels(kText).bold().right();
        // The totals are read from the print copy, not summed from the lines.
        totals.field(155, y, 35, 5.5, copy, column).name(QLatin1String(column)).pixels(kText).bold().money().right();
        y += 6;
    }

    b.pageFooter(6).text(0, 0, kWidth, 5, QStringLiteral("[Page#]")).name(QStringLiteral("Sayfa")).pixels(11).right();
    return b.design();
}

} // namespace invoices
