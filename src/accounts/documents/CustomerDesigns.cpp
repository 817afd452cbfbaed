/*
 * Builds the A4 portrait designs for the customer list and three one-customer reports out of
 * shared pieces. These are a title band, columns laid side by side, framed tables, right-aligned
 * total lines and a page-number footer. Each design is assembled band by band on a DesignBuilder
 * and returned by value. oneCustomerLines serves both returns and sales, which differ only in
 * titles, fields and the group-footer caption. The source names come from the static accessors
 * below, the same ones the document registration fills with rows.
 */
#include "CustomerDesigns.h"

#include "report/BandPieces.h"

namespace accounts {

namespace {

using report::Column;
using report::HAlign;
using report::Look;
using report::PlacedText;

// Every x and width below is in millimetres within this 190 mm line, so a table's column widths
// add up to it.
constexpr double kWidth = 190; // A4 less 10 mm margins
const QColor kGrey(192, 192, 192);

// shop name centred on grey, date and time at the left, the title centred
// and, for one customer's documents, "Müşteri Adı :" and the name
void titleBand(report::DesignBuilder &b, const QString &title, bool withCustomer)
{
    // The heights stack as follows: shop name from 0 to 8, date at 9, time at 14, title from 10 to
    // 18 and the customer line from 22 to 28. That is why the band is 30 high with the customer
    // and 24 without.
    QList<PlacedText> texts = {
        {0, 0, kWidth, 8, report::fieldText(CustomerDesigns::shopSource(), "magazaAdi"),
         {.size = 14, .bold = true, .align = HAlign::Centre, .fill = kGrey}, QStringLiteral("magazaAdi")},
        {0, 9, 60, 5, QStringLiteral("[Date]"), {.size = 9}},
        {0, 14, 60, 5, QStringLiteral("[Time]"), {.size = 9}},
        {0, 10, kWidth, 8, title, {.size = 13, .bold = true, .align = HAlign::Centre}, QStringLiteral("Baslik")}};
    if (withCustomer)
        texts.append({0, 22, kWidth, 6, QStringLiteral("Müşteri Adı :") + report::fieldText(CustomerDesigns::customersSource(), "AdiSoyadi"),
                      {.size = 10, .bold = true}, QStringLiteral("MusteriAdi")});
    report::addTitleBand(b, withCustomer ? 30 : 24, texts);
}

// columns side by side from the left: a text, an amount, a date or the line number
enum class Kind { Text, Amount, Date, Line };
// Each column starts where the previous one ended. Example: the customer list's widths 12, 16, 50,
// 22, 30, 25 and 35 put the debt column at 155 and end at 190.
QList<Column> sideBySide(const QString &source, std::initializer_list<std::tuple<const char *, const char *, double, Kind>> specs)
{
    QList<Column> columns;
    double x = 0;
    for (const auto &[title, field, width, kind] : specs) {
        // Only Amount columns go through Column::money; Date and Line columns are plain field
        // columns adjusted afterwards.
        Column c = kind == Kind::Amount ? Column::money(QString::fromUtf8(title), source, QLatin1String(field), x, width)
                                        : Column::field(QString::fromUtf8(title), source, QLatin1String(field), x, width);
        // The line number replaces the field text, so the field name given for a Line column is
        // not what prints.
        if (kind == Kind::Line)
            c.text = QStringLiteral("[Line]");
        if (kind == Kind::Date) {
            // Dates print as day.month.year and stay blank when the value is zero.
            c.format = QStringLiteral("dd.mm.yyyy");
            c.blankWhenZero = true;
        }
        columns.append(c);
        x += width;
    }
    return columns;
}

// titles framed on grey from top, one row per record under them
void table(report::DesignBuilder &b, report::BandBuilder &header, double top, const QString &source, const QList<Column> &columns)
{
    // The titles sit in the header band from top and are 6 mm high. The cells are 5 mm rows of
    // source with no top frame, so each row rests on the bottom line of the one above.
    report::addColumnTitles(header, top, 6, columns, {.size = 9, .bold = true, .align = HAlign::Left, .frame = report::FrameAll, .fill = kGrey});
    report::addColumnCells(b, source, 5, columns,
                           {.size = 9, .frame = report::FrameLeft | report::FrameRight | report::FrameBottom});
}

// the caption, then ":" and the figure at the right, an amount unless told
QList<PlacedText> totalLine(double top, const QString &caption, const QString &value, const char *name, bool amount = true)
{
    // The caption runs from 60 to 150, right-aligned against the colon at 150 to 154, and the
    // value runs from 154 to the right edge. A count passes amount false and so gets no %2.2n
    // format.
    return {{60, top, 90, 6, caption, {.size = 10, .bold = true, .align = HAlign::Right}},
            {150, top, 4, 6, QStringLiteral(":"), {.size = 10, .bold = true}},
            {154, top, kWidth - 154, 6, value,
             {.size = 10, .bold = true, .align = HAlign::Right, .format = amount ? QStringLiteral("%2.2n") : QString()},
             QLatin1String(name)}};
}

void pageNumber(report::DesignBuilder &b, const QString &text)
{
    // A 6 mm footer with the text right-aligned across the full width; callers choose the page
    // macro.
    report::addPageFooterBand(b, 6, {{0, 0, kWidth, 5, text, {.size = 9, .align = HAlign::Right}}});
}

report::Design oneCustomerLines(const QString &title, const QString &source, const QString &groupTitle,
                                const char *groupField, const char *dateField, const QList<Column> &columns,
                                const char *amountField, bool groupCaption)
{
    report::DesignBuilder b(report::PageSetup::a4Portrait(10));
    titleBand(b, title, true);
    // The group breaks on groupField. Its 14 mm header holds the group caption and the date in its
    // first row and the column titles from 8 to 14.
    report::BandBuilder header = b.groupHeader(report::fieldText(source, groupField), 14);
    const Look bold{.size = 10, .bold = true};
    report::addTexts(header, {{0, 1, 90, 6, groupTitle + report::fieldText(source, groupField), bold, QStringLiteral("GrupBaslik")},
                              {90, 1, kWidth - 90, 6, QStringLiteral("TARİH : ") + report::fieldText(source, dateField), bold}});
    table(b, header, 8, source, columns);
    // One bracketed sum of amountField is placed both in the group footer and in the summary band.
    const QString sum = report::bracketed(report::sumOf(source, amountField));
    report::BandBuilder footer = b.groupFooter(8);
    // With groupCaption the footer reads "FİŞ TUTAR : " before the sum; without it the sum stands
    // alone.
    report::addTexts(footer, {{100, 1, kWidth - 100, 6, (groupCaption ? QStringLiteral("FİŞ TUTAR : ") : QString()) + sum,
                               {.size = 10, .bold = true, .align = HAlign::Right, .format = QStringLiteral("%2.2n")},
                               QStringLiteral("GrupToplam")}});
    report::addSummaryBand(b, 10, totalLine(2, QStringLiteral("GENEL FİŞ TOPLAM  "), sum, "GenelToplam"));
    pageNumber(b, QStringLiteral("[Page#]"));
    return b.design();
}

} // namespace

// Each source name is a function-local static built on the first call, so the returned reference
// stays valid for the rest of the program.
const QString &CustomerDesigns::shopSource()
{
    static const QString name = QStringLiteral("frxDBDatasetAyarlar");
    return name;
}

const QString &CustomerDesigns::customersSource()
{
    static const QString name = QStringLiteral("frxDBDatasetMusteriler");
    return name;
}

const QString &CustomerDesigns::financeSource()
{
    static const QString name = QStringLiteral("frxDBDatasetFinans");
    return name;
}

const QString &CustomerDesigns::returnsSource()
{
    static const QString name = QStringLiteral("frxDBDatasetiade");
    return name;
}

const QString &CustomerDesigns::soldSource()
{
    static const QString name = QStringLiteral("frxDBSatilanUrunler");
    return name;
}

report::Design CustomerDesigns::customerList()
{
    const QString &customers = customersSource();
    report::DesignBuilder b(report::PageSetup::a4Portrait(10));
    titleBand(b, QStringLiteral("CARİ/MÜŞTERİ LİSTESİ"), false);
    // Groups break on MusteriGrubAdi. The 15 mm header keeps the group name on its first row and
    // the titles from 8 mm, matching the top passed to table.
    report::BandBuilder header = b.groupHeader(report::fieldText(customers, "MusteriGrubAdi"), 15);
    report::addTexts(header, {{0, 1, kWidth, 6, QStringLiteral("GRUP ADI : ") + report::fieldText(customers, "MusteriGrubAdi"),
                               {.size = 10, .bold = true}, QStringLiteral("GrupAdi")}});
    // Widths 12 to 35 add up to 190, so the debt column ends at the right margin.
    table(b, header, 8, customers,
          sideBySide(customers, {{"S.N", "Line", 12, Kind::Line},
                                 {"Cari No", "MusteriNo", 16, Kind::Text},
                                 {"Cari / Müşteri Adı", "AdiSoyadi", 50, Kind::Text},
                                 {"Ödeme Tarihi", "OdemeTarihi", 22, Kind::Date},
                                 {"Telefon Numarası", "TelefonNumarasi", 30, Kind::Text},
                                 {"Tipi", "MusteriTipi", 25, Kind::Text},
                                 {"Güncel Borç", "ToplamBorc", 35, Kind::Amount}}));
    const QString debts = report::bracketed(report::sumOf(customers, "ToplamBorc"));
    report::BandBuilder groupFooter = b.groupFooter(8);
    report::addTexts(groupFooter, totalLine(1, QStringLiteral("GRUP TOPLAM CARİ/MÜŞTERİ GÜNCEL BORÇ"), debts, "GrupToplam"));
    // The 16 mm summary holds two total lines: the grand debt at 2 and the customer count at 9,
    // printed from the line macro without amount formatting.
    report::addSummaryBand(b, 16,
                           totalLine(2, QStringLiteral("GENEL TOPLAM CARİ/MÜŞTERİ GÜNCEL BORÇ"), debts, "GenelToplam")
                               + totalLine(9, QStringLiteral("TOPLAM CARİ/MÜŞTERİ SAYISI"), QStringLiteral("[Line#]"), "Sayi", false));
    pageNumber(b, QStringLiteral("[Page#]"));
    return b.design();
}

report::Design CustomerDesigns::finance()
{
    const QString &rows = financeSource();
    report::DesignBuilder b(report::PageSetup::a4Portrait(10));
    titleBand(b, QStringLiteral("CARİ/MÜŞTERİ TAHSİLAT-ÖDEME RAPORU"), true);
    // Seven edges give six columns, each from x[i] to x[i+1]; for example, the description runs
    // from 50 to 110, 60 mm wide.
    const double x[] = {0, 24, 50, 110, 136, 162, kWidth};
    const char *heads[] = {"Tarih", "İşlem Tipi", "Açıklama", "Tahsilat\n(Alınan Borç) \nTutar", "Ödeme \n(Verilen Alacak)\nTutar",
                           "Güncel Bakiye"};
    const char *fields[] = {"Tarih", "islemTipi", "Aciklama", "TahsilatMiktari", "OdemeMiktari", "bakiye"};
    QList<Column> columns;
    for (int i = 0; i < 6; ++i) {
        const QString title = QString::fromUtf8(heads[i]);
        // From index 3 on, the collection, payment and balance columns are money columns.
        columns.append(i >= 3 ? Column::money(title, rows, QLatin1String(fields[i]), x[i], x[i + 1] - x[i])
                              : Column::field(title, rows, QLatin1String(fields[i]), x[i], x[i + 1] - x[i]));
    }
    columns[0].format = QStringLiteral("dd.mm.yyyy");
    // With no grouping, the titles repeat in a 16 mm page header. They are 15 mm high so that the
    // three-line wrapped headings fit.
    report::BandBuilder header = b.pageHeader(16);
    report::addColumnTitles(header, 0, 15, columns,
                            {.size = 8, .bold = true, .align = HAlign::Centre, .wrap = true, .frame = report::FrameAll, .fill = kGrey});
    report::addColumnCells(b, rows, 5, columns, {.size = 8, .frame = report::FrameLeft | report::FrameRight | report::FrameBottom});

    // in sums the collections and out sums the payments; the red balance at the right prints out
    // minus in.
    const QString in = report::sumOf(rows, "TahsilatMiktari"), out = report::sumOf(rows, "OdemeMiktari");
    report::BandBuilder summary = b.summary(8);
    const Look bold{.size = 9, .bold = true};
    // The "TOPLAM :" label sits under the description column, with each sum under its own column.
    report::addTotalsRow(summary, 1, 6, {x[2], 0, x[3] - x[2], 0, QStringLiteral("TOPLAM :"), {.size = 9, .bold = true, .align = HAlign::Right}},
                         {{.text = report::bracketed(in), .name = QStringLiteral("TahsilatToplam"), .x = x[3], .width = x[4] - x[3]},
                          {.text = report::bracketed(out), .name = QStringLiteral("OdemeToplam"), .x = x[4], .width = x[5] - x[4]}},
                         bold);
    report::addTexts(summary, {{x[5], 1, x[6] - x[5], 6, QStringLiteral("[%1 - %2]").arg(out, in),
                                {.size = 9, .bold = true, .colour = Qt::red, .align = HAlign::Right, .format = QStringLiteral("%2.2n")},
                                QStringLiteral("GuncelBakiye")}});
    // This footer uses the [Page] macro, where the other designs use [Page#].
    pageNumber(b, QStringLiteral("[Page]"));
    return b.design();
}

report::Design CustomerDesigns::returns()
{
    const QString &rows = returnsSource();
    // Returns group by the No field, show DetayliTarih in the header and sum Tutar; the widths 70,
    // 40, 20, 30 and 30 fill the 190 mm line.
    return oneCustomerLines(QStringLiteral("CARİ/MÜŞTERİ İADE RAPORU"), rows, QStringLiteral("İADE NO : "), "No", "DetayliTarih",
                            sideBySide(rows, {{"ÜRÜN ADI", "UrunAdi", 70, Kind::Text},
                                              {"GRUP", "KategoriAdi", 40, Kind::Text},
                                              {"MİKTAR", "AlisAdedi", 20, Kind::Text},
                                              {"BİRİM FİYAT", "fiyat", 30, Kind::Amount},
                                              {"TUTAR", "Tutar", 30, Kind::Amount}}),
                            "Tutar", false);
}

report::Design CustomerDesigns::sales()
{
    const QString &rows = soldSource();
    // All five columns are Text, so price and amount keep their stored form instead of getting
    // money formatting.
    QList<Column> columns = sideBySide(rows, {{"ÜRÜN ADI", "UrunAdi", 70, Kind::Text},
                                              {"GRUP", "GrupAdi", 40, Kind::Text},
                                              {"MİKTAR", "BirimAdedi", 20, Kind::Text},
                                              {"BİRİM FİYAT", "BirimSatisFiyati", 30, Kind::Text},
                                              {"TUTAR", "UrunSatisTutari", 30, Kind::Text}});
    // price and amount stand unformatted at the right, as the sales screen stored them
    columns[3].align = columns[4].align = HAlign::Right;
    // Sales group by SatisNo, with the "FİŞ TUTAR" caption before each receipt's sum in its
    // footer.
    return oneCustomerLines(QStringLiteral("CARİ/MÜŞTERİ SATIŞ RAPORU"), rows, QStringLiteral("FİŞ NO : "), "SatisNo",
                            "SatisTarihi", columns, "UrunSatisTutari", true);
}

} // namespace accounts
