/*
 * Checks the SQL Server dialect's statements and value conversions without a server, and the
 * SQLite dialect's reading and writing of date-time texts. On a real file it also checks inserts
 * that keep a given key and a read over a damaged file. Statement and value checks are
 * data-driven: each _data slot builds the text or conversion with a dialect object, and the
 * matching slot compares it with the expected result. satislar supplies a three-column schema
 * whose first column is the counter key.
 */
#include "ShopBuilders.h"
#include "ShopFixture.h"
#include "TestRegistry.h"

#include "core/Error.h"
#include "core/TurkishText.h"
#include "db/DataSet.h"
#include "db/Dialect.h"
#include "db/Transaction.h"

#include <QFile>
#include <QTest>

using namespace db;

namespace {
using testshop::m;

// Builds a Satislar schema: SatisNo as the counter key (last argument true), a money amount and a
// text of width 50.
TableSchema satislar()
{
    TableSchema t;
    t.name = QStringLiteral("Satislar");
    t.columns = {SqlServerDialect::column(QStringLiteral("SatisNo"), QStringLiteral("int"), 0, true),
                 SqlServerDialect::column(QStringLiteral("Tutar"), QStringLiteral("money"), 0, false),
                 SqlServerDialect::column(QStringLiteral("Kasiyer"), QStringLiteral("nvarchar"), 50, false)};
    return t;
}
} // namespace

