// Day-summary figures on the large shop with an open day of 2,000 sales
// (their lines and payments), 300 collections and 50 expenses: the fifteen
// figures, the same sums on raw SQLite as the floor, the day close of that
// day, and CARİ DETAY over all dates.
#include "BenchMain.h"
#include "LargeShop.h"

#include "accounts/AccountDetail.h"
#include "db/Connection.h"
#include "platform/SettingsStore.h"
#include "records/DayClose.h"
#include "records/DayFigures.h"
#include "records/OpenDay.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <sqlite3.h>

namespace {

// Members are destroyed in reverse order, so the connection is closed before the temporary
// directory holding its file is removed.
struct Shop {
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<db::Connection> connection;
};

// The large shop holds sales only: the day's payments, 300 collections and
// payments, 50 expenses, and a journal of four rows per customer are added.
void addTheDaysOtherRecords(db::Connection &c)
{
    // The sale number 2,000 below the highest: with a top number of 250000 it is 248000, and sales
    // 248001 to 250000 are taken.
    const int from = c.scalar(QStringLiteral("SELECT MAX([SatisNo]) - 2000 FROM [Satislar]")).toInt();
    // Each of those sales gets one payment row paid wholly in cash, with kart and borc at 0, dated
    // as the sale.
    c.exec(QStringLiteral("INSERT INTO [satisHareketleri] ([satisNo], [nakit], [kart], [borc], [tarih]) "
                          "SELECT [SatisNo], [ToplamTutar], 0, 0, [SatisTarihi] FROM [Satislar] WHERE [SatisNo] > ?"),
           {from});
    // The kinds cycle with i % 3, giving 100 rows each; they are the same islemTipi texts the raw
    // floor's three Finans sums filter on.
    const char *kinds[] = {"Nakit", "Kredi Kartı", "Çek"};
    // Customers 1 to 300, collections of 10 + i and payments of i % 7, so payments run from 0 to
    // 6.
    for (int i = 0; i < 300; ++i)
        c.insert(QStringLiteral("Finans"), {{QStringLiteral("MusteriNo"), 1 + i},
                                            {QStringLiteral("islemTipi"), QString::fromUtf8(kinds[i % 3])},
                                            {QStringLiteral("TahsilatMiktari"), QVariant::fromValue(Money::fromInt(10 + i))},
                                            {QStringLiteral("OdemeMiktari"), QVariant::fromValue(Money::fromInt(i % 7))}});
    for (int i = 0; i < 50; ++i)
        c.insert(QStringLiteral("MasrafGiderler"), {{QStringLiteral("Miktar"), QVariant::fromValue(Money::fromInt(5 + i))}});
    // The column name is pasted into the SQL and the kind is bound, so each move adds one row per
    // customer: four rows per customer in all.
    const char *moves[][2] = {{"POS Satış", "Borc"}, {"Tahsilat", "Alacak"}, {"Ödeme", "Borc"}, {"POS Satış", "Borc"}};
    for (const auto &[kind, column] : moves)
        c.exec(QStringLiteral("INSERT INTO [cariHareketleri] ([MusteriNo], [HareketTipi], [%1], [Tarih]) "
                              "SELECT [MusteriNo], ?, 100000, CURRENT_TIMESTAMP FROM [Musteriler]")
                   .arg(QLatin1String(column)),
               {QString::fromUtf8(kind)});
}

// the last 2,000 sales (and everything of theirs) open, the rest closed
void openTheDay(db::Connection &c)
{
    // the records' day tables and the journal's collections and payments
    for (const QString &table : records::DayClose::tables() + QStringList{QStringLiteral("Finans")})
        c.exec(QStringLiteral("UPDATE [%1] SET [deger] = 0").arg(table));
    // This is the same cut as when the records were added, since only rows below the highest
    // SatisNo are touched in between.
    const int from = c.scalar(QStringLiteral("SELECT MAX([SatisNo]) - 2000 FROM [Satislar]")).toInt();
    c.exec(QStringLiteral("UPDATE [Satislar] SET [deger] = 1 WHERE [SatisNo] > ?"), {from});
    c.exec(QStringLiteral("UPDATE [SatilanUrunler] SET [deger] = 1 WHERE [SatisNo] > ?"), {from});
    // The cast makes the comparison numeric whatever type satisNo is stored as.
    c.exec(QStringLiteral("UPDATE [satisHareketleri] SET [deger] = 1 WHERE CAST([satisNo] AS INTEGER) > ?"), {from});
    // The 300 rows with the highest FinansNo, and below, the 50 with the highest Kimlik, are
    // marked open.
    c.exec(QStringLiteral("UPDATE [Finans] SET [deger] = 1 WHERE [FinansNo] IN "
                          "(SELECT [FinansNo] FROM [Finans] ORDER BY [FinansNo] DESC LIMIT 300)"));
    c.exec(QStringLiteral("UPDATE [MasrafGiderler] SET [deger] = 1 WHERE [Kimlik] IN "
                          "(SELECT [Kimlik] FROM [MasrafGiderler] ORDER BY [Kimlik] DESC LIMIT 50)"));
}

Shop &shop()
{
    // The lambda runs once, on the first call, so every benchmark shares one prepared copy.
    static Shop s = [] {
        Shop shop;
        // The settings base directory is set before the file is opened, so settings are kept
        // inside the temporary folder.
        SettingsStore::setBaseDirectory(shop.dir.path());
        shop.path = shop.dir.filePath(QStringLiteral("veritabani.db"));
        // The copy keeps the writes below, and those of each day close, off the shared large-shop
        // file.
        QFile::copy(largeshop::ensure(largeshop::defaultPath()), shop.path);
        shop.connection = db::Connection::openFile(shop.path);
        addTheDaysOtherRecords(*shop.connection);
        openTheDay(*shop.connection);
        // The connection is released through the teardown hook, not left to the static's
        // destruction.
        benchteardown::atEnd([] { s.connection.reset(); });
        return shop;
    }();
    return s;
}

const records::OpenDay &openDay()
{
    // Both are static, so every call returns the same day: from 00:00:00 of today's date, written
    // dd.MM.yyyy, up to the first call's time.
    static const QDateTime now = QDateTime::currentDateTime();
    static const records::OpenDay day(now.date().toString(QStringLiteral("dd.MM.yyyy")), QStringLiteral("00:00:00"), now);
    return day;
}

void DayFiguresOpenDay(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(records::DayFigures::compute(*shop().connection, openDay()).turnover);
}

void DayFiguresRawSqlite(benchmark::State &state)
{
    sqlite3 *raw = nullptr;
    // A second, read-only handle on the same file, separate from the program's connection.
    sqlite3_open_v2(shop().path.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    const char *sums[] = {
        "SELECT COUNT(*), SUM(ToplamTutar), SUM(Kazanc), SUM(AlisFiyati) FROM Satislar WHERE deger = 1",
        "SELECT SUM(Miktar) FROM MasrafGiderler WHERE deger = 1",
        "SELECT SUM(nakit), SUM(kart), SUM(borc) FROM satisHareketleri WHERE deger = 1",
        "SELECT SUM(Tutar) FROM Uruniade WHERE deger = 1",
        "SELECT SUM(TahsilatMiktari), SUM(OdemeMiktari), SUM(indirim) FROM Finans WHERE deger = 1 AND islemTipi = 'Nakit'",
        "SELECT SUM(TahsilatMiktari), SUM(OdemeMiktari), SUM(indirim) FROM Finans WHERE deger = 1 AND islemTipi = 'Kredi Kartı'",
        "SELECT SUM(TahsilatMiktari), SUM(OdemeMiktari), SUM(indirim) FROM Finans WHERE deger = 1 AND islemTipi = 'Çek'"};
    for (auto _ : state) {
        qint64 total = 0;
        // Only column 0 of each statement's single row is added, enough to make SQLite compute
        // every sum.
        for (const char *sql : sums) {
            sqlite3_stmt *st = nullptr;
            sqlite3_prepare_v2(raw, sql, -1, &st, nullptr);
            while (sqlite3_step(st) == SQLITE_ROW)
                total += sqlite3_column_int64(st, 0);
            sqlite3_finalize(st);
        }
        benchmark::DoNotOptimize(total);
    }
    sqlite3_close(raw);
}

void DayCloseOfTheDay(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        // Reopening the day is untimed and comes before each close, so every close starts from the
        // same open rows.
        openTheDay(*shop().connection);
        state.ResumeTiming();
        records::DayClose(*shop().connection).close(QDateTime::currentDateTime());
    }
}

void AccountDetailAllDates(benchmark::State &state)
{
    // An empty Filter puts no condition on the date, so every row counts.
    for (auto _ : state)
        benchmark::DoNotOptimize(accounts::AccountDetail::compute(*shop().connection, db::Filter()).onAccount.total);
}

} // namespace

BENCHMARK(DayFiguresOpenDay)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(DayFiguresRawSqlite)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
// Fixed iterations bound how many untimed reopenings and timed closes run.
BENCHMARK(DayCloseOfTheDay)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)->ReportAggregatesOnly();
BENCHMARK(AccountDetailAllDates)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

// Calling shop() in the setup makes the copy and its added rows before any benchmark is timed.
int main(int argc, char **argv) { return runBenchmarks<QCoreApplication>(argc, argv, [] { shop(); }); }
