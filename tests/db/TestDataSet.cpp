/*
 * Exercises DataSet, Connection, Transaction and GridModel against a ShopFixture database:
 * filters, Turkish-aware search and order, exact money, conversion of typed text, key-based edits
 * and deletes, nested transactions, guards that undo a narrowing or an edit, and reading in
 * blocks. Each test builds its own ShopFixture, and addProduct fills the product table through
 * DataSet::appendRow. Data-driven tests pair a _data slot that lists cases with a slot that
 * QFETCHes them; all filter cases run over one set of products, sales and account movements built
 * in filters. Much of the checking compares what DataSet walks through with first/eof/next against
 * a plain SQL query on the same connection.
 */
#include "ShopBuilders.h"
#include "ShopFixture.h"
#include "TestRegistry.h"

#include "core/Error.h"
#include "core/TurkishText.h"
#include "db/GridModel.h"
#include "db/Transaction.h"

#include <QSet>
#include <QTest>

using namespace db;

namespace {
using testshop::m;

// Appends one product with name, barcode, price and stock. Price and stock are Turkish decimal
// texts such as "12,5", turned into Money by m, and stock defaults to zero.
void addProduct(DataSet &t, const QString &name, const QString &barcode, const char *price, const char *stock = "0")
{
    t.appendRow({{QStringLiteral("UrunAdi"), name}, {QStringLiteral("SeriNumarasi"), barcode},
                 {QStringLiteral("BirimSatisFiyati"), QVariant::fromValue(m(price))},
                 {QStringLiteral("StoktakiBirimMiktari2"), QVariant::fromValue(m(stock))}});
}
} // namespace

