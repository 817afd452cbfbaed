/*
 * Checks the helpers that place text and column items on bands. A look given to addTexts changes
 * only the fields it sets. When titles and cells are built from Columns, each column's own
 * alignment, format and frame take precedence over the look passed for the whole table.
 */
#include "TestRegistry.h"

#include "report/BandPieces.h"

#include <QTest>

using namespace report;

// The pieces the built-in documents are made of: a look changes only what it
// sets, and a column's own alignment, format and frame win over its table's.
class TestBandPieces : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void aDefaultLookLeavesTheItemAsMade()
    {
        DesignBuilder b(PageSetup::a4Portrait(10));
        BandBuilder band = b.title(10);
        // Passes no look, so the default one applies.
        addTexts(band, {{1, 2, 30, 5, QStringLiteral("Başlık")}});
        Item made;
        made.rect = QRectF(1, 2, 30, 5);
        made.text = QStringLiteral("Başlık");
        // The item must equal a plain Item with only rect and text set.
        QCOMPARE(b.design().reportTitle->items.value(0), made);
    }

    void aColumnsOwnLookWinsOverItsTables()
    {
        DesignBuilder b(PageSetup::a4Portrait(10));
        Column name = Column::field(QStringLiteral("Ad"), QStringLiteral("src"), QStringLiteral("UrunAdi"), 0, 40);
        Column amount = Column::money(QStringLiteral("Tutar"), QStringLiteral("src"), QStringLiteral("Tutar"), 40, 20);
        amount.frame = FrameBottom;
        const QList<Column> columns{name, amount};
        BandBuilder header = b.pageHeader(6);
        // Sets a size and bold for the titles but no alignment, so each title takes its column's
        // alignment.
        addColumnTitles(header, 0, 6, columns, {.size = 8, .bold = true});
        // The cells' look sets a frame and a date format for the table; the money column overrides
        // both with its own.
        addColumnCells(b, QStringLiteral("src"), 5, columns, {.size = 7, .frame = FrameAll, .format = QStringLiteral("dd.mm.yyyy")});
        const Design &d = b.design();

        // titles follow their column's alignment unless the titles' look sets one
        QCOMPARE(d.pageHeader->items.at(0).align, HAlign::Left);
        // A money column aligns right, and its title follows that alignment.
        QCOMPARE(d.pageHeader->items.at(1).align, HAlign::Right);
        QCOMPARE(d.pageHeader->items.at(1).text, QStringLiteral("Tutar"));
        // The column's money format is not carried over to its title.
        QVERIFY(d.pageHeader->items.at(1).format.isEmpty());

        const Item &cell = d.data->band.items.at(0);
        QCOMPARE(cell.text, QStringLiteral("[src.\"UrunAdi\"]"));
        QCOMPARE(cell.name, QStringLiteral("UrunAdi"));
        QCOMPARE(cell.format, QStringLiteral("dd.mm.yyyy"));   // the table's
        QCOMPARE(cell.frame.sides, int(FrameAll));
        const Item &money = d.data->band.items.at(1);
        QCOMPARE(money.format, QStringLiteral("%2.2n"));        // its own
        QCOMPARE(money.frame.sides, int(FrameBottom));
        QCOMPARE(money.align, HAlign::Right);
        QCOMPARE(money.font.size, 7.0);
    }
};

DORNIKA_TEST(TestBandPieces)
#include "TestBandPieces.moc"