// The server's statements and conversions, checked without a server.
class TestDialect : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void serverStatements_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("expected");
        const SqlServerDialect d;
        const TableSchema t = satislar();
        const QStringList cols = {QStringLiteral("Tutar"), QStringLiteral("Kasiyer")};
        // The insert returns the new key through OUTPUT INSERTED. With no columns it falls back to
        // DEFAULT VALUES.
        QTest::newRow("insert returns the key")
            << d.insertSql(t, cols) << "INSERT INTO [Satislar] ([Tutar], [Kasiyer]) OUTPUT INSERTED.[SatisNo] VALUES (?, ?)";
        QTest::newRow("insert of defaults")
            << d.insertSql(t, {}) << "INSERT INTO [Satislar] OUTPUT INSERTED.[SatisNo] DEFAULT VALUES";
        // insertWithKeySql returns three statements: IDENTITY_INSERT on, the insert at
        // keptKeyInsertIndex, and off at index 2.
        const QStringList keep = d.insertWithKeySql(t, QStringList{QStringLiteral("SatisNo")} + cols);
        QTest::newRow("identity insert on") << keep.value(0) << "SET IDENTITY_INSERT [Satislar] ON";
        QTest::newRow("insert with key")
            << keep.value(d.keptKeyInsertIndex()) << "INSERT INTO [Satislar] ([SatisNo], [Tutar], [Kasiyer]) VALUES (?, ?, ?)";
        QTest::newRow("identity insert off") << keep.value(2) << "SET IDENTITY_INSERT [Satislar] OFF";
        // Placeholders run in order: the set values, then the key, then those of the extra
        // condition, which is ANDed on.
        QTest::newRow("update by key") << d.updateByKeySql(t, cols, QStringLiteral("([Kasiyer] = ?)"))
                                       << "UPDATE [Satislar] SET [Tutar] = ?, [Kasiyer] = ? WHERE [SatisNo] = ? AND ([Kasiyer] = ?)";
        QTest::newRow("page") << d.pageSql(QStringLiteral("SELECT [SatisNo] FROM [Satislar] ORDER BY [SatisNo]"))
                              << "SELECT [SatisNo] FROM [Satislar] ORDER BY [SatisNo] OFFSET ? ROWS FETCH NEXT ? ROWS ONLY";
        // SQL Server's OFFSET needs an ORDER BY, so a query without one gets ORDER BY (SELECT
        // NULL).
        QTest::newRow("page without order") << d.pageSql(QStringLiteral("SELECT [a] FROM [t]"))
                                            << "SELECT [a] FROM [t] ORDER BY (SELECT NULL) OFFSET ? ROWS FETCH NEXT ? ROWS ONLY";
        QTest::newRow("date of") << d.dateOf(QStringLiteral("[Tarih]")) << "CAST([Tarih] AS date)";
        // Joins the date part of one column to the time part of another by adding both as
        // datetime.
        QTest::newRow("day of one column at the time of another")
            << d.dateAndTimeOf(QStringLiteral("[Belgetarihi]"), QStringLiteral("[BelgeSaat]"))
            << "(CAST(CAST([Belgetarihi] AS date) AS datetime) + CAST(CAST([BelgeSaat] AS time) AS datetime))";
        // Rebuilds a day.month.year text as year, month, day from character positions 7, 4 and 1,
        // so text order follows date order.
        QTest::newRow("short-date text by date") << d.shortDateKey(QStringLiteral("[OdenenTarih]"))
                                                 << "(SUBSTRING([OdenenTarih], 7, 4) + SUBSTRING([OdenenTarih], 4, 2) + "
                                                    "SUBSTRING([OdenenTarih], 1, 2))";
        // A ] inside a name is doubled.
        QTest::newRow("quoting") << Dialect::quoteName(QStringLiteral("a]b")) << "[a]]b]";
        QVariantList params;
        // The search uses a Turkish case-insensitive collation and a backslash as the LIKE escape.
        QTest::newRow("search")
            << d.searchSql(QStringLiteral("[UrunAdi]"), Search{QStringLiteral("UrunAdi"), Match::StartsWith, QString()}, params)
            << "([UrunAdi] COLLATE Turkish_CI_AS LIKE ? ESCAPE '\\')";
    }
    void serverStatements()
    {
        QFETCH(QString, sql);
        QFETCH(QString, expected);
        QCOMPARE(sql, expected);
    }

    void serverValues_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QVariant>("given");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QVariant>("readBack");
        const auto money = [](const char *t) { return QVariant::fromValue(m(t)); };
        const QDateTime late(QDate(2024, 3, 9), QTime(23, 59, 59));
        // Money goes to the server as decimal text with four places: 12,34 becomes 12.3400.
        QTest::newRow("money to decimal text") << int(ColumnType::Money) << money("12,34") << QVariant(QStringLiteral("12.3400"))
                                               << money("12,34");
        QTest::newRow("negative money") << int(ColumnType::Money) << money("-0,5") << QVariant(QStringLiteral("-0.5000"))
                                        << money("-0,5");
        // A typed Turkish amount is parsed first, with the dot grouping thousands.
        QTest::newRow("typed amount") << int(ColumnType::Money) << QVariant(QStringLiteral("1.234,5"))
                                      << QVariant(QStringLiteral("1234.5000")) << money("1234,5");
        // Milliseconds are dropped, not rounded, so 23:59:59.999 stays on the same day.
        QTest::newRow("date-time, milliseconds dropped")
            << int(ColumnType::DateTime) << QVariant(QDateTime(late.date(), QTime(23, 59, 59, 999))) << QVariant(late)
            << QVariant(late);
        // A day.month.year text becomes midnight of that day.
        QTest::newRow("typed date") << int(ColumnType::DateTime) << QVariant(QStringLiteral("09.03.2024"))
                                    << QVariant(QDateTime(QDate(2024, 3, 9), QTime(0, 0)))
                                    << QVariant(QDateTime(QDate(2024, 3, 9), QTime(0, 0)));
        // YesNo takes the word Evet and the number 0 as well as booleans.
        QTest::newRow("yes") << int(ColumnType::YesNo) << QVariant(QStringLiteral("Evet")) << QVariant(true) << QVariant(true);
        QTest::newRow("no") << int(ColumnType::YesNo) << QVariant(0) << QVariant(false) << QVariant(false);
        // A blank text for an integer column is stored as null.
        QTest::newRow("empty integer is null") << int(ColumnType::Integer) << QVariant(QStringLiteral(" ")) << QVariant()
                                               << QVariant();
    }
    void serverValues()
    {
        QFETCH(int, type);
        QFETCH(QVariant, given);
        QFETCH(QVariant, stored);
        QFETCH(QVariant, readBack);
        const SqlServerDialect d;
        const QVariant s = d.toSql(given, ColumnType(type));
        QCOMPARE(s, stored);
        QCOMPARE(d.fromSql(s, ColumnType(type)), readBack);
    }

    void serverMoneyAsTheDriverGivesIt()
    {
        const SqlServerDialect d;
        // The driver may hand money over as text or as a double; both read back as exact Money.
        QCOMPARE(d.fromSql(QStringLiteral("0.0100"), ColumnType::Money).value<Money>(), m("0,01"));
        QCOMPARE(d.fromSql(2.5, ColumnType::Money).value<Money>(), m("2,5"));
        QVERIFY_THROWS_EXCEPTION(Error, d.toSql(QStringLiteral("on iki"), ColumnType::Money));
    }

    // stored date texts: the written form read directly, other forms by the
    // general parser, an impossible date as no value
    void storedDateTimes_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QVariant>("read");
        const QDateTime leap(QDate(2024, 2, 29), QTime(23, 59, 59));
        QTest::newRow("written") << "2024-02-29 23:59:59" << QVariant(leap);
        QTest::newRow("with milliseconds") << "2024-02-29 23:59:59.000" << QVariant(leap);
        QTest::newRow("with a T") << "2024-02-29T23:59:59" << QVariant(leap);
        QTest::newRow("date only") << "2024-02-29" << QVariant(QDateTime(leap.date(), QTime(0, 0)));
        // A day that does not exist in that year reads as no value rather than as a nearby day.
        QTest::newRow("no such day") << "2023-02-29 10:00:00" << QVariant();
        // Hour 24 is refused rather than rolled into the next day.
        QTest::newRow("no such hour") << "2024-02-29 24:00:00" << QVariant();
        QTest::newRow("a sign among the digits") << "2024-+2-29 10:00:00" << QVariant();
    }
    void storedDateTimes()
    {
        QFETCH(QString, stored);
        QFETCH(QVariant, read);
        QCOMPARE(SqliteDialect().fromSql(stored, ColumnType::DateTime), read);
    }

    // the file's date-time text from each kind of value: a date alone at
    // midnight, a time alone on the day times are kept on, whole seconds
    void sqliteDateTimes_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("stored");
        QTest::newRow("date") << QVariant(QDate(2024, 2, 29)) << QVariant(QStringLiteral("2024-02-29 00:00:00"));
        // Years below 1000 are padded to four digits.
        QTest::newRow("early year") << QVariant(QDate(987, 6, 5)) << QVariant(QStringLiteral("0987-06-05 00:00:00"));
        // A time alone is put on the fixed day the file keeps times on, with milliseconds dropped.
        QTest::newRow("time") << QVariant(QTime(23, 59, 59, 999)) << QVariant(QStringLiteral("1899-12-30 23:59:59"));
        QTest::newRow("date-time") << QVariant(QDateTime(QDate(2024, 2, 29), QTime(7, 8, 9, 500)))
                                   << QVariant(QStringLiteral("2024-02-29 07:08:09"));
        QTest::newRow("typed date") << QVariant(QStringLiteral("09.03.2024")) << QVariant(QStringLiteral("2024-03-09 00:00:00"));
        // An invalid date gives an empty text.
        QTest::newRow("no date") << QVariant(QDate()) << QVariant(QStringLiteral(""));
    }
    void sqliteDateTimes()
    {
        QFETCH(QVariant, value);
        QFETCH(QVariant, stored);
        QCOMPARE(SqliteDialect().toSql(value, ColumnType::DateTime).toString(), stored.toString());
    }

    void serverCatalogueTypes()
    {
        // int is a Counter only when the flag is set. decimal maps to Money, datetime2 to DateTime
        // and bit to YesNo, and nvarchar keeps its width.
        QCOMPARE(SqlServerDialect::column(QStringLiteral("a"), QStringLiteral("int"), 0, true).type, ColumnType::Counter);
        QCOMPARE(SqlServerDialect::column(QStringLiteral("a"), QStringLiteral("int"), 0, false).type, ColumnType::Integer);
        QCOMPARE(SqlServerDialect::column(QStringLiteral("a"), QStringLiteral("decimal"), 0, false).type, ColumnType::Money);
        QCOMPARE(SqlServerDialect::column(QStringLiteral("a"), QStringLiteral("datetime2"), 0, false).type, ColumnType::DateTime);
        QCOMPARE(SqlServerDialect::column(QStringLiteral("a"), QStringLiteral("bit"), 0, false).type, ColumnType::YesNo);
        const Column text = SqlServerDialect::column(QStringLiteral("a"), QStringLiteral("nvarchar"), 40, false);
        QCOMPARE(text.type, ColumnType::Text);
        QCOMPARE(text.width, 40);
    }

    // Keeping the key writes the row under the number given, and the counter
    // goes on from there.
    void insertKeepingTheKey()
    {
        ShopFixture f;
        Connection &c = *f.connection;
        // KeepKey writes the row under SatisNo 41 as given.
        c.insert(QStringLiteral("Satislar"), {{QStringLiteral("SatisNo"), 41}, {QStringLiteral("Kasiyer"), QStringLiteral("a")}},
                 Connection::KeepKey{});
        QCOMPARE(c.scalar(QStringLiteral("SELECT [Kasiyer] FROM [Satislar] WHERE [SatisNo] = 41")).toString(), QStringLiteral("a"));
        // The counter goes on after the kept key, so the next plain insert gets 42.
        QCOMPARE(c.insert(QStringLiteral("Satislar"), {{QStringLiteral("Kasiyer"), QStringLiteral("b")}}), 42);
        // With an extra condition that does not match, updateByKey changes 0 rows; without one it
        // changes 1.
        QCOMPARE(c.updateByKey(QStringLiteral("Satislar"), 41, {{QStringLiteral("Kasiyer"), QStringLiteral("c")}},
                               eq(QStringLiteral("Kasiyer"), QStringLiteral("başka"))),
                 0);
        QCOMPARE(c.updateByKey(QStringLiteral("Satislar"), 41, {{QStringLiteral("Kasiyer"), QStringLiteral("c")}}), 1);
        QCOMPARE(c.scalar(QStringLiteral("SELECT [Kasiyer] FROM [Satislar] WHERE [SatisNo] = 41")).toString(), QStringLiteral("c"));
    }

    // A read that fails half way (here a damaged file) reaches the user as an
    // error; it never looks like the end of the rows.
    void failedReadIsAnError()
    {
        TestEnvironment env;
        const QString path = env.path(QStringLiteral("veritabani.db"));
        const int rows = 3000;
        {
            auto c = Connection::openFile(path);
            // DELETE journaling keeps the rows in the main file rather than a write-ahead log, so
            // damaging the file reaches them.
            c->exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
            c->exec(QStringLiteral("CREATE TABLE [Uzun] ([no] INTEGER PRIMARY KEY AUTOINCREMENT, [Metin] VARCHAR(255))"));
            Transaction tx(*c);
            // 3000 rows of 200 characters spread over many pages.
            for (int i = 0; i < rows; ++i)
                c->insert(QStringLiteral("Uzun"), {{QStringLiteral("Metin"), QString(200, QLatin1Char('x'))}});
            tx.commit();
        }
        {
            // spoil the pages at the end of the file, where the last rows are
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            const qint64 size = file.size();
            // Overwrites the last fifth of the file with filler bytes.
            QVERIFY(file.seek(size - size / 5));
            QVERIFY(file.write(QByteArray(size / 5, '\xA5')) > 0);
        }
        auto c = Connection::openFile(path);
        DataSet t(*c, QStringLiteral("Uzun"));
        QVERIFY(t.first());
        // first has already read one row; the loop counts the rest until next throws.
        int read = 1;
        QVERIFY_THROWS_EXCEPTION(Error, {
            while (t.next())
                ++read;
        });
        // The error came before every row was counted, so the read did not stop as if the rows had
        // ended.
        QVERIFY(read < rows);
    }
};

DORNIKA_TEST(TestDialect)
#include "TestDialect.moc"
