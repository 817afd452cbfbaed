/*
 * Lays out the sample receipt, label and product list designs in memory and checks where their
 * items land on the prepared pages. ReceiptRun and ListRun own the data sources and bind them to a
 * Report. prepare lays out every page, while prepareFirst, layOutMore and completePages lay them
 * out in steps that must end in the same pages, which compareReports checks item by item. allItems
 * and itemText pull items out of a PreparedReport by band or by name. saleAmount recomputes the
 * list's per-row amount so that group and grand totals can be checked independently.
 */
#include "TestRegistry.h"

#include "SampleDesigns.h"

#include "report/DesignBuilder.h"
#include "report/Report.h"

#include "core/TurkishText.h"

#include <QTest>

using namespace report;

namespace {

const QString Products = QStringLiteral("frxDBDatasetURUNLER");

// Collects the items of one band in page order and, within a page, in the order they were placed.
QList<PlacedItem> allItems(const PreparedReport &prepared, BandKind band)
{
    QList<PlacedItem> out;
    for (const PreparedPage &page : prepared.pages) {
        for (const PlacedItem &p : page.items) {
            if (p.band == band)
                out.append(p);
        }
    }
    return out;
}

QString itemText(const PreparedPage &page, const QString &name)
{
    const auto items = page.named(name);
    return items.isEmpty() ? QStringLiteral("<none>") : items.first().item.text;
}

// data is declared before report, so the report is destroyed before the rows it was bound to.
struct ReceiptRun {
    std::unique_ptr<samples::ReceiptData> data;
    Report report{samples::receipt()};
    explicit ReceiptRun(int lines) : data(samples::receiptData(lines))
    {
        report.bind(QStringLiteral("frxDBDatasetGeciciSatilanUrunler"), data->lines);
        report.bind(QStringLiteral("frxDBDatasetgecicisatishareketleri"), data->payment);
        report.bind(QStringLiteral("frxDBDatasetAyarlar"), data->shop);
    }
};

// Binds rows to the product dataset and shop to the settings dataset; count may be 0, giving a
// list with no rows.
struct ListRun {
    MemoryDataSource rows;
    MemoryDataSource shop = samples::shopRow();
    Report report{samples::productList()};
    explicit ListRun(int count) : rows(samples::products(count))
    {
        report.bind(QStringLiteral("frxDBDatasetURUNLER"), rows);
        report.bind(QStringLiteral("frxDBDatasetAyarlar"), shop);
    }
};

// What the sample list prints as a row's sale amount: stock × sale price.
Money saleAmount(const MemoryDataSource &rows, int row)
{
    // Works on a copy because the caller's source is const and its position must stay where the
    // test left it.
    MemoryDataSource copy = rows;
    copy.seek(row);
    return copy.value(QStringLiteral("StoktakiBirimMiktari2")).value<Money>()
        .times(copy.value(QStringLiteral("BirimSatisFiyati")).value<Money>());
}

// Two layouts are the same when every page holds the same items in the same places.
void compareReports(const PreparedReport &got, const PreparedReport &want)
{
    QCOMPARE(got.pages.size(), want.pages.size());
    for (qsizetype i = 0; i < want.pages.size(); ++i) {
        const PreparedPage &a = got.pages.at(i), &b = want.pages.at(i);
        QCOMPARE(a.size, b.size);
        QCOMPARE(a.items.size(), b.items.size());
        for (qsizetype k = 0; k < b.items.size(); ++k) {
            // Items are compared whole, together with their band. The message counts pages from 1
            // and items from 0.
            QVERIFY2(a.items.at(k).item == b.items.at(k).item && a.items.at(k).band == b.items.at(k).band,
                     qPrintable(QStringLiteral("page %1 item %2: %3").arg(i + 1).arg(k).arg(a.items.at(k).item.text)));
        }
    }
}

} // namespace