class TestDataSet : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void filters_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<Filter>("filter");
        QTest::addColumn<QStringList>("expected"); // UrunAdi / AdiSoyadi / SatisNo as text, in order
        const QDate day(2026, 12, 12);
        QTest::newRow("quote inside a value") << "Urunler" << eq(QStringLiteral("UrunAdi"), QStringLiteral("O'Neil Çay"))
                                              << QStringList{QStringLiteral("O'Neil Çay")};
        // The stocks are 3, 10 and 10,5, so le keeps 10 itself but not 10,5. Rows come back in the
        // order they were added.
        QTest::newRow("number comparison") << "Urunler" << le(QStringLiteral("StoktakiBirimMiktari2"), 10)
                                           << QStringList{QStringLiteral("O'Neil Çay"), QStringLiteral("Kırmızı Elma")};
        // Of the two low-stock products only Kırmızı Elma costs more than 5 (12,5 against 4), so
        // the && narrows the result to one row.
        QTest::newRow("two conditions") << "Urunler"
                                        << (le(QStringLiteral("StoktakiBirimMiktari2"), 10)
                                            && gt(QStringLiteral("BirimSatisFiyati"), QVariant::fromValue(m("5"))))
                                        << QStringList{QStringLiteral("Kırmızı Elma")};
        QTest::newRow("no match") << "Urunler" << eq(QStringLiteral("SeriNumarasi"), QStringLiteral("000"))
                                  << QStringList{};
        // a date bound is midnight: the sale at 14:30 is not "equal" to its day
        QTest::newRow("date equality is midnight") << "Satislar" << eq(QStringLiteral("SatisTarihi"), day)
                                                   << QStringList{QStringLiteral("1")};
        // onDay covers the whole day, so the 14:30 sale (row 2) joins the midnight one.
        QTest::newRow("the whole day") << "Satislar" << onDay(QStringLiteral("SatisTarihi"), day)
                                       << QStringList{QStringLiteral("1"), QStringLiteral("2")};
        // daysBetween takes its last day whole: the day before (row 3), then rows 1 and 2.
        QTest::newRow("range with its last day") << "Satislar"
                                                 << daysBetween(QStringLiteral("SatisTarihi"), day.addDays(-1), day)
                                                 << QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
        // A plain le on a date stops at that day's midnight, so the 14:30 sale falls out and only
        // rows 1 and 3 stay.
        QTest::newRow("range up to midnight") << "Satislar"
                                              << (ge(QStringLiteral("SatisTarihi"), day.addDays(-1))
                                                  && le(QStringLiteral("SatisTarihi"), day))
                                              << QStringList{QStringLiteral("1"), QStringLiteral("3")};
        // cariHareketleri.MusteriNo is text; a number finds it all the same
        QTest::newRow("number against a text column") << "cariHareketleri" << eq(QStringLiteral("MusteriNo"), 7)
                                                      << QStringList{QStringLiteral("70")};
    }
    void filters()
    {
        QFETCH(QString, table);
        QFETCH(Filter, filter);
        QFETCH(QStringList, expected);
        ShopFixture f;
        auto &shop = *f.shop;
        addProduct(shop.tableUrunler, QStringLiteral("O'Neil Çay"), QStringLiteral("111"), "4", "3");
        addProduct(shop.tableUrunler, QStringLiteral("Kırmızı Elma"), QStringLiteral("222"), "12,5", "10");
        addProduct(shop.tableUrunler, QStringLiteral("Süt"), QStringLiteral("333"), "20", "10,5");
        const QDate day(2026, 12, 12);
        // Sales get keys 1, 2 and 3 in this order: midnight of the test day, 14:30 the same day,
        // then the day before. The expected lists name them by SatisNo.
        shop.tableSatislar.appendRow({{QStringLiteral("SatisTarihi"), day}});
        shop.tableSatislar.appendRow({{QStringLiteral("SatisTarihi"), QDateTime(day, QTime(14, 30))}});
        shop.tableSatislar.appendRow({{QStringLiteral("SatisTarihi"), day.addDays(-1)}});
        shop.tableCariHareketleri.appendRow({{QStringLiteral("MusteriNo"), QStringLiteral("7")}, {QStringLiteral("SatisNo"), QStringLiteral("70")}});
        shop.tableCariHareketleri.appendRow({{QStringLiteral("MusteriNo"), QStringLiteral("17")}, {QStringLiteral("SatisNo"), QStringLiteral("71")}});

        // Turns the case's table name into the fixture member's name, the same word with a "table"
        // prefix.
        DataSet &ds = *shop.byName(QStringLiteral("table") + (table == QLatin1String("Urunler") ? QStringLiteral("Urunler")
                                                             : table == QLatin1String("Satislar") ? QStringLiteral("Satislar")
                                                                                                  : QStringLiteral("CariHareketleri")));
        const QString shown = table == QLatin1String("Urunler") ? QStringLiteral("UrunAdi")
                              : table == QLatin1String("Satislar") ? QStringLiteral("SatisNo")
                                                                   : QStringLiteral("SatisNo");
        {
            // The filter holds only while the returned guard lives. The block closes before the
            // filter() check, so the guard has to take it off again.
            auto narrowed = ds.narrow(filter);
            QCOMPARE(ds.recordCount(), expected.size());
            QStringList got;
            for (ds.first(); !ds.eof(); ds.next())
                got << ds.text(shown);
            QCOMPARE(got, expected);
            // On an empty result the getters answer with an empty text, a zero Money and 0 rather
            // than failing.
            if (expected.isEmpty()) {
                QCOMPARE(ds.text(shown), QString());
                QCOMPARE(ds.money(QStringLiteral("BirimSatisFiyati")), Money());
                QCOMPARE(ds.integer(QStringLiteral("KDV")), 0);
            }
        }
        QVERIFY(ds.filter().isEmpty()); // the guard removed it
    }

    void turkishSearchAndOrder()
    {
        ShopFixture f;
        DataSet &t = f.shop->tableUrunler;
        // The names mix dotted and dotless capital I, Ç, lower-case letters and the LIKE wildcards
        // % and _. All have price 1 and an empty barcode.
        for (const char *name : {"KIRMIZI ELMA", "ÇAY 500 GR", "IRMIK", "İNCİR", "çikolata", "%50 İNDİRİMLİ", "A_B"})
            addProduct(t, QString::fromUtf8(name), QString(), "1");
        auto names = [&] {
            QStringList got;
            for (t.first(); !t.eof(); t.next())
                got << t.text(QStringLiteral("UrunAdi"));
            return got;
        };
        // The order set here stays in force under each search below, and the list is checked by it
        // alone once the search is cleared.
        t.setOrder(QStringLiteral("UrunAdi"));
        t.setSearch({QStringLiteral("UrunAdi"), Match::Contains, QStringLiteral("kır")});
        QCOMPARE(names(), QStringList{QStringLiteral("KIRMIZI ELMA")});
        t.setSearch({QStringLiteral("UrunAdi"), Match::Contains, QStringLiteral("çay")});
        QCOMPARE(names(), QStringList{QStringLiteral("ÇAY 500 GR")});
        // ı and i are different letters
        t.setSearch({QStringLiteral("UrunAdi"), Match::StartsWith, QStringLiteral("ir")});
        // IRMIK lowers to ırmık and İNCİR to incir, so neither starts with "ir".
        QCOMPARE(names(), QStringList());
        t.setSearch({QStringLiteral("UrunAdi"), Match::StartsWith, QStringLiteral("ır")});
        QCOMPARE(names(), QStringList{QStringLiteral("IRMIK")});
        // İ lowers to a dotted i, so "inc" finds İNCİR.
        t.setSearch({QStringLiteral("UrunAdi"), Match::Contains, QStringLiteral("inc")});
        QCOMPARE(names(), QStringList{QStringLiteral("İNCİR")});
        // the typed "%" and "_" are plain characters
        t.setSearch({QStringLiteral("UrunAdi"), Match::Contains, QStringLiteral("%5")});
        QCOMPARE(names(), QStringList{QStringLiteral("%50 İNDİRİMLİ")});
        // As a wildcard "_" would match every name; taken literally it finds only A_B.
        t.setSearch({QStringLiteral("UrunAdi"), Match::Contains, QStringLiteral("_")});
        QCOMPARE(names(), QStringList{QStringLiteral("A_B")});
        // Whole needs the complete name after Turkish case folding: "irmik" misses IRMIK, and
        // "ırmık" finds it.
        t.setSearch({QStringLiteral("UrunAdi"), Match::Whole, QStringLiteral("irmik")});
        QCOMPARE(names(), QStringList());
        t.setSearch({QStringLiteral("UrunAdi"), Match::Whole, QStringLiteral("ırmık")});
        QCOMPARE(names(), QStringList{QStringLiteral("IRMIK")});
        // an emptied search lists every row that has a name
        t.setSearch({QStringLiteral("UrunAdi"), Match::Contains, QString()});
        QCOMPARE(names().size(), 7);
        // Turkish order: ç after c, ı before i
        t.clearSearch();
        QCOMPARE(names(), (QStringList{QStringLiteral("%50 İNDİRİMLİ"), QStringLiteral("A_B"), QStringLiteral("ÇAY 500 GR"),
                                       QStringLiteral("çikolata"), QStringLiteral("IRMIK"), QStringLiteral("İNCİR"),
                                       QStringLiteral("KIRMIZI ELMA")}));
    }

    void moneyStaysExact()
    {
        ShopFixture f;
        DataSet &t = f.shop->tableUrunler;
        // Stock starts at 10,3 and the UPDATE subtracts 0,3 in SQL. The row must read back as
        // exactly 10 for le 10 to keep it, where a binary floating subtraction could leave it a
        // hair above.
        addProduct(t, QStringLiteral("Un"), QStringLiteral("1"), "1", "10,3");
        f.connection->exec(QStringLiteral("UPDATE [Urunler] SET [StoktakiBirimMiktari2] = [StoktakiBirimMiktari2] - ?"),
                           {QVariant::fromValue(m("0,3"))});
        auto n = t.narrow(le(QStringLiteral("StoktakiBirimMiktari2"), 10));
        QCOMPARE(t.recordCount(), 1);
        QCOMPARE(t.money(QStringLiteral("StoktakiBirimMiktari2")), m("10"));
        // SUM over the money column must still run on the stored values.
        QCOMPARE(f.connection->query(QStringLiteral("SELECT SUM([StoktakiBirimMiktari2]) FROM [Urunler]")).next(), true);
    }

    void textConversion()
    {
        ShopFixture f;
        DataSet &t = f.shop->tableUrunler;
        // append opens a new row. setText parses each text by its column's type, and nothing is
        // stored until post.
        t.append();
        t.setText(QStringLiteral("BirimSatisFiyati"), QStringLiteral("12,50"));
        // The dot groups thousands and the comma marks decimals, giving 1234,5678.
        t.setText(QStringLiteral("BirimAlisFiyati"), QStringLiteral("1.234,5678"));
        // An empty text is stored as null, as the isNull check after post shows.
        t.setText(QStringLiteral("UrunAdi"), QString());
        t.setText(QStringLiteral("SonKullanmaTarihi"), QStringLiteral("05.01.2027"));
        // A text that is no number throws and leaves the field as it was, so BarkodFiyat2 is still
        // null after post.
        QVERIFY_THROWS_EXCEPTION(Error, t.setText(QStringLiteral("BarkodFiyat2"), QStringLiteral("12a")));
        t.post();
        // text gives the shortest form back: "12,50" reads as "12,5".
        QCOMPARE(t.text(QStringLiteral("BirimSatisFiyati")), QStringLiteral("12,5"));
        QCOMPARE(t.money(QStringLiteral("BirimAlisFiyati")), m("1234,5678"));
        QVERIFY(t.isNull(QStringLiteral("UrunAdi")));
        QVERIFY(t.isNull(QStringLiteral("BarkodFiyat2")));
        QCOMPARE(t.text(QStringLiteral("SonKullanmaTarihi")), QStringLiteral("05.01.2027"));
        // After post the set stays on the new row, whose key is the one just inserted.
        QCOMPARE(t.lastInsertId(), t.currentKey());
    }

    void editNeverAppends()
    {
        ShopFixture f;
        DataSet &t = f.shop->tableUrunler;
        addProduct(t, QStringLiteral("Un"), QStringLiteral("1"), "1");
        {
            // The filter matches no row, so there is nothing to edit. edit throws, and the state
            // stays Browse rather than turning into an insert.
            auto n = t.narrow(eq(QStringLiteral("SeriNumarasi"), QStringLiteral("yok")));
            QVERIFY_THROWS_EXCEPTION(Error, t.edit());
            QCOMPARE(t.state(), DataSet::State::Browse);
        }
        // the row went away under an edit: an error, and nothing inserted
        t.first();
        t.edit();
        t.setText(QStringLiteral("UrunAdi"), QStringLiteral("Un 2"));
        // Deletes the row behind the set's back while the edit is open. post must then fail,
        // because its update by key finds nothing, and it must not insert instead.
        f.connection->exec(QStringLiteral("DELETE FROM [Urunler]"));
        QVERIFY_THROWS_EXCEPTION(Error, t.post());
        // cancel leaves the failed edit; refresh then shows the empty table.
        t.cancel();
        t.refresh();
        QCOMPARE(t.recordCount(), 0);
    }

    void updatesAndDeletesGoByKey()
    {
        ShopFixture f;
        DataSet &t = f.shop->tableUrunler;
        addProduct(t, QStringLiteral("A"), QStringLiteral("1"), "1");
        addProduct(t, QStringLiteral("B"), QStringLiteral("2"), "2");
        addProduct(t, QStringLiteral("C"), QStringLiteral("3"), "3");
        // locate moves to the first row whose UrunAdi is B and reports whether one was found.
        QVERIFY(t.locate(QStringLiteral("UrunAdi"), QStringLiteral("B")));
        t.edit();
        t.setValue(QStringLiteral("BirimSatisFiyati"), QVariant::fromValue(m("2,25")));
        t.post();
        QCOMPARE(t.text(QStringLiteral("UrunAdi")), QStringLiteral("B")); // stays on the posted row
        // recNo counts from 1, so B, the second row, is 2.
        QCOMPARE(t.recNo(), 2);
        // remove deletes by the current key, so only B goes.
        t.remove();
        QCOMPARE(t.recordCount(), 2);
        QCOMPARE(t.text(QStringLiteral("UrunAdi")), QStringLiteral("C")); // the next row takes its place
        // lookup finds a value by another column. A barcode with no row gives an invalid QVariant.
        QCOMPARE(t.lookup(QStringLiteral("SeriNumarasi"), QStringLiteral("1"), QStringLiteral("UrunAdi")).toString(),
                 QStringLiteral("A"));
        QVERIFY(!t.lookup(QStringLiteral("SeriNumarasi"), QStringLiteral("2"), QStringLiteral("UrunAdi")).isValid());
    }

    void transactionIsWholeOrNothing()
    {
        ShopFixture f;
        Connection &c = *f.connection;
        try {
            // The outer Transaction is never committed. Leaving the try by the throw destroys it,
            // which undoes everything written inside it.
            Transaction tx(c);
            c.insert(QStringLiteral("Satislar"), {{QStringLiteral("MusteriAdi"), QStringLiteral("yarım")}});
            {
                Transaction inner(c); // an operation calling another joins it
                c.insert(QStringLiteral("SatilanUrunler"), {{QStringLiteral("UrunAdi"), QStringLiteral("x")}});
                // Committing the joined inner transaction does not write by itself: its row still
                // depends on the outer one, as the zero counts below show.
                inner.commit();
            }
            throw Error(QStringLiteral("kesildi"));
        } catch (const Error &) {
        }
        QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM [Satislar]")).toInt(), 0);
        QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM [SatilanUrunler]")).toInt(), 0);
        // A depth of 0 means each Transaction gave its level back when it was destroyed, the
        // failed one included.
        QCOMPARE(c.transactionDepth(), 0);
        {
            Transaction tx(c);
            c.insert(QStringLiteral("Satislar"), {{QStringLiteral("MusteriAdi"), QStringLiteral("tam")}});
            // A committed transaction keeps its row, so the count is 1.
            tx.commit();
        }
        QCOMPARE(c.scalar(QStringLiteral("SELECT COUNT(*) FROM [Satislar]")).toInt(), 1);
    }

    void overLongTextIsRefused()
    {
        ShopFixture f;
        // A 51-character category name is refused with an Error rather than cut short.
        QVERIFY_THROWS_EXCEPTION(Error, f.connection->insert(QStringLiteral("Kategoriler"),
                                                             {{QStringLiteral("KategoriAdi"), QString(51, QLatin1Char('x'))}}));
        // 255 characters fit every copy of a product name
        f.connection->insert(QStringLiteral("SatilanUrunler"), {{QStringLiteral("UrunAdi"), QString(255, QChar(0x015F))}});
    }

    // An operation that leaves by an error leaves no edit pending; a posted
    // one stays written.
    void editGuardCancelsUnlessPosted()
    {
        ShopFixture f;
        DataSet &t = f.shop->tableUrunler;
        addProduct(t, QStringLiteral("Elma"), QStringLiteral("1"), "2");
        try {
            // editing() starts an edit and returns a guard. When the throw destroys it without a
            // post, the edit is cancelled, and the name change is undone with it.
            auto editing = t.editing();
            t.setText(QStringLiteral("UrunAdi"), QStringLiteral("Armut"));
            // A price that is no number throws here, so the QFAIL below is never reached.
            t.setText(QStringLiteral("BirimSatisFiyati"), QStringLiteral("iki"));
            QFAIL("a text that is no number was taken as a price");
        } catch (const Error &) {
        }
        QCOMPARE(t.state(), DataSet::State::Browse);
        QCOMPARE(t.text(QStringLiteral("UrunAdi")), QStringLiteral("Elma"));
        {
            auto editing = t.editing();
            t.setText(QStringLiteral("UrunAdi"), QStringLiteral("Armut"));
            // After a post inside its scope, the guard's exit leaves the written row alone, and
            // refresh shows that the name reached the table.
            t.post();
        }
        t.refresh();
        QCOMPARE(t.text(QStringLiteral("UrunAdi")), QStringLiteral("Armut"));
    }

    // What a window leaves on a shared table is gone when it gives its claim back.
    void resetLeavesTheTableAsNew()
    {
        ShopFixture f;
        DataSet &t = f.shop->tableUrunler;
        addProduct(t, QStringLiteral("Elma"), QStringLiteral("1"), "2");
        addProduct(t, QStringLiteral("Armut"), QStringLiteral("2"), "3");
        t.setFilter(eq(QStringLiteral("SeriNumarasi"), QStringLiteral("2")));
        t.setSearch({QStringLiteral("UrunAdi"), Match::Contains, QStringLiteral("a")});
        t.setOrder(QStringLiteral("UrunAdi"), false);
        t.edit();
        // reset takes a list of tables. For this one it ends the edit, drops filter, search and
        // order, and lists every row again.
        ShopData::reset({&t});
        QCOMPARE(t.state(), DataSet::State::Browse);
        QVERIFY(t.filter().isEmpty());
        QVERIFY(!t.search().isSet());
        QVERIFY(t.order().isEmpty());
        QCOMPARE(t.recordCount(), 2);
        QVERIFY(t.first());
        // With no order the rows come in key order, so Elma, added first, is first.
        QCOMPARE(t.text(QStringLiteral("UrunAdi")), QStringLiteral("Elma"));
    }

    void manyRowsAreReadAsNeeded()
    {
        ShopFixture f;
        Connection &c = *f.connection;
        {
            Transaction tx(c);
            for (int i = 0; i < 1000; ++i)
                c.insert(QStringLiteral("Musteriler"), {{QStringLiteral("AdiSoyadi"), QStringLiteral("Müşteri %1").arg(i)}});
            tx.commit();
        }
        DataSet &t = f.shop->tableMusteriler;
        // what a grid shows first comes before the rest is read
        QVERIFY(t.first());
        // Moving to the first row reads only an opening block of fewer than 100 rows.
        QVERIFY(t.fetchedCount() < 100);
        // recordCount gets the full total without fetching every row, as the fetchedCount check
        // after it shows.
        QCOMPARE(t.recordCount(), 1000);
        QVERIFY(t.fetchedCount() < 1000);
        // setRecNo counts from 1 and the names from 0, so record 900 is Müşteri 899.
        QVERIFY(t.setRecNo(900));
        QCOMPARE(t.text(QStringLiteral("AdiSoyadi")), QStringLiteral("Müşteri 899"));
        QVERIFY(t.last());
        QCOMPARE(t.recNo(), 1000);
        // next past the last row returns false and sets eof, and recNo stays on 1000.
        QVERIFY(!t.next());
        QVERIFY(t.eof());
        QCOMPARE(t.recNo(), 1000);
    }

    // Every order a window asks for, read a block at a time: each row once,
    // in the order one whole SELECT gives, and no read left open between blocks.
    void blocksFollowTheOrder_data()
    {
        QTest::addColumn<QList<db::Order>>("order");
        QTest::addColumn<QString>("sqlOrder");
        QTest::addColumn<bool>("searched");
        const auto o = [](const char *column, bool ascending = true) {
            return Order{QString::fromLatin1(column), ascending};
        };
        // With no order the key alone sorts. Every other order ends in [MusteriNo], so rows that
        // tie keep one fixed order.
        QTest::newRow("key") << QList<Order>() << "[MusteriNo]" << false;
        QTest::newRow("key descending") << QList<Order>{o("MusteriNo", false)} << "[MusteriNo] DESC" << false;
        // In the reference SQL text columns go through TR_KEY and amounts and dates do not. A
        // descending column keeps DESC while the key tiebreak stays ascending.
        QTest::newRow("name") << QList<Order>{o("AdiSoyadi")} << "TR_KEY([AdiSoyadi]), [MusteriNo]" << false;
        QTest::newRow("name descending, searched")
            << QList<Order>{o("AdiSoyadi", false)} << "TR_KEY([AdiSoyadi]) DESC, [MusteriNo]" << true;
        QTest::newRow("amount with nulls") << QList<Order>{o("ToplamBorc")} << "[ToplamBorc], [MusteriNo]" << false;
        QTest::newRow("amount with nulls descending")
            << QList<Order>{o("ToplamBorc", false)} << "[ToplamBorc] DESC, [MusteriNo]" << false;
        QTest::newRow("group, then name descending")
            << QList<Order>{o("MusteriGrubAdi"), o("AdiSoyadi", false)}
            << "TR_KEY([MusteriGrubAdi]), TR_KEY([AdiSoyadi]) DESC, [MusteriNo]" << false;
        QTest::newRow("date descending, then amount, searched")
            << QList<Order>{o("OdemeTarihi", false), o("ToplamBorc")}
            << "[OdemeTarihi] DESC, [ToplamBorc], [MusteriNo]" << true;
    }
    void blocksFollowTheOrder()
    {
        QFETCH(QList<Order>, order);
        QFETCH(QString, sqlOrder);
        QFETCH(bool, searched);
        ShopFixture f;
        Connection &c = *f.connection;
        {
            // few distinct values, nulls among them, so that ties run across blocks
            Transaction tx(c);
            // Six names with one empty and three groups with one empty; the empty ones are stored
            // as null.
            const QStringList names{QStringLiteral("Çağrı"), QStringLiteral("cem"), QStringLiteral("IŞIK"),
                                    QStringLiteral("İlker"), QString(), QStringLiteral("Ali")};
            const QStringList groups{QStringLiteral("Toptan"), QStringLiteral("çarşı"), QString()};
            for (int i = 0; i < 1300; ++i) {
                // i % 7 % 3 gives groups 0,1,2,0,1,2,0 over each seven rows, so the group cycle
                // runs out of step with the six-name cycle.
                QVariantMap row{{QStringLiteral("AdiSoyadi"), names[i % names.size()].isEmpty() ? QVariant() : QVariant(names[i % names.size()])},
                                {QStringLiteral("MusteriGrubAdi"), groups[i % 7 % groups.size()].isEmpty() ? QVariant() : QVariant(groups[i % 7 % groups.size()])}};
                // Every row with i % 5 == 0 has no amount and every row with i % 3 == 0 has no
                // date. Amounts are the raw value (i % 11) * 2500, and dates are one of four days
                // at 09:00.
                if (i % 5)
                    row.insert(QStringLiteral("ToplamBorc"), QVariant::fromValue(Money::fromRaw(qint64(i % 11) * 2500)));
                if (i % 3)
                    row.insert(QStringLiteral("OdemeTarihi"), QDateTime(QDate(2026, 1, 1 + i % 4), QTime(9, 0)));
                c.insert(QStringLiteral("Musteriler"), row);
            }
            tx.commit();
        }
        // The reference query filters with TR_MATCH on "i", matching the searched DataSet's
        // Contains "i".
        const QString where = searched ? QStringLiteral(" WHERE TR_MATCH([AdiSoyadi], 'i', 0)") : QString();
        QList<int> expected;
        {
            // One whole SELECT gives the expected key order, read to the end before the DataSet
            // starts.
            Query q = c.query(QStringLiteral("SELECT [MusteriNo] FROM [Musteriler]%1 ORDER BY %2").arg(where, sqlOrder));
            while (q.next())
                expected << q.integer(0);
        }
        QVERIFY(expected.size() > 300); // more than a block

        DataSet t(c, QStringLiteral("Musteriler"));
        t.setOrder(order);
        if (searched)
            t.setSearch({QStringLiteral("AdiSoyadi"), Match::Contains, QStringLiteral("i")});
        QList<int> got;
        for (t.first(); !t.eof(); t.next()) {
            got << t.currentKey();
            // Every 100 rows, no read may be left open on the connection, and more rows must be
            // fetchable unless the walk is within 300 rows of the end.
            if (got.size() % 100 == 0) {
                QCOMPARE(c.readsInProgress(), 0);
                QVERIFY(t.canFetchMore() || got.size() > expected.size() - 300);
            }
        }
        QCOMPARE(got, expected);
        QCOMPARE(t.recordCount(), expected.size());
    }

    // Half a list read, another till adds rows before and after the rows read,
    // commits, and the file is checkpointed: the rest follows without a row
    // read twice, and the new rows after the last one read come too.
    void otherTillsWriteBetweenBlocks()
    {
        ShopFixture f;
        Connection &c = *f.connection;
        {
            Transaction tx(c);
            // Names are padded to four digits, M0000 to M0599, so text order matches the order
            // they were added.
            for (int i = 0; i < 600; ++i)
                c.insert(QStringLiteral("Musteriler"), {{QStringLiteral("AdiSoyadi"), QStringLiteral("M%1").arg(i, 4, 10, QLatin1Char('0'))}});
            tx.commit();
        }
        DataSet t(c, QStringLiteral("Musteriler"));
        t.setOrder(QStringLiteral("AdiSoyadi"));
        QVERIFY(t.first());
        // Record 100 lies in a read block, and more rows remain to fetch, yet no read is open to
        // hold an old snapshot.
        QVERIFY(t.setRecNo(100));
        QVERIFY(t.canFetchMore());
        QCOMPARE(c.readsInProgress(), 0);

        // A second connection to the same file plays the other till.
        auto other = Connection::openFile(f.env.path(QStringLiteral("veritabani.db")));
        // "A önce" sorts before every M name and "Z sonra" after all of them.
        other->insert(QStringLiteral("Musteriler"), {{QStringLiteral("AdiSoyadi"), QStringLiteral("A önce")}});
        other->insert(QStringLiteral("Musteriler"), {{QStringLiteral("AdiSoyadi"), QStringLiteral("Z sonra")}});
        Query checkpoint = other->query(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        QVERIFY(checkpoint.next());
        QCOMPARE(checkpoint.integer(0), 0); // not busy: no reader holds an old snapshot

        QStringList names;
        // Walking again from the first row must list each name once and include "Z sonra", which
        // lies past the last row read before.
        for (t.first(); !t.eof(); t.next())
            names << t.text(QStringLiteral("AdiSoyadi"));
        QCOMPARE(names.size(), QSet<QString>(names.begin(), names.end()).size());
        QVERIFY(names.contains(QStringLiteral("Z sonra")));
    }

    void gridWritesTheRowItLeaves()
    {
        ShopFixture f;
        DataSet &t = f.shop->tableUrunler;
        addProduct(t, QStringLiteral("A"), QStringLiteral("1"), "1");
        addProduct(t, QStringLiteral("B"), QStringLiteral("2"), "2");
        GridModel model(t);
        model.setColumns({{QStringLiteral("UrunAdi"), QStringLiteral("Ürün Adı"), GridModel::Format::Text,
                           Qt::AlignLeft, true, {}},
                          {QStringLiteral("BirimSatisFiyati"), QStringLiteral("Fiyat"), GridModel::Format::Currency,
                           Qt::AlignRight, true, {}}});
        QCOMPARE(model.rowCount(), 2);
        // Currency shows two decimals, so price 2 reads as 2,00.
        QCOMPARE(model.data(model.index(1, 1), Qt::DisplayRole).toString(), QStringLiteral("2,00"));
        QStringList rejected;
        connect(&model, &GridModel::editRejected, [&](const QString &msg) { rejected << msg; });
        // A text that is no number is refused: setData returns false and editRejected fires once
        // with a message.
        QVERIFY(!model.setData(model.index(0, 1), QStringLiteral("on iki"), Qt::EditRole));
        QCOMPARE(rejected.size(), 1);
        QVERIFY(model.setData(model.index(0, 1), QStringLiteral("12,5"), Qt::EditRole));
        // not written until the grid leaves the row
        QCOMPARE(f.connection->scalar(QStringLiteral("SELECT [BirimSatisFiyati] FROM [Urunler] WHERE [UrunAdi] = 'A'")).toLongLong(),
                 10000);
        // Moving the grid to row 1 posts row 0. The stored raw value goes from 10000 for a price
        // of 1 to 125000 for 12,5, ten thousand per unit.
        model.currentRowChanged(1);
        QCOMPARE(f.connection->scalar(QStringLiteral("SELECT [BirimSatisFiyati] FROM [Urunler] WHERE [UrunAdi] = 'A'")).toLongLong(),
                 125000);
        // The display reads the posted value back with two decimals, as 12,50.
        QCOMPARE(model.data(model.index(0, 1), Qt::DisplayRole).toString(), QStringLiteral("12,50"));
    }
};

DORNIKA_TEST(TestDataSet)
#include "TestDataSet.moc"
