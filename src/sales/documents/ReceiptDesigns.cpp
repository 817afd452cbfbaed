/*
 * Builds the four built-in receipt designs for the 80 mm roll from two builders, saleReceipt and
 * returnSlip, each taking a flag for its discounted form. The designs refer to data only through
 * the source names the four accessors return, so rows must be registered under exactly those
 * texts. Each name is a function-local static, built once and returned by reference. The sale
 * receipt combines a shared head, a summary band of totals and payment fields, and a signature
 * footer. The return slip lays out its own title, column header, line band, totals and footer on a
 * roll page with 5 mm margins.
 */
#include "ReceiptDesigns.h"

#include "report/DesignBuilder.h"
#include "report/ReceiptRoll.h"

namespace sales {

namespace {

// The sale receipt takes its width and font size from the shared roll constants; the return slip
// uses its own pair below.
constexpr double Width = report::kRollWidth;
constexpr double Points = report::kRollPoints;
// the return receipt keeps wider margins
constexpr double ReturnWidth = 70; // 80 mm less the margins
constexpr double ReturnPoints = 8;

// Both designs pass these two texts to addRollSignature, so both footers print the same signature.
QString programName() { return QStringLiteral("DORNIKA Satış Programı"); }
QString slogan() { return QStringLiteral("Bilgi fişidir, mali değeri yoktur."); }

} // namespace

// The name is a static local, so a caller may keep the returned reference for the program's life.
const QString &ReceiptDesigns::linesSource()
{
    static const QString name = QStringLiteral("frxDBDatasetGeciciSatilanUrunler");
    return name;
}

const QString &ReceiptDesigns::paymentSource()
{
    static const QString name = QStringLiteral("frxDBDatasetgecicisatishareketleri");
    return name;
}

const QString &ReceiptDesigns::shopSource()
{
    static const QString name = QStringLiteral("frxDBDatasetAyarlar");
    return name;
}

const QString &ReceiptDesigns::returnSource()
{
    static const QString name = QStringLiteral("frxDBDatasetIade");
    return name;
}

// The plain receipt and return receipt are the ones SaleDocuments registers as built-in designs;
// the discounted forms are only reachable through these functions.
report::Design ReceiptDesigns::receipt() { return saleReceipt(false); }
report::Design ReceiptDesigns::discountedReceipt() { return saleReceipt(true); }
report::Design ReceiptDesigns::returnReceipt() { return returnSlip(false); }
report::Design ReceiptDesigns::discountedReturnReceipt() { return returnSlip(true); }

report::Design ReceiptDesigns::saleReceipt(bool discounted)
{
    report::DesignBuilder b(report::receiptPage(QStringLiteral("Fisim")));
    const QString &lines = linesSource();
    const QString &pay = paymentSource();
    const QString &shop = shopSource();
    report::addReceiptHead(b, shop, lines, {QStringLiteral("Tarih : [Date]"), QStringLiteral("Saat : [Time]")});

    // The totals between two rules, then the shop's address and notes. A
    // discount given, the total is what was charged, under the lines' sum and
    // the discount; otherwise the lines' sum, the discount row below it.
    const double more = discounted ? 4.5 : 0;
    // linesSum is the expression the total helpers print. It is built by sumOf from the
    // UrunSatisTutari column of the lines source, not read from a stored total.
    const QString linesSum = report::sumOf(lines, "UrunSatisTutari");
    // With a discount, more adds one 4.5 mm row: the band is 51.5 mm instead of 47, and the
    // closing rule and shop fields move down by the same amount.
    report::BandBuilder totals = b.summary(47 + more);
    totals.line(0, 1, Width, 1);
    // Both helpers draw from y 2 and return the y below what they drew, which is where the caption
    // rows start.
    double y = discounted ? report::addChargedTotal(totals, 2, Width, linesSum, pay, "indirim", QStringLiteral(" TL"))
                          : report::addLinesTotal(totals, 2, Width, linesSum, QStringLiteral(" TL"));
    // Each row pairs a caption with a column of the payment source. Money marks the values
    // formatted as amounts, and name gives the field's object name in the design.
    const struct { const char *caption, *name, *column; bool money; } rows[] = {
        {"Kasiyer :", "Kasiyer", "KullaniciTuru", false}, {"Ödeme :", "Odeme", "HareketTipi", false},
        {"İndirim :", "Indirim", "indirim", true},        {"AlınanPara :", "AlinanPara", "alinanPara", true},
        {"ParaÜstü :", "ParaUstu", "paraUstu", true}};
    for (const auto &r : rows) {
        // The discounted block already shows the discount, so this row is dropped and the
        // remaining four rows move up by 4.5 mm.
        if (discounted && QLatin1String(r.column) == QLatin1String("indirim"))
            continue; // told above
        // The caption takes the left 30 mm; the value fills the rest of the width, right-aligned.
        totals.text(0, y, 30, 4.5, QString::fromUtf8(r.caption)).size(Points);
        auto value = totals.field(30, y, Width - 30, 4.5, pay, QLatin1String(r.column));
        value.name(QLatin1String(r.name)).size(Points).right();
        if (r.money)
            value.money();
        y += 4.5;
    }
    // The rule sits at a fixed height, not at y. If a row is added, or a total helper grows, this
    // rule and the three fields below must move with it.
    totals.line(0, 32 + more, Width, 32 + more);
    totals.field(0, 33 + more, Width, 4.5, shop, QStringLiteral("magazaAdresi"))
        .name(QStringLiteral("magazaAdresi"))
        .size(Points)
        .centre();
    totals.field(0, 37.5 + more, Width, 4.5, shop, QStringLiteral("InternetAdresi"))
        .name(QStringLiteral("InternetAdresi"))
        .size(Points)
        .centre();
    // notlar is the last field of the band and may grow, so extra lines of notes push nothing
    // over.
    totals.field(0, 42 + more, Width, 4.5, shop, QStringLiteral("notlar"))
        .name(QStringLiteral("notlar"))
        .size(Points)
        .centre()
        .grow();

    report::BandBuilder footer = b.pageFooter(11);
    report::addRollSignature(footer, 1, Width, programName(), slogan());
    return b.design();
}

report::Design ReceiptDesigns::returnSlip(bool discounted)
{
    // The return slip builds its own page rather than receiptPage: an 80 mm roll with 5 mm margins
    // on each side leaves the 70 mm of ReturnWidth.
    report::PageSetup page = report::PageSetup::roll(80, {5, 5, 5, 5});
    page.name = QStringLiteral("iade");
    report::DesignBuilder b(page);
    b.printer(QStringLiteral("Default"));
    const QString &lines = linesSource();
    const QString &shop = shopSource();

    // The 33 mm band holds six rows; the last starts at 28.5 and ends at 28.5 + 4.5 = 33.
    report::BandBuilder title = b.title(33);
    title.text(0, 0, ReturnWidth, 4.5, QStringLiteral("[Date] [Time]")).name(QStringLiteral("Tarih")).size(ReturnPoints);
    title.text(0, 5, ReturnWidth, 7, QStringLiteral("İADE FİŞİ")).name(QStringLiteral("Baslik")).size(14).bold().centre();
    title.field(0, 12, ReturnWidth, 7, shop, QStringLiteral("magazaAdi")).name(QStringLiteral("magazaAdi")).size(13).bold().centre();
    title.field(0, 19.5, ReturnWidth, 4.5, shop, QStringLiteral("kisiAdi")).name(QStringLiteral("kisiAdi")).size(ReturnPoints).right();
    title.field(0, 24, ReturnWidth, 4.5, shop, QStringLiteral("magazaNumarasi"))
        .name(QStringLiteral("magazaNumarasi"))
        .size(ReturnPoints)
        .right();
    title.field(0, 28.5, ReturnWidth, 4.5, shop, QStringLiteral("slogan")).name(QStringLiteral("slogan")).size(ReturnPoints).centre();

    // Column edges in mm: name 0–38, quantity 38–50, amount 50–70. Widths are taken as differences
    // of edges, so moving one edge keeps the columns adjacent.
    const double col[] = {0, 38, 50, ReturnWidth}; // name, quantity, amount
    report::BandBuilder header = b.pageHeader(6);
    header.text(col[0], 0, col[1], 5, QStringLiteral("Ürün Adı")).size(ReturnPoints).bold();
    header.text(col[1], 0, col[2] - col[1], 5, QStringLiteral("Adet")).size(ReturnPoints).bold().centre();
    header.text(col[2], 0, col[3] - col[2], 5, QStringLiteral("Fiyat")).size(ReturnPoints).bold().right();
    header.line(0, 5.5, ReturnWidth, 5.5);

    // The data band repeats once per row of the lines source. UrunAdi grows so that a long name
    // wraps within its 38 mm column.
    report::BandBuilder row = b.data(lines, 4.5);
    row.field(col[0], 0, col[1], 4.5, lines, QStringLiteral("UrunAdi")).name(QStringLiteral("UrunAdi")).size(ReturnPoints).grow();
    row.field(col[1], 0, col[2] - col[1], 4.5, lines, QStringLiteral("BirimAdedi"))
        .name(QStringLiteral("BirimAdedi"))
        .size(ReturnPoints)
        .centre();
    row.field(col[2], 0, col[3] - col[2], 4.5, lines, QStringLiteral("UrunSatisTutari"))
        .name(QStringLiteral("UrunSatisTutari"))
        .size(ReturnPoints)
        .money()
        .right();

    // a discount given, the total is what was credited, under the lines' sum and the discount
    const QString linesSum = report::sumOf(lines, "UrunSatisTutari");
    // With a discount, the band doubles to 18 mm for the charged-total block. The discount is read
    // from returnSource, since the return slip has no payment source. The empty suffix prints the
    // amounts without " TL".
    report::BandBuilder totals = b.summary(discounted ? 18 : 9);
    totals.line(0, 1, ReturnWidth, 1);
    if (discounted)
        report::addChargedTotal(totals, 2, ReturnWidth, linesSum, returnSource(), "indirim", QString());
    else
        report::addLinesTotal(totals, 2, ReturnWidth, linesSum, QString());

    // The 24 mm footer stacks the address at 0, the signature from 5, the notes at 14.5 and the
    // web address at 19, which ends at 23.5.
    report::BandBuilder footer = b.pageFooter(24);
    footer.field(0, 0, ReturnWidth, 4.5, shop, QStringLiteral("magazaAdresi")).name(QStringLiteral("magazaAdresi")).size(ReturnPoints).centre();
    report::addRollSignature(footer, 5, ReturnWidth, programName(), slogan());
    footer.field(0, 14.5, ReturnWidth, 4.5, shop, QStringLiteral("notlar")).name(QStringLiteral("notlar")).size(ReturnPoints).centre();
    footer.field(0, 19, ReturnWidth, 4.5, shop, QStringLiteral("InternetAdresi"))
        .name(QStringLiteral("InternetAdresi"))
        .size(ReturnPoints)
        .centre();
    return b.design();
}

} // namespace sales
