/*
 * Builds the invoice list design in code: a grey title band, a page header of column titles over a
 * rule, one framed detail row per record, a totals row and a footer, all placed in millimetres on
 * a page 190 wide. Two lambdas make the two kinds of column. The same amount columns give both the
 * detail cells and, through their x and width, the sums placed under them.
 */
#include "InvoiceListDesign.h"

#include "report/BandPieces.h"

namespace invoices {

const QString &InvoiceListDesign::source()
{
    // Made once for the run, so every caller gets a reference to the same string.
    static const QString name = QStringLiteral("frxDBDatasetfatura");
    return name;
}

report::Design InvoiceListDesign::builtIn()
{
    using namespace report;
    const QString &src = source();
    constexpr double width = 190; // A4 less 10 mm on each side
    constexpr double points = 7;
    PageSetup page = PageSetup::a4Portrait(10);
    page.name = QStringLiteral("Fatura Listesi");
    DesignBuilder b(page);
    b.printer(QStringLiteral("Default"));

    addTitleBand(b, 12, {{0, 0, width, 10, QStringLiteral("FATURA LİSTESİ"),
                          {.size = 14, .bold = true, .colour = Qt::white, .align = HAlign::Centre, .valign = VAlign::Centre,
                           .fill = Qt::gray},
                          QStringLiteral("baslik")}});

    auto centred = [&src](const char *title, const char *field, double x, double w) {
        Column c = Column::field(QString::fromUtf8(title), src, QLatin1String(field), x, w);
        c.align = HAlign::Centre;
        return c;
    };
    auto amount = [&src](const char *title, const char *field, double x, double w) {
        return Column::money(QString::fromUtf8(title), src, QLatin1String(field), x, w);
    };
    // "TARİH" holds the document date and time side by side, one box around both
    Column date = centred("TARİH", "Belgetarihi", 46, 15);
    date.format = QStringLiteral("dd.mm.yyyy");
    date.frame = FrameLeft | FrameTop | FrameBottom;
    Column time = centred("", "BelgeSaat", 61, 15);
    time.format = QStringLiteral("hh:nn:ss");
    time.frame = FrameTop | FrameRight | FrameBottom;
    // The amounts run to the page's right edge: 123+18=141, 141+15=156, 156+15=171, 171+19=190.
    const QList<Column> amounts = {amount("ARA TOPLAM", "AraToplam", 123, 18), amount("İND", "iskonto", 141, 15),
                                   amount("KDV", "KDV", 156, 15), amount("TOPLAM", "GenelToplam", 171, 19)};
    const QList<Column> cells = QList<Column>{centred("FATURA\nNO", "belgeNo", 0, 20),
                                              centred("İŞLEM TİPİ", "FaturaTipi", 20, 26), date, time,
                                              centred("HESAP\nKODU", "CariNo", 76, 13),
                                              centred("HESAP ADI", "CariAdi", 89, 34)}
                                + amounts;
    // The titles drop the time column (index 3) and widen the date title from 15 to 30, so "TARİH"
    // spans both the date and the time cells, from 46 to 76.
    QList<Column> titles = cells;
    titles.removeAt(3);
    titles[2].width = 30;

    BandBuilder header = b.pageHeader(10);
    addColumnTitles(header, 0, 9, titles, {.size = points, .bold = true, .align = HAlign::Centre, .valign = VAlign::Centre});
    header.line(0, 9.5, width, 9.5);
    addColumnCells(b, src, 5, cells, {.size = points, .valign = VAlign::Centre, .frame = FrameAll});

    QList<Column> sums;
    for (const Column &c : amounts)
        sums.append({.text = bracketed(sumOf(src, c.name)), .name = QStringLiteral("toplam") + c.name, .x = c.x, .width = c.width});
    BandBuilder totals = b.summary(8);
    // The label ends where the first amount starts: x = 123 − 30 = 93, width 30, right-aligned.
    addTotalsRow(totals, 1, 5,
                 {amounts.first().x - 30, 0, 30, 0, QStringLiteral("Toplamlar :"),
                  {.size = points, .bold = true, .align = HAlign::Right, .valign = VAlign::Centre}},
                 sums, {.size = points, .bold = true, .valign = VAlign::Centre});

    // The page number's box ends at the right edge: 190 − 40 = 150, width 40.
    addPageFooterBand(b, 6, {{0, 1, 80, 5, QStringLiteral("[Date] [Time]"), {.size = points}, QStringLiteral("tarihSaat")},
                             {width - 40, 1, 40, 5, QStringLiteral("* [Page#]"), {.size = points, .align = HAlign::Right},
                              QStringLiteral("sayfa")}});
    return b.design();
}

} // namespace invoices
