/*
 * Builds the A4 account statement. A title band holds the date, shop name, heading and the
 * customer's name, and a page header holds wrapped column titles. Below come one framed row per
 * journal entry and a summary of both sides and their difference. The customer's name is read from
 * the journal rows themselves, so the design needs only those rows and the shop's settings.
 */
#include "StatementDesign.h"

#include "report/BandPieces.h"

namespace accounts {

const QString &StatementDesign::rowsSource()
{
    static const QString name = QStringLiteral("frxDBDatasetcarihareketleri");
    return name;
}

const QString &StatementDesign::shopSource()
{
    static const QString name = QStringLiteral("frxDBDatasetAyarlar");
    return name;
}

report::Design StatementDesign::builtIn()
{
    using namespace report;
    constexpr double width = 190; // A4 less 10 mm margins
    DesignBuilder b(PageSetup::a4Portrait(10));
    // The design names "Default" as its printer.
    b.printer(QStringLiteral("Default"));
    const QString &rows = rowsSource();

    // The band is 30 high because the customer line ends at 28.
    addTitleBand(b, 30,
                 {{0, 0, 60, 5, QStringLiteral("[Date] [Time]"), {.size = 8}, QStringLiteral("Zaman")},
                  {0, 5, width, 8, fieldText(shopSource(), "magazaAdi"), {.size = 14, .bold = true, .align = HAlign::Centre},
                   QStringLiteral("magazaAdi")},
                  {0, 13, width, 7, QStringLiteral("CARİ/MÜŞTERİ HESAP EKSTRESİ"), {.size = 12, .bold = true, .align = HAlign::Centre},
                   QStringLiteral("Baslik")},
                  {0, 22, width, 6, QStringLiteral("Müşteri Adı : ") + fieldText(rows, "MusteriAdi"), {.size = 10, .bold = true},
                   QStringLiteral("MusteriAdi")}});

    // date, kinds, description, the two sides and the balance
    const double x[] = {0, 28, 48, 68, 115, 140, 165, width};
    const char *heads[] = {"Tarih", "İşlem Tipi", "Hareket Tipi", "Açıklama", "Tahsilat\n(Alınan Borç)\nTutar",
                           "Ödeme\n(Verilen Alacak)\nTutar", "Güncel Bakiye"};
    const char *fields[] = {"DetayliTarih", "islemTipi", "HareketTipi", "Aciklama", "Alacak", "Borc", "Bakiye"};
    QList<Column> columns;
    // Seven columns over eight edges; the last three, from 115 mm, are money columns 25 mm wide
    // each.
    for (int i = 0; i < 7; ++i) {
        const QString title = QString::fromUtf8(heads[i]);
        columns.append(i >= 4 ? Column::money(title, rows, QLatin1String(fields[i]), x[i], x[i + 1] - x[i])
                              : Column::field(title, rows, QLatin1String(fields[i]), x[i], x[i + 1] - x[i]));
    }
    // The date column shows both day and time, and only the description column may grow for long
    // text.
    columns[0].format = QStringLiteral("dd.mm.yyyy hh:nn");
    columns[3].grow = true;
    BandBuilder header = b.pageHeader(14);
    // The 13 mm titles fit the three-line headings inside the 14 mm page header, and unlike the
    // customer designs they have no grey fill.
    addColumnTitles(header, 0, 13, columns, {.size = 7.5, .bold = true, .align = HAlign::Centre, .wrap = true, .frame = FrameAll});
    addColumnCells(b, rows, 5, columns, {.size = 8, .frame = FrameLeft | FrameRight | FrameBottom});

    // in sums Alacak under the collection heading and out sums Borc under the payment heading; the
    // balance total prints Borc minus Alacak.
    const QString in = sumOf(rows, "Alacak"), out = sumOf(rows, "Borc");
    BandBuilder totals = b.summary(8);
    // The "TOPLAM :" label spans the description column from 68 to 115 mm, and the three totals
    // line up under their columns.
    addTotalsRow(totals, 1, 6, {x[3], 0, x[4] - x[3], 0, QStringLiteral("TOPLAM :"), {.size = 9, .bold = true, .align = HAlign::Right}},
                 {{.text = bracketed(in), .name = QStringLiteral("TahsilatToplam"), .x = x[4], .width = x[5] - x[4]},
                  {.text = bracketed(out), .name = QStringLiteral("OdemeToplam"), .x = x[5], .width = x[6] - x[5]},
                  {.text = QStringLiteral("[%1 - %2]").arg(out, in), .name = QStringLiteral("BakiyeToplam"), .x = x[6],
                   .width = x[7] - x[6]}},
                 {.size = 9, .bold = true});
    addPageFooterBand(b, 6, {{0, 0, width, 5, QStringLiteral("[Page#]"), {.size = 9, .align = HAlign::Right}}});
    return b.design();
}

} // namespace accounts
