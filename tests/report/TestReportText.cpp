/*
 * Tests how the text of a page item is expanded: fields in brackets, arithmetic, functions,
 * formats and blank-when-zero, along with the errors raised for bad text. printed() builds a
 * one-item page over productRow(), binds it as frxDBDatasetURUNLER, fixes the print time, prepares
 * the report and returns the first text of page one. texts() compares that result row by row,
 * errors() expects an Error with an exact message, and the last test checks a data band whose
 * source was never bound.
 */
#include "TestRegistry.h"

#include "report/DesignBuilder.h"
#include "report/MemoryDataSource.h"
#include "report/Report.h"

#include "core/Error.h"
#include "core/TurkishText.h"

#include <QTest>

using namespace report;

namespace {

// The "date and time of printing" row expects exactly this date and time.
const QDateTime PrintTime(QDate(2024, 2, 5), QTime(9, 8, 7));

// Parses decimal-comma text such as "1234,5" into the amount type, so fields hold amounts, not
// doubles.
QVariant amount(const char *text) { return QVariant::fromValue(*trtext::parseAmount(QString::fromUtf8(text))); }

// One product row with a value of every kind a source gives.
MemoryDataSource productRow()
{
    // One column per kind of value: integer, text, amounts, a date-time, null, a zero date, an
    // amount kept as text, a boolean and a negative amount large enough to need millions grouping.
    MemoryDataSource row({"UrunNo", "UrunAdi", "Fiyat", "Miktar", "Borc", "Tarih", "Bos", "SifirTarih", "Metin", "Aktif",
                          "Eksi"});
    row.addRow({7, QStringLiteral("Çay"), amount("1234,5"), amount("2,5"), amount("0"),
                QDateTime(QDate(2024, 3, 7), QTime(14, 5)), QVariant(), QDateTime(QDate(1899, 12, 30), QTime(0, 0)),
                QStringLiteral("1234,5"), true, amount("-1234567,891")});
    return row;
}

// The text one page item prints over productRow() bound as "frxDBDatasetURUNLER".
QString printed(const QString &text, const QString &format = {}, bool blankWhenZero = false)
{
    DesignBuilder b(PageSetup::custom(100, 50));
    b.page().text(0, 0, 100, 10, text).format(format).blankWhenZero(blankWhenZero);
    MemoryDataSource row = productRow();
    Report report(b.design());
    report.bind(QStringLiteral("frxDBDatasetURUNLER"), row);
    report.setPrintTime(PrintTime);
    // The page holds only this one item, so its first text is the expanded result.
    return report.prepare().pages.first().texts().first();
}

} // namespace

