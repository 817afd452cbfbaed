/*
 * Checks platform::readSheet on workbooks that the testbook helpers write into a temporary folder.
 * Every cell comes back as text, rows are padded to the widest row, and trailing empty rows are
 * dropped. Each failure yields a Turkish message naming the file or sheet. Truncated and hostile
 * archives check the size limits, and the buffer that the .xls reading process hands back is
 * checked by decoding every cut-off prefix. numberText pins the decimal-comma, exponent-free
 * number format.
 */
#include "TestRegistry.h"
#include "TestWorkbooks.h"

#include "platform/SheetRead.h"
#include "platform/XlsTransfer.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <tuple>

using platform::readSheet;
using platform::SheetRows;

namespace {

// XlsxInline writes the same .xlsx with inline strings instead of a shared-string table.
enum class Kind { Xlsx, XlsxInline, Xls };

QString write(const QTemporaryDir &dir, Kind kind, const QList<QVariantList> &rows, testbook::Options options = {})
{
    const QString path = dir.filePath(kind == Kind::Xls ? QStringLiteral("liste.xls") : QStringLiteral("liste.xlsx"));
    // inlineStrings is set from the kind after the caller's options are copied in, so any value
    // the caller gave there is replaced.
    options.inlineStrings = kind == Kind::XlsxInline;
    const bool written = kind == Kind::Xls ? testbook::writeXls(path, rows, options)
                                          : testbook::writeXlsx(path, rows, options);
    // An empty path marks a failed write; callers check isEmpty before reading.
    return written ? path : QString();
}

} // namespace

// Needed so Kind can be a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(Kind)