class TestReportLayout : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rollGrowsWithItsLines_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("total");
        QTest::newRow("one line") << 1 << "1.500,38";
        QTest::newRow("three lines") << 3 << "9.002,25";
        QTest::newRow("twelve lines") << 12 << "117.029,25";
    }
    void rollGrowsWithItsLines()
    {
        QFETCH(int, lines);
        QFETCH(QString, total);
        // one is kept by value because its ReceiptRun is a temporary, gone after this statement;
        // it gives the height of a one-line roll.
        const PreparedReport one = ReceiptRun(1).report.prepare();
        ReceiptRun run(lines);
        const PreparedReport &prepared = run.report.prepare();

        QCOMPARE(prepared.pages.size(), 1);
        const PreparedPage &page = prepared.pages.first();
        QCOMPARE(page.size.width(), 80.0);
        // Each extra line adds one line height: with twelve lines the roll is 11 ×
        // ReceiptLineHeight taller than with one.
        QCOMPARE(page.size.height(), one.pages.first().size.height() + (lines - 1) * samples::ReceiptLineHeight);
        QCOMPARE(itemText(page, "toplam"), QStringLiteral("Toplam : %1 TL").arg(total));
        QCOMPARE(itemText(page, "fisNo"), QStringLiteral("Fiş No : 42"));

        // The roll ends right under its page footer, below the last line.
        const QRectF brand = page.named("marka").first().item.rect;
        const QRectF lastLine = page.named("tutar").last().item.rect;
        QVERIFY(brand.top() > lastLine.bottom());
        // (26 - 17) + 5 is 14, so the page ends exactly 14 below the brand's top and nothing extra
        // follows the footer.
        QCOMPARE(page.size.height(), brand.top() + (26 - 17) + 5);   // the rest of the footer band, the bottom margin
        QCOMPARE(page.named("tutar").size(), lines);
    }

    void longNameWrapsAndPushesTheNextLineDown()
    {
        ReceiptRun run(2);
        // A fresh source with the same field names replaces the receipt lines; the bind below
        // swaps it in before prepare.
        MemoryDataSource lines(run.data->lines.fieldNames());
        lines.addRow({42, QStringLiteral("Çok uzun adı olan bir ürün, üç satıra sığacak kadar uzun bir ad"),
                      QVariant::fromValue(Money::fromInt(1)), QVariant::fromValue(Money::fromInt(2)),
                      QVariant::fromValue(Money::fromInt(2))});
        lines.addRow({42, QStringLiteral("Kısa"), QVariant::fromValue(Money::fromInt(1)),
                      QVariant::fromValue(Money::fromInt(3)), QVariant::fromValue(Money::fromInt(3))});
        run.report.bind(QStringLiteral("frxDBDatasetGeciciSatilanUrunler"), lines);
        const PreparedPage page = run.report.prepare().pages.first();

        const auto names = page.named("UrunAdi");
        QCOMPARE(names.size(), 2);
        // The long name must wrap to more than two lines, and the next row starts exactly at its
        // bottom rather than at a fixed row step.
        QVERIFY(names.at(0).item.rect.height() > 2 * samples::ReceiptLineHeight);
        QCOMPARE(names.at(1).item.rect.top(), names.at(0).item.rect.bottom());
        QCOMPARE(names.at(1).item.rect.height(), samples::ReceiptLineHeight);
    }

    void labelStandsOnThePrintableArea()
    {
        // The price is given as the text 1234,5 and must print as 1.234,50, with a thousands dot
        // and two decimals.
        MemoryDataSource product = samples::productRow("8690000000017", "Süzme Bal 850 g", "1234,5");
        Report report(samples::label());
        report.bind(Products, product);
        const PreparedReport &prepared = report.prepare();

        QCOMPARE(prepared.pages.size(), 1);
        const PreparedPage &page = prepared.pages.first();
        QCOMPARE(page.size, QSizeF(78, 33));
        QCOMPARE(page.named("UrunAdi").first().item.rect, QRectF(4.5, 3.3, 68, 8));
        QCOMPARE(page.named("UrunAdi").first().item.text, QStringLiteral("Süzme Bal 850 g"));
        QCOMPARE(page.named("fiyat").first().item.text, QStringLiteral("1.234,50"));
        QCOMPARE(page.named("rozet").first().item.rect, QRectF(55.5, 22.3, 27, 8));

        const PlacedItem barcode = page.named("barkod").first();
        const QRectF box(8.5, 12.3, 20.9, 14.9);
        QCOMPARE(barcode.item.rect, box);
        QCOMPARE(barcode.item.text, QStringLiteral("8690000000017"));
        // The bars must span the box: the first starts at its left edge, and the last ends at its
        // right edge within a tolerance of 1e-3.
        QVERIFY(barcode.bars.size() > 20);
        QCOMPARE(barcode.bars.first().left(), box.left());
        QVERIFY(qAbs(barcode.bars.last().right() - box.right()) < 1e-3);
        for (const QRectF &bar : barcode.bars) {
            QCOMPARE(bar.top(), box.top());
            // the readable text keeps its line under the bars
            QVERIFY(bar.bottom() < box.bottom() - 3);
        }
    }

    void bandlessDesignReadsTheCurrentRowAndLeavesItThere()
    {
        MemoryDataSource products({"SeriNumarasi", "UrunAdi", "BirimSatisFiyati"});
        for (int i = 0; i < 3; ++i)
            products.addRow({QStringLiteral("86900%1").arg(i), QStringLiteral("Ürün %1").arg(i),
                             QVariant::fromValue(Money::fromInt(i))});
        // Row 1 is made current before preparing. A design with no data band prints that row and
        // leaves the position at 1, neither rewinding nor advancing.
        products.seek(1);
        Report report(samples::label());
        report.bind(Products, products);
        QCOMPARE(report.prepare().pages.first().named("UrunAdi").first().item.text, QStringLiteral("Ürün 1"));
        QCOMPARE(products.position(), 1);
    }

    void groupsFollowTheRowOrderWithTheirSums()
    {
        ListRun run(120);
        const PreparedReport &prepared = run.report.prepare();

        QStringList headers;
        for (const PlacedItem &p : allItems(prepared, BandKind::GroupHeader)) {
            if (p.item.name == u"grupBasi")
                headers.append(p.item.text);
        }
        // GENEL appears twice because a group starts whenever the value changes from the previous
        // row; rows are not sorted or merged by group.
        QCOMPARE(headers, QStringList({"Grup Adı : GENEL", "Grup Adı : İÇECEK", "Grup Adı : GENEL",
                                       "Grup Adı : MEYVE-SEBZE"}));

        // Each footer follows the last row of its group, with that group's sum.
        QList<Money> expected;
        // Rebuilds the expected sums. A new total starts at row 0 and at each row whose group
        // differs from the row before, and every row's amount is added to the latest total.
        for (int r = 0; r < 120; ++r) {
            if (r == 0 || samples::groupOfRow(r) != samples::groupOfRow(r - 1))
                expected.append(Money());
            expected.last() += saleAmount(run.rows, r);
        }
        QStringList footers;
        QStringList want;
        int rowsBefore = 0;
        QList<int> rowsAtFooter;
        for (const PreparedPage &page : prepared.pages) {
            for (const PlacedItem &p : page.items) {
                // Each hucre0 item marks one data row, so rowsBefore is the number of rows printed
                // before each footer.
                if (p.item.name == u"hucre0")
                    ++rowsBefore;
                if (p.item.name == u"grupToplam") {
                    footers.append(p.item.text);
                    rowsAtFooter.append(rowsBefore);
                }
            }
        }
        for (const Money &m : expected)
            want.append(QStringLiteral("Grup Satış Tutarı : ") + trtext::formatN2(m));
        QCOMPARE(footers, want);
        // Footers after rows 40, 75, 90 and 120 mean groups of 40, 35, 15 and 30 rows, one for
        // each of the four headers.
        QCOMPARE(rowsAtFooter, QList<int>({40, 75, 90, 120}));

        Money total;
        for (const Money &m : expected)
            total += m;
        const PreparedPage &last = prepared.pages.last();
        // The grand total is the sum of the group sums and must appear on the last page.
        QCOMPARE(itemText(last, "genelToplam"), trtext::formatN2(total));
        QCOMPARE(itemText(last, "urunSayisi"), QStringLiteral(" TOPLAM ÜRÜN SAYISI : 120"));
    }

    void rowsNumberAcrossPagesAndPagesCountUp()
    {
        ListRun run(120);
        const PreparedReport &prepared = run.report.prepare();
        QVERIFY(prepared.pages.size() >= 3);

        QStringList lineNumbers;
        for (const PlacedItem &p : allItems(prepared, BandKind::Data)) {
            if (p.item.name == u"hucre0")
                lineNumbers.append(p.item.text);
        }
        QCOMPARE(lineNumbers.size(), 120);
        // Row numbers run from 1 to 120 across all pages, without restarting on a new page.
        for (int i = 0; i < 120; ++i)
            QCOMPARE(lineNumbers.at(i), QString::number(i + 1));
        // A page's footer counts the rows up to its own last one.
        for (const PreparedPage &page : prepared.pages)
            QCOMPARE(itemText(page, "sayfaSonu"), page.named("hucre0").last().item.text + QStringLiteral(" ürün"));

        // 279 is 297 minus 10 and minus 8. Every non-footer item must start at or below the top
        // margin of 10 and end at or above 279, and the page number sits at 281.
        const double footerTop = 297 - 10 - 8;
        for (int i = 0; i < prepared.pages.size(); ++i) {
            const PreparedPage &page = prepared.pages.at(i);
            QCOMPARE(page.size, QSizeF(210, 297));
            QCOMPARE(itemText(page, "sayfa"), QStringLiteral("Sayfa %1").arg(i + 1));
            QCOMPARE(page.named("sayfa").first().item.rect.top(), footerTop + 2);
            for (const PlacedItem &p : page.items) {
                if (p.band == BandKind::PageFooter)
                    continue;
                QVERIFY2(p.item.rect.top() >= 10 && p.item.rect.bottom() <= footerTop + 1e-6,
                         qPrintable(QStringLiteral("%1 on page %2").arg(p.item.text).arg(i + 1)));
            }
            // genelToplam must be absent from every page but the last.
            QCOMPARE(page.named("genelToplam").isEmpty(), i + 1 < prepared.pages.size());
        }
        // The report title starts at the top margin of the first page and does not open the second
        // page.
        QCOMPARE(allItems(prepared, BandKind::ReportTitle).first().item.rect.top(), 10.0);
        QVERIFY(prepared.pages.at(1).items.first().band != BandKind::ReportTitle);
    }

    void groupHeaderIsNotLeftAloneAtTheFootOfAPage()
    {
        // A group per row, 10 mm header and 10 mm row on 277 mm of page:
        // after 13 groups a header would still fit, its row would not.
        DesignBuilder b(PageSetup::a4Portrait(10));
        // Grouping on UrunNo gives each row its own group of a 10 header plus a 10 row. Thirteen
        // groups fill 260 of 277; a fourteenth header would end at 270 and its row at 280, past
        // the page.
        b.groupHeader(QStringLiteral("[frxDBDatasetURUNLER.\"UrunNo\"]"), 10)
            .text(0, 0, 190, 10, QStringLiteral("[frxDBDatasetURUNLER.\"UrunNo\"]")).name("grup");
        b.data(Products, 10).text(0, 0, 190, 10, QStringLiteral("[frxDBDatasetURUNLER.\"UrunAdi\"]"));
        MemoryDataSource rows = samples::products(30);
        Report report(b.design());
        report.bind(Products, rows);
        const PreparedReport &prepared = report.prepare();

        QVERIFY(prepared.pages.size() > 1);
        for (const PreparedPage &page : prepared.pages) {
            // Every page must end in a data row and start with a group header, so a header that
            // cannot keep its row moves to the next page with it.
            QCOMPARE(page.items.last().band, BandKind::Data);
            QCOMPARE(page.items.first().band, BandKind::GroupHeader);
        }
        QCOMPARE(prepared.pages.first().named("grup").size(), 13);
    }

    void pageHeaderOpensEveryPage()
    {
        Design design = samples::productList();
        Item heading;
        heading.name = QStringLiteral("baslik");
        heading.rect = QRectF(0, 0, 190, 6);
        heading.text = QStringLiteral("Sayfa başlığı [Page#]");
        // The page header band is 6 high, and its text holds [Page#], which becomes the page
        // number.
        design.pageHeader = Band{6, {heading}};
        ListRun run(120);
        run.report.setDesign(design);
        const PreparedReport &prepared = run.report.prepare();

        for (int i = 0; i < prepared.pages.size(); ++i) {
            const PreparedPage &page = prepared.pages.at(i);
            const QRectF rect = page.named("baslik").first().item.rect;
            QCOMPARE(page.named("baslik").first().item.text, QStringLiteral("Sayfa başlığı %1").arg(i + 1));
            // under the title on the first page, at the top margin on the others
            QCOMPARE(rect.top(), i == 0 ? 10.0 + 18 : 10.0);
        }
    }

    void firstPagesComeAtOnceAndTheRestAsAWholeRunLaysThem()
    {
        // the title sums every row, so the first page needs all of them
        const auto withTitleSum = [](ListRun &run) {
            Design design = run.report.design();
            Item sum;
            sum.name = QStringLiteral("baslikToplam");
            sum.rect = QRectF(150, 0, 40, 4);
            sum.text = QStringLiteral("[SUM(<frxDBDatasetURUNLER.\"BirimAlisFiyati\">)]");
            design.reportTitle->items.append(sum);
            run.report.setDesign(design);
            // Both runs get the same print time, so any printed time matches when compareReports
            // checks them item by item.
            run.report.setPrintTime(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
        };
        ListRun whole(600), stepped(600);
        withTitleSum(whole);
        withTitleSum(stepped);
        const PreparedReport &all = whole.report.prepare();
        QVERIFY(all.pages.size() > 10);

        // prepareFirst(1) stops after one page, yet the title SUM already equals the whole run's,
        // so the rows beyond that page were read for it.
        QCOMPARE(stepped.report.prepareFirst(1).pages.size(), 1);
        QVERIFY(!stepped.report.isComplete());
        const QString titleSum = itemText(stepped.report.prepared().pages.first(), "baslikToplam");
        QCOMPARE(titleSum, itemText(all.pages.first(), "baslikToplam"));

        // the layout goes on with the source it started with, not one bound later
        MemoryDataSource other = samples::products(2);
        stepped.report.bind(Products, other);
        int steps = 0;
        // layOutMore(3) returns true while pages remain; after n such calls there must be more
        // than 3n pages.
        while (stepped.report.layOutMore(3)) {
            ++steps;
            QVERIFY(stepped.report.prepared().pages.size() > 3 * steps);
        }
        QVERIFY(stepped.report.isComplete());
        // More than two further steps are needed, so the layout really was split across calls.
        QVERIFY(steps > 2);
        compareReports(stepped.report.prepared(), all);

        // a copy of an unfinished report holds every page
        ListRun copied(600);
        withTitleSum(copied);
        copied.report.prepareFirst(2);
        // Copying an unfinished report finishes the original's layout, so both the original and
        // the copy end up holding all pages.
        const Report copy = copied.report;
        QVERIFY(copied.report.isComplete());
        compareReports(copy.prepared(), all);

        // a roll and a report without rows go the same way
        ListRun empty(0);
        // With no rows the first page is also the last, so prepareFirst completes at once and
        // prints a zero total.
        QCOMPARE(empty.report.prepareFirst(1).pages.size(), 1);
        QVERIFY(empty.report.isComplete());
        QCOMPARE(itemText(empty.report.prepared().pages.first(), "genelToplam"), QStringLiteral("0,00"));
        ReceiptRun roll(40);
        const PreparedReport rollAll = roll.report.prepare();
        roll.report.prepareFirst(1);
        // completePages finishes a roll begun with prepareFirst and must give the same pages as
        // prepare.
        compareReports(roll.report.completePages(), rollAll);
    }

    // The first page reads the rows it shows and no more, unless a SUM over
    // the rows ahead needs them; the pages come out as a whole run lays them.
    void firstPageReadsOnlyTheRowsItNeeds_data()
    {
        QTest::addColumn<QString>("sumIn");   // the band given a SUM of every row it covers
        QTest::addColumn<bool>("readsAll");
        // An empty sumIn adds the SUM item to no band.
        QTest::newRow("no sum ahead") << "" << false;
        QTest::newRow("title") << "title" << true;
        QTest::newRow("group header") << "group header" << false;
    }
    void firstPageReadsOnlyTheRowsItNeeds()
    {
        QFETCH(QString, sumIn);
        QFETCH(bool, readsAll);
        const auto withSum = [&sumIn](ListRun &run) {
            Design design = run.report.design();
            Item sum;
            sum.name = QStringLiteral("ileriToplam");
            sum.rect = QRectF(150, 0, 40, 4);
            sum.text = QStringLiteral("[SUM(<frxDBDatasetURUNLER.\"BirimAlisFiyati\">)]");
            if (sumIn == QLatin1String("title"))
                design.reportTitle->items.append(sum);
            else if (sumIn == QLatin1String("group header"))
                design.groups.first().header.items.append(sum);
            run.report.setDesign(design);
            run.report.setPrintTime(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
        };
        ListRun whole(600), stepped(600);
        withSum(whole);
        withSum(stepped);
        const PreparedReport &all = whole.report.prepare();

        const PreparedReport &first = stepped.report.prepareFirst(1);
        QCOMPARE(first.pages.size(), 1);
        if (readsAll) {
            // A SUM in the title covers every row, so the first page cannot appear until the
            // source is read to its end.
            QVERIFY(stepped.rows.eof());
        } else {
            const int shown = int(first.pages.first().named(QStringLiteral("hucre0")).size());
            QVERIFY(shown > 0);
            // a group begun on the page is read to its end, for its header;
            // the row after the last read tells where that is
            int groupEnd = shown;
            // groupEnd becomes the first row after the group of the last shown row. With shown 45,
            // row 44 is in the group of rows 40 to 74, so groupEnd is 75 and the position may be
            // at most 76.
            while (groupEnd < 600 && samples::groupOfRow(groupEnd) == samples::groupOfRow(shown - 1))
                ++groupEnd;
            // groupEnd < 500 keeps the check meaningful: reading must have stopped well short of
            // the 600 rows.
            QVERIFY2(stepped.rows.position() <= groupEnd + 1 && groupEnd < 500,
                     qPrintable(QStringLiteral("%1 of %2").arg(stepped.rows.position()).arg(groupEnd)));
        }
        compareReports(stepped.report.completePages(), all);
        // Finishing the layout reads the source to its end.
        QVERIFY(stepped.rows.eof());
    }

    void prepareReplacesEarlierPages()
    {
        ListRun run(120);
        const int pages = int(run.report.prepare().pages.size());
        // A second prepare gives the same page count, so earlier pages are not kept alongside the
        // new ones.
        QCOMPARE(run.report.prepare().pages.size(), pages);

        MemoryDataSource few = samples::products(3);
        run.report.bind(QStringLiteral("frxDBDatasetURUNLER"), few);
        // After three rows are bound, prepare lays the new source out on a single page.
        QCOMPARE(run.report.prepare().pages.size(), 1);
    }

    void emptyListPrintsTitleAndZeroTotals()
    {
        ListRun run(0);
        const PreparedReport &prepared = run.report.prepare();
        QCOMPARE(prepared.pages.size(), 1);
        const PreparedPage &page = prepared.pages.first();
        // With no rows, neither a group header nor a data row appears, yet the title, totals and
        // page footer still print.
        QVERIFY(page.named("grupBasi").isEmpty());
        QVERIFY(page.named("hucre0").isEmpty());
        QCOMPARE(itemText(page, "genelToplam"), QStringLiteral("0,00"));
        QCOMPARE(itemText(page, "urunSayisi"), QStringLiteral(" TOPLAM ÜRÜN SAYISI : 0"));
        QCOMPARE(itemText(page, "sayfa"), QStringLiteral("Sayfa 1"));
    }
};

DORNIKA_TEST(TestReportLayout)
#include "TestReportLayout.moc"