class TestReportText : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void texts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("blankWhenZero");
        QTest::addColumn<QString>("expected");
        // Turns each row's literals, many with Turkish letters, into QStrings as UTF-8.
        auto row = [](const char *name, const char *text, const char *format, bool blank, const char *expected) {
            QTest::newRow(name) << QString::fromUtf8(text) << QString::fromUtf8(format) << blank
                                << QString::fromUtf8(expected);
        };
        row("field", "[frxDBDatasetURUNLER.\"UrunAdi\"]", "", false, "Çay");
        row("source and field in another case", "[FRXDBDATASETurunler.\"urunadi\"]", "", false, "Çay");
        row("field without quotes", "[frxDBDatasetURUNLER.UrunAdi]", "", false, "Çay");
        row("field in angle brackets", "[<frxDBDatasetURUNLER.\"UrunAdi\">]", "", false, "Çay");
        row("literal text around two fields", "Ad: [frxDBDatasetURUNLER.\"UrunAdi\"] / No [frxDBDatasetURUNLER.\"UrunNo\"]", "",
            false, "Ad: Çay / No 7");
        row("amount unformatted", "[frxDBDatasetURUNLER.\"Miktar\"]", "", false, "2,5");
        // The stored 1234,5 prints with a dot for thousands and two decimals after a comma:
        // 1.234,50.
        row("%2.2n thousands", "[frxDBDatasetURUNLER.\"Fiyat\"]", "%2.2n", false, "1.234,50");
        // -1234567,891 takes two group dots and rounds to -1.234.567,89.
        row("%2.2n millions negative", "[frxDBDatasetURUNLER.\"Eksi\"]", "%2.2n", false, "-1.234.567,89");
        row("%2.2n on literal text too", "Fiyat: [frxDBDatasetURUNLER.\"Fiyat\"] TL", "%2.2n", false, "Fiyat: 1.234,50 TL");
        // Text that parses as an amount is formatted like a number.
        row("%2.2n of an amount stored as text", "[frxDBDatasetURUNLER.\"Metin\"]", "%2.2n", false, "1.234,50");
        row("%2.2n of an integer", "[frxDBDatasetURUNLER.\"UrunNo\"]", "%2.2n", false, "7,00");
        row("%2.2f", "[frxDBDatasetURUNLER.\"Fiyat\"]", "%2.2f", false, "1234,50");
        row("%2.2n zero", "[frxDBDatasetURUNLER.\"Borc\"]", "%2.2n", false, "0,00");
        row("zero blank when asked", "[frxDBDatasetURUNLER.\"Borc\"]", "%2.2n", true, "");
        row("non-zero with blank when zero", "[frxDBDatasetURUNLER.\"Miktar\"]", "%2.2n", true, "2,50");
        row("zero date blank when asked", "[frxDBDatasetURUNLER.\"SifirTarih\"]", "dd.mm.yyyy", true, "");
        row("null prints nothing", "<[frxDBDatasetURUNLER.\"Bos\"]>", "dd.mm.yyyy", false, "<>");
        row("dd.mm.yyyy", "[frxDBDatasetURUNLER.\"Tarih\"]", "dd.mm.yyyy", false, "07.03.2024");
        row("mm.dd.yyyy is month first", "[frxDBDatasetURUNLER.\"Tarih\"]", "mm.dd.yyyy", false, "03.07.2024");
        // After an hour, mm is read as minutes: 14:05 from 14:05.
        row("mm after an hour is minutes", "[frxDBDatasetURUNLER.\"Tarih\"]", "hh:mm", false, "14:05");
        row("date-time unformatted", "[frxDBDatasetURUNLER.\"Tarih\"]", "", false, "07.03.2024 14:05:00");
        row("yes/no", "[frxDBDatasetURUNLER.\"Aktif\"]", "", false, "Evet");
        // 1234.5 × 2.5 = 3086.25, printed as 3.086,25.
        row("product of two fields", "[frxDBDatasetURUNLER.\"Fiyat\" * <frxDBDatasetURUNLER.\"Miktar\">]", "%2.2n", false,
            "3.086,25");
        // 0.125 rounds to 0,13 and -0.125 to -0,13, both away from zero, while 0.1249 rounds down
        // to 0,12.
        row("rounded to the kuruş, half away from zero", "[ROUND(0.125)] [round(-0.125)] [ROUND(0.1249)]", "", false,
            "0,13 -0,13 0,12");
        row("rounded, then formatted", "[ROUND(frxDBDatasetURUNLER.\"Eksi\")]", "%2.2n", false, "-1.234.567,89");
        // Multiplication binds tighter: 2 + 3 × 4 = 14 and (2 + 3) × 4 = 20. A literal written
        // with a dot prints with a comma, as in -0,5.
        row("precedence and parentheses", "[2 + 3 * 4] [(2 + 3) * 4] [-1.5 + 1]", "", false, "14 20 -0,5");
        // Borc is 0, so the division yields nothing between the angle brackets.
        row("division by zero prints nothing", "<[1 / frxDBDatasetURUNLER.Borc]>", "", false, "<>");
        row("date and time of printing", "[Date] [Time]", "", false, "05.02.2024 09:08:07");
        // With no bands, Page# and Page are both 1 and Line# is 0.
        row("page without bands", "[Page#] [Page] [Line#]", "", false, "1 1 0");
    }
    void texts()
    {
        QFETCH(QString, text);
        QFETCH(QString, format);
        QFETCH(bool, blankWhenZero);
        QFETCH(QString, expected);
        QCOMPARE(printed(text, format, blankWhenZero), expected);
    }

    void errors_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown source") << "[Yok.\"UrunAdi\"]" << "Rapor veri kaynağı bulunamadı: Yok";
        QTest::newRow("unknown field") << "[frxDBDatasetURUNLER.\"Yok\"]"
                                       << "Rapor alanı bulunamadı: frxDBDatasetURUNLER.\"Yok\"";
        QTest::newRow("unclosed bracket") << "Toplam [Date" << "Rapor tasarımındaki metinde \"]\" eksik: Toplam [Date";
        QTest::newRow("dangling operator") << "[1 +]" << "Rapor tasarımındaki ifade okunamadı: [1 +]";
        QTest::newRow("unknown function") << "[AVG(1)]" << "Rapor tasarımındaki ifade okunamadı: [AVG(1)]";
        // A field name without its source is not an expression, even though the field exists.
        QTest::newRow("unknown name") << "[Tarih]" << "Rapor tasarımındaki ifade okunamadı: [Tarih]";
        QTest::newRow("unclosed field quote") << "[frxDBDatasetURUNLER.\"UrunAdi]"
                                              << "Rapor tasarımındaki metinde \"]\" eksik: [frxDBDatasetURUNLER.\"UrunAdi]";
    }
    void errors()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        try {
            printed(text);
            // Reached only when printed() returned normally, which turns a missing error into a
            // failure.
            QFAIL("no error");
        } catch (const Error &e) {
            QCOMPARE(e.message(), message);
        }
    }

    // Binding nothing is accepted; the missing source is reported only when prepare walks the data
    // band.
    void dataBandOverAnUnboundSource()
    {
        DesignBuilder b(PageSetup::a4Portrait());
        b.data(QStringLiteral("frxDBDatasetURUNLER"), 5).text(0, 0, 50, 5, QStringLiteral("[Line#]"));
        Report report(b.design());
        try {
            report.prepare();
            QFAIL("no error");
        } catch (const Error &e) {
            QCOMPARE(e.message(), QStringLiteral("Rapor veri kaynağı bulunamadı: frxDBDatasetURUNLER"));
        }
    }
};

DORNIKA_TEST(TestReportText)
#include "TestReportText.moc"