class TestSheetRead : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cellsReadAsTheirText_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("xlsx") << Kind::Xlsx;
        QTest::newRow("xlsx, inline strings") << Kind::XlsxInline;
        QTest::newRow("xls") << Kind::Xls;
    }
    void cellsReadAsTheirText()
    {
        QFETCH(Kind, kind);
        QTemporaryDir dir;
        // The third row has five values, so every expected row has five cells, the missing ones
        // empty; QVariant() cells read as empty text.
        const QList<QVariantList> rows = {
            {QStringLiteral("Ürün Adı"), QStringLiteral("Barkod"), QStringLiteral("Alış"), QStringLiteral("Tarih")},
            {QStringLiteral("Kaşar Peyniri ŞİĞ"), 8690000000017.0, 12.5, QDate(2026, 12, 12)},
            {QStringLiteral("=1+2"), QStringLiteral("0012"), -0.25, QVariant(), 7},
            {QVariant(), 100, 0.001, QVariant()},
        };
        // a sheet before ours: the sheet is found by its name
        const QString path = write(dir, kind, rows, {QStringLiteral("Sayfa1"), {QStringLiteral("Diğer")}, false});
        QVERIFY(!path.isEmpty());

        // The sheet is found by name even though Diğer comes before it in the workbook.
        const SheetRows sheet = readSheet(path, QStringLiteral("Sayfa1"));
        QVERIFY2(sheet.ok(), qPrintable(sheet.error));
        // Numbers read with a decimal comma and no exponent, so the 13-digit barcode stays whole.
        // Dates read as dd.mm.yyyy, and texts such as "=1+2" or "0012" stay as typed.
        const QList<QStringList> expected = {
            {QStringLiteral("Ürün Adı"), QStringLiteral("Barkod"), QStringLiteral("Alış"), QStringLiteral("Tarih"), QString()},
            {QStringLiteral("Kaşar Peyniri ŞİĞ"), QStringLiteral("8690000000017"), QStringLiteral("12,5"),
             QStringLiteral("12.12.2026"), QString()},
            {QStringLiteral("=1+2"), QStringLiteral("0012"), QStringLiteral("-0,25"), QString(), QStringLiteral("7")},
            {QString(), QStringLiteral("100"), QStringLiteral("0,001"), QString(), QString()},
        };
        QCOMPARE(sheet.rows, expected);
    }

    void richTextRunsJoin()
    {
        QTemporaryDir dir;
        // A QStringList cell is written as rich-text runs; reading joins them with nothing
        // between, keeping the trailing space of "Süt ".
        const QString path = write(dir, Kind::Xlsx,
                                   {{QStringLiteral("Ad")}, {QStringList{QStringLiteral("Süt "), QStringLiteral("1 L")}}});
        const SheetRows sheet = readSheet(path, QStringLiteral("Sayfa1"));
        QVERIFY2(sheet.ok(), qPrintable(sheet.error));
        QCOMPARE(sheet.rows.value(1).value(0), QStringLiteral("Süt 1 L"));
    }

    void emptyRowsAtTheEndAreDropped()
    {
        QTemporaryDir dir;
        // a row whose only cell is an empty text stays in the file but reads as nothing
        const QString path = write(dir, Kind::Xlsx,
                                   {{QStringLiteral("Ad")}, {QStringLiteral("Su")}, {QVariant()}, {QVariant()}});
        const SheetRows sheet = readSheet(path, QStringLiteral("Sayfa1"));
        // Of the four rows only "Ad" and "Su" remain, since the trailing rows have nothing to
        // read.
        QCOMPARE(sheet.rows.size(), 2);
    }

    void failuresHaveTheirMessage_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("xlsx") << Kind::Xlsx;
        QTest::newRow("xls") << Kind::Xls;
    }
    void failuresHaveTheirMessage()
    {
        QFETCH(Kind, kind);
        QTemporaryDir dir;
        // The only sheet is named Ürünler, so asking for Sayfa1 yields no rows and the
        // missing-sheet message.
        const QString other = write(dir, kind, {{QStringLiteral("Ad")}}, {QStringLiteral("Ürünler"), {}, false});
        const SheetRows missing = readSheet(other, QStringLiteral("Sayfa1"));
        QVERIFY(missing.rows.isEmpty());
        QCOMPARE(missing.error, QStringLiteral("Excel dosyanızda \"Sayfa1\" adlı sayfa bulunamadı. Lütfen sayfanızın "
                                              "adını \"Sayfa1\" olarak belirleyip tekrar deneyiniz."));

        const QString suffix = kind == Kind::Xls ? QStringLiteral(".xls") : QStringLiteral(".xlsx");
        // The message quotes the file name with its suffix, so each kind expects its own text.
        const QString unreadable = QStringLiteral("\"bozuk%1\" dosyası okunamadı. Dosyanın bozuk olmadığından ve Excel "
                                                  "dosyası olduğundan emin olup tekrar deneyiniz.")
                                       .arg(suffix);
        QFile junk(dir.filePath(QStringLiteral("bozuk") + suffix));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        // Plain semicolon-separated text under a spreadsheet suffix must be refused as unreadable,
        // not read as rows.
        junk.write("Ad;Barkod\nSu;123\n");
        junk.close();
        QCOMPARE(readSheet(junk.fileName(), QStringLiteral("Sayfa1")).error, unreadable);
        QVERIFY(junk.remove());
        // Once the file is gone the same message comes back: a missing file is not told apart from
        // a broken one.
        QCOMPARE(readSheet(junk.fileName(), QStringLiteral("Sayfa1")).error, unreadable); // no such file
    }

    void truncatedWorkbookIsUnreadable()
    {
        QTemporaryDir dir;
        QList<QVariantList> rows;
        // Halving the size of a 2000-row archive cuts off its end, and the read must fail as a
        // whole rather than return the rows before the cut.
        for (int i = 0; i < 2000; ++i)
            rows << QVariantList{QStringLiteral("Ürün %1").arg(i), 8690000000000.0 + i};
        const QString path = write(dir, Kind::Xlsx, rows);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.resize(file.size() / 2));
        file.close();
        QVERIFY(!readSheet(path, QStringLiteral("Sayfa1")).ok());
    }

    void hostileWorkbooksAreRefused_data()
    {
        QTest::addColumn<QByteArray>("sheetXml");
        QTest::addColumn<qint64>("padding");
        // Each case's sheet holds a single row with one numeric cell at the given reference, so
        // only the reference or the padding differs.
        const auto cell = [](const char *row, const char *ref) {
            return QByteArray("<sheetData><row r=\"") + row + "\"><c r=\"" + ref + "\"><v>1</v></c></row></sheetData>";
        };
        // 2147483647 is the largest 32-bit int; 1048577 is one row past the 1.048.576 rows the
        // message allows; XFE is one column past XFD, the 16384th column.
        QTest::newRow("row 2147483647") << cell("2147483647", "A2147483647") << qint64(0);
        QTest::newRow("row past the last") << cell("1048577", "A1048577") << qint64(0);
        // This reference lies inside both limits, yet the workbook must still be refused with the
        // same message.
        QTest::newRow("last cell of the widest sheet") << cell("1048576", "XFD1048576") << qint64(0);
        QTest::newRow("column of many letters") << cell("1", QByteArray(60, 'Z').append('1').constData()) << qint64(0);
        QTest::newRow("column past XFD") << cell("1", "XFE1") << qint64(0);
        // 201 MB of padding is just over the 200 MB limit the message names.
        QTest::newRow("sheet inflating past 200 MB") << cell("1", "A1") << qint64(201) * 1024 * 1024;
    }
    void hostileWorkbooksAreRefused()
    {
        QFETCH(QByteArray, sheetXml);
        QFETCH(qint64, padding);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kotu.xlsx"));
        // The archive is built straight from the given sheet XML, with the padding added.
        QVERIFY(testbook::writeRawXlsx(path, sheetXml, padding));
        const SheetRows sheet = readSheet(path, QStringLiteral("Sayfa1"));
        QVERIFY(sheet.rows.isEmpty());
        QCOMPARE(sheet.error, QStringLiteral("\"kotu.xlsx\" dosyası okunamayacak kadar büyük: bir sayfada en çok "
                                             "1.048.576 satır ve 16.384 sütun, açıldığında en çok 200 MB okunur. "
                                             "Lütfen listenizi bölüp tekrar deneyiniz."));
    }

    void theWidestColumnReads()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("genis.xlsx"));
        QVERIFY(testbook::writeRawXlsx(path, "<sheetData><row r=\"3\"><c r=\"XFD3\" t=\"inlineStr\"><is><t>son</t>"
                                             "</is></c></row></sheetData>"));
        const SheetRows sheet = readSheet(path, QStringLiteral("Sayfa1"));
        QVERIFY2(sheet.ok(), qPrintable(sheet.error));
        // Rows 1 and 2 are empty but come before data, so they stay; every row is widened to 16384
        // cells, the count XFD reaches.
        QCOMPARE(sheet.rows.size(), 3);
        QCOMPARE(sheet.rows[0].size(), 16384);
        QCOMPARE(sheet.rows[2].last(), QStringLiteral("son"));
    }

    // what comes back from the .xls reading process is checked before use
    void xlsTransferIsChecked()
    {
        using xlstransfer::Status;
        // cells collects what decode hands over; put refuses every column from 10 on, which decode
        // must report as TooLarge.
        QList<std::tuple<int, int, QString>> cells;
        const auto put = [&cells](int row, int column, const QString &text) {
            if (column >= 10)
                return false;
            cells.append({row, column, text});
            return true;
        };
        xlstransfer::Writer good(Status::Read);
        good.cell(0, 0, QStringLiteral("Şeker"));
        good.cell(4, 2, QStringLiteral("12,5"));
        const QByteArray whole = good.finish();
        // Decoding the whole buffer gives back the status and the cells in the order they were
        // written.
        QCOMPARE(xlstransfer::decode(whole, put), Status::Read);
        QCOMPARE(cells, (QList<std::tuple<int, int, QString>>{{0, 0, QStringLiteral("Şeker")}, {4, 2, QStringLiteral("12,5")}}));

        // Every proper prefix, from empty to one byte short, must decode as Unreadable; cells that
        // put accepts from a prefix are not checked.
        for (qsizetype cut = 0; cut < whole.size(); ++cut)
            QCOMPARE(xlstransfer::decode(whole.left(cut), put), Status::Unreadable);
        QByteArray longer = whole;
        longer[16] = char(0x7F); // the high byte of the first text's length: far past the data
        QCOMPARE(xlstransfer::decode(longer, put), Status::Unreadable);
        xlstransfer::Writer wide(Status::Read);
        wide.cell(0, 10, QStringLiteral("x"));
        QCOMPARE(xlstransfer::decode(wide.finish(), put), Status::TooLarge);
        // A writer holding only a status and no cells carries that status through decoding.
        QCOMPARE(xlstransfer::decode(xlstransfer::Writer(Status::NoSheet).finish(), put), Status::NoSheet);
    }

    void numberText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << QStringLiteral("0");
        // Negative zero must come out with no minus sign.
        QTest::newRow("negative zero") << -0.0 << QStringLiteral("0");
        QTest::newRow("decimal comma") << 12.5 << QStringLiteral("12,5");
        QTest::newRow("13-digit barcode") << 8690000000017.0 << QStringLiteral("8690000000017");
        // Neither very large nor very small values may use exponent notation.
        QTest::newRow("no exponent, large") << 1e20 << QStringLiteral("100000000000000000000");
        QTest::newRow("no exponent, small") << 1e-7 << QStringLiteral("0,0000001");
        QTest::newRow("negative") << -3.25 << QStringLiteral("-3,25");
    }
    void numberText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(platform::sheetNumberText(value), text);
    }
};

DORNIKA_TEST(TestSheetRead)
#include "TestSheetRead.moc"
