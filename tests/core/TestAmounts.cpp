/*
 * These tests check Money and the Turkish text helpers. Amounts are held as a raw integer of
 * ten-thousandths, as the rows show: "12" becomes raw 120000. Parsing and formatting use a decimal
 * comma with points for thousands, and any result too large to hold throws Error instead of
 * wrapping. The tests also cover the rounding modes, kuruş rounding of price × quantity products,
 * date and time text, and Turkish letter case and sort order. The helper m turns test literals
 * into Money.
 */
#include "TestRegistry.h"

#include "core/Kurus.h"
#include "core/Money.h"
#include "core/TurkishText.h"

#include "core/Error.h"

#include <QTest>
#include <limits>

Q_DECLARE_METATYPE(Rounding)

namespace {
// An unparsable literal ends the run, so a typo in a test cannot pass as a comparison of wrong
// values.
Money m(const char *text)
{
    const auto v = trtext::parseAmount(QString::fromUtf8(text));
    if (!v)
        qFatal("bad amount in test: %s", text);
    return *v;
}
} // namespace

class TestAmounts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // raw = value × 10000; for example "12,5" gives 125000. Points are dropped wherever they sit
    // before the comma, so "1.2.3" gives 1230000. A fifth decimal rounds, so 0,00005 gives raw 1.
    // The largest row is the qint64 maximum, and adding one more unit, or rounding ",58075" up to
    // ",5808", is refused.
    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("raw");
        QTest::newRow("whole") << "12" << true << qint64(120000);
        QTest::newRow("decimal comma") << "12,5" << true << qint64(125000);
        QTest::newRow("thousands") << "1.234,50" << true << qint64(12345000);
        QTest::newRow("every point dropped") << "1.2.3" << true << qint64(1230000);
        QTest::newRow("blanks around") << "  7,25 " << true << qint64(72500);
        QTest::newRow("negative") << "-3,5" << true << qint64(-35000);
        QTest::newRow("four decimals") << "0,0001" << true << qint64(1);
        QTest::newRow("fifth decimal rounds") << "0,00005" << true << qint64(1);
        QTest::newRow("leading comma") << ",5" << true << qint64(5000);
        QTest::newRow("empty") << "" << false << qint64(0);
        QTest::newRow("blank") << "   " << false << qint64(0);
        QTest::newRow("letters") << "12a" << false << qint64(0);
        QTest::newRow("two commas") << "1,2,3" << false << qint64(0);
        QTest::newRow("point after comma") << "1,2.5" << false << qint64(0);
        QTest::newRow("sign only") << "-" << false << qint64(0);
        QTest::newRow("minus inside") << "1-2" << false << qint64(0);
        QTest::newRow("currency symbol") << "TL 5" << false << qint64(0);
        QTest::newRow("inner blank") << "1 000" << false << qint64(0);
        QTest::newRow("too large") << "99999999999999999999" << false << qint64(0);
        QTest::newRow("largest held") << "922.337.203.685.477,5807" << true << qint64(9223372036854775807);
        QTest::newRow("most negative held") << "-922337203685477,5807" << true << qint64(-9223372036854775807);
        QTest::newRow("one past the largest") << "922.337.203.685.477,5808" << false << qint64(0);
        QTest::newRow("rounded past the largest") << "922337203685477,58075" << false << qint64(0);
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(qint64, raw);
        const auto v = trtext::parseAmount(text);
        QCOMPARE(v.has_value(), ok);
        if (ok)
            QCOMPARE(v->raw(), raw);
    }

    // Typed quantities are stricter than amounts. A point must split groups of exactly three
    // digits after a leading group of one to three digits. "1.5", "1.23" and "1234.567" are
    // refused, as are any sign and any letters. The read column is shown with formatShort.
    void typedQuantity_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("read"); // empty: refused
        QTest::newRow("decimal comma") << "1,5" << "1,5";
        QTest::newRow("thousands") << "1.234,5" << "1234,5";
        QTest::newRow("millions") << "12.345.678" << "12345678";
        QTest::newRow("point as a decimal") << "1.5" << "";
        QTest::newRow("two-digit group") << "1.23" << "";
        QTest::newRow("four-digit group") << "1.2345" << "";
        QTest::newRow("first group of four") << "1234.567" << "";
        QTest::newRow("leading point") << ".5" << "";
        QTest::newRow("minus") << "-2" << "";
        QTest::newRow("plus") << "+2" << "";
        QTest::newRow("letters") << "2 adet" << "";
    }
    void typedQuantity()
    {
        QFETCH(QString, text);
        QFETCH(QString, read);
        const auto v = trtext::parseTypedQuantity(text);
        QCOMPARE(v ? trtext::formatShort(*v) : QString(), read);
    }

    // n2 rounds half up to two decimals and groups thousands, so 0,125 gives 0,13 and 999,999
    // gives 1.000,00. The shortest form has no grouping and no trailing zeros.
    void format_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("n2");
        QTest::addColumn<QString>("shortest");
        QTest::newRow("zero") << "0" << "0,00" << "0";
        QTest::newRow("thousands") << "1234,5" << "1.234,50" << "1234,5";
        QTest::newRow("million") << "1234567,891" << "1.234.567,89" << "1234567,891";
        QTest::newRow("half up") << "0,125" << "0,13" << "0,125";
        QTest::newRow("negative") << "-1234,5" << "-1.234,50" << "-1234,5";
        QTest::newRow("tiny") << "0,0001" << "0,00" << "0,0001";
        QTest::newRow("whole") << "12,00" << "12,00" << "12";
        QTest::newRow("hundreds") << "999,999" << "1.000,00" << "999,999";
    }
    void format()
    {
        QFETCH(QString, value);
        QFETCH(QString, n2);
        QFETCH(QString, shortest);
        const Money v = *trtext::parseAmount(value);
        QCOMPARE(trtext::formatN2(v), n2);
        QCOMPARE(trtext::formatShort(v), shortest);
        // the shortest text reads back to the same value
        QCOMPARE(*trtext::parseAmount(trtext::formatShort(v)), v);
    }

    // The symbol is only what the caller passes, and it goes after the minus sign: -5 gives "-TL
    // 5,00".
    void currencySymbolIsTheCallersOwn()
    {
        QCOMPARE(trtext::formatCurrency(m("1234,5")), QStringLiteral("1.234,50"));
        QCOMPARE(trtext::formatCurrency(m("1234,5"), u"TL "), QStringLiteral("TL 1.234,50"));
        QCOMPARE(trtext::formatCurrency(m("-5"), u"TL "), QStringLiteral("-TL 5,00"));
    }

    // Because the raw value is an integer, 0,1 + 0,2 is exactly 0,3, and a thousand additions of
    // 0,01 are exactly 10.
    void sumsAreExact()
    {
        QCOMPARE(m("0,1") + m("0,2"), m("0,3"));
        QCOMPARE(m("10,10") + m("20,20") + m("30,30"), m("60,60"));
        QVERIFY(m("10,3") - m("0,3") <= m("10"));
        Money total;
        for (int i = 0; i < 1000; ++i)
            total += m("0,01");
        QCOMPARE(total, m("10"));
    }

    // times keeps four decimals, so 2,5 × 1,250 gives 3,125. dividedBy gives no value for a zero
    // divisor and 3,3333 for 10/3. wholePart drops the fraction toward zero, so -7,5 gives -7.
    void arithmetic()
    {
        QCOMPARE(m("2,5").times(m("1,250")), m("3,125"));               // price × weight
        QCOMPARE(m("12,99").times(m("3")), m("38,97"));
        QCOMPARE(m("100").percent(m("18")), m("18"));                   // VAT
        QCOMPARE(*m("10").dividedBy(m("3")), m("3,3333"));
        QVERIFY(!m("10").dividedBy(Money()).has_value());
        QCOMPARE(m("-7,5").wholePart(), qint64(-7));
    }

    // a result Money cannot hold is an error, never a wrapped amount
    void overflowIsAnError()
    {
        // fromInt(max/1000) overflows once it is scaled by 10000. The barcode product, 250 ×
        // 8690000000012, and rounding the largest value up to a whole number all exceed the range.
        // largest − largest is zero.
        const Money largest = Money::fromRaw(std::numeric_limits<qint64>::max());
        QVERIFY_THROWS_EXCEPTION(Error, largest + m("0,0001"));
        QVERIFY_THROWS_EXCEPTION(Error, -largest - m("0,0002"));
        QVERIFY_THROWS_EXCEPTION(Error, largest * 2);
        QVERIFY_THROWS_EXCEPTION(Error, Money::fromInt(std::numeric_limits<qint64>::max() / 1000));
        // a barcode scanned into the quantity of a 250,00 product
        QVERIFY_THROWS_EXCEPTION(Error, m("250").times(m("8690000000012")));
        QVERIFY_THROWS_EXCEPTION(Error, largest.percent(m("200")));
        QVERIFY_THROWS_EXCEPTION(Error, largest.rounded(0, Rounding::HalfAwayFromZero));
        QCOMPARE(largest - largest, Money());
    }

    // HalfEven sends an exact half to the even digit: 2,345 gives 2,34 and 2,355 gives 2,36, while
    // 2,3451, which lies above the half, gives 2,35. TowardZero cuts 2,349 to 2,34.
    void rounding_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<Rounding>("mode");
        QTest::addColumn<QString>("expected");
        QTest::newRow("away 2,345") << "2,345" << Rounding::HalfAwayFromZero << "2,35";
        QTest::newRow("away -2,345") << "-2,345" << Rounding::HalfAwayFromZero << "-2,35";
        QTest::newRow("even 2,345") << "2,345" << Rounding::HalfEven << "2,34";
        QTest::newRow("even 2,355") << "2,355" << Rounding::HalfEven << "2,36";
        QTest::newRow("even -2,345") << "-2,345" << Rounding::HalfEven << "-2,34";
        QTest::newRow("even above half") << "2,3451" << Rounding::HalfEven << "2,35";
        QTest::newRow("cut") << "2,349" << Rounding::TowardZero << "2,34";
        QTest::newRow("exact") << "2,34" << Rounding::HalfEven << "2,34";
    }
    void rounding()
    {
        QFETCH(QString, value);
        QFETCH(Rounding, mode);
        QFETCH(QString, expected);
        QCOMPARE(m(qPrintable(value)).roundedToCents(mode), m(qPrintable(expected)));
    }

    // The kuruş of money that changes hands: a price × a quantity rounded once,
    // from the exact product (never through four decimals first).
    void kurusOfAProduct_data()
    {
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("amount");
        QTest::newRow("Domates 1,25 kg") << "28,05" << "1,25" << "35,06";      // 35,0625
        QTest::newRow("Domates 11,25 kg") << "28,05" << "11,25" << "315,56";   // 315,5625
        QTest::newRow("half up") << "25,5" << "1,25" << "31,88";               // 31,875
        QTest::newRow("a third, three times") << "3,3333" << "3" << "10";      // 9,9999
        QTest::newRow("once, not twice") << "0,0999" << "0,05" << "0";         // 0,004995 (0,0050 at four decimals)
        QTest::newRow("negative, away from zero") << "-2,5" << "0,009" << "-0,02"; // -0,0225
        QTest::newRow("whole") << "12,5" << "2" << "25";
    }
    // kurus::of rounds half away from zero: 79,995 gives 80 and -0,005 gives -0,01. A value
    // already in whole kuruş stays the same.
    void kurusOfAProduct()
    {
        QFETCH(QString, price);
        QFETCH(QString, quantity);
        QFETCH(QString, amount);
        const Money made = kurus::times(m(qPrintable(price)), m(qPrintable(quantity)));
        QCOMPARE(made, m(qPrintable(amount)));
        QVERIFY(kurus::isWhole(made));
        QCOMPARE(kurus::of(made), made); // a whole kuruş stays as it is
        QCOMPARE(kurus::of(m("79,995")), m("80"));
        QCOMPARE(kurus::of(m("-0,005")), m("-0,01"));
        QCOMPARE(kurus::quotient(1, 200), Money()); // 0,00005
    }

    // Output pads day, month and time parts to two digits, while parsing accepts them unpadded. An
    // impossible day and year-first order are refused, and seconds are optional when parsing a
    // time.
    void datesAndTimes()
    {
        QCOMPARE(trtext::formatDate(QDate(2026, 3, 7)), QStringLiteral("07.03.2026"));
        QCOMPARE(trtext::formatTime(QTime(9, 5, 3)), QStringLiteral("09:05:03"));
        QCOMPARE(*trtext::parseDate(u"7.3.2026"), QDate(2026, 3, 7));
        QVERIFY(!trtext::parseDate(u"31.02.2026"));
        QVERIFY(!trtext::parseDate(u"2026-03-07"));
        QCOMPARE(*trtext::parseTime(u"23:59"), QTime(23, 59));
    }

    void turkishCase()
    {
        QCOMPARE(trtext::toUpper(QStringLiteral("kırmızı elma i")), QStringLiteral("KIRMIZI ELMA İ"));
        QCOMPARE(trtext::toLower(QStringLiteral("IŞIK İĞNE ÇÖÜ")), QStringLiteral("ışık iğne çöü"));
        QCOMPARE(trtext::fold(QStringLiteral("ÇAY")), trtext::fold(QStringLiteral("çay")));
        QVERIFY(trtext::fold(QStringLiteral("I")) != trtext::fold(QStringLiteral("i")));
    }

    // Sorting ignores case and puts each plain letter before its Turkish form: C before Ç, ı
    // before İ, S before Ş and U before Ü.
    void turkishOrder()
    {
        QStringList names = {QStringLiteral("Zeytin"), QStringLiteral("çay"), QStringLiteral("Cips"),
                             QStringLiteral("ılık"), QStringLiteral("İncir"), QStringLiteral("Şeker"),
                             QStringLiteral("Süt"), QStringLiteral("Ürün"), QStringLiteral("Un")};
        std::sort(names.begin(), names.end(),
                  [](const QString &a, const QString &b) { return trtext::compare(a, b) < 0; });
        const QStringList expected = {QStringLiteral("Cips"), QStringLiteral("çay"), QStringLiteral("ılık"),
                                      QStringLiteral("İncir"), QStringLiteral("Süt"), QStringLiteral("Şeker"),
                                      QStringLiteral("Un"), QStringLiteral("Ürün"), QStringLiteral("Zeytin")};
        QCOMPARE(names, expected);
    }
};

DORNIKA_TEST(TestAmounts)
#include "TestAmounts.moc"
