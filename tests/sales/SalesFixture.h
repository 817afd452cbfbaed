#pragma once

#include "FakeMainWindow.h"
#include "ShopBuilders.h"
#include "ShopFixture.h"
#include "TestHooks.h"

#include "core/TurkishText.h"
#include "frame/Session.h"
#include "sales/OpenSale.h"
#include "sales/Tone.h"

#include <QSet>
#include <QVariantMap>

// A shop with a few products and a stand-in main window; counts tones.
struct SalesFixture {
    SalesFixture()
    {
        frame::Session::instance().clear();
    }

    db::Connection &db() { return *shop.connection; }

    int addProduct(const QString &name, const QString &barcode, const QString &price, const QString &purchase = QStringLiteral("0"),
                   int group = 1, const QString &quickCode = QString())
    {
        QVariantMap row{{QStringLiteral("SeriNumarasi"), barcode},
                        {QStringLiteral("BirimSatisFiyati"), price},
                        {QStringLiteral("BirimAlisFiyati"), purchase},
                        {QStringLiteral("KategoriNo"), group}};
        if (!quickCode.isEmpty())
            row.insert(QStringLiteral("HizliButonNo"), quickCode);
        return testshop::addProduct(db(), name, row);
    }

    // the lines as "barcode|quantity|amount", newest first
    QStringList lines()
    {
        QStringList out;
        db::Query q = db().query(QStringLiteral("SELECT [SeriNumarasi], [BirimAdedi], [UrunSatisTutari] FROM "
                                                "[GeciciSatilanUrunler] ORDER BY [UrunSatisNo] DESC"));
        while (q.next())
            out << q.text(0) + QLatin1Char('|') + q.text(1) + QLatin1Char('|') + trtext::formatN2(q.money(2));
        return out;
    }

    int addCustomer(const QString &name, const QString &balance = QStringLiteral("0"), bool blacklisted = false)
    {
        return testshop::addCustomer(db(), name, {{QStringLiteral("ToplamBorc"), balance},
                                                  {QStringLiteral("BabaAdi"), QString::fromLatin1(blacklisted ? "1" : "0")}});
    }

    // the rows of a query, cells "|"-joined, null empty, the given columns as amounts ("12,5")
    QStringList rows(const QString &sql, int columns, const QSet<int> &amounts = {})
    {
        return testshop::rows(db(), sql, columns, amounts);
    }
    int count(const QString &table) { return testshop::count(db(), table); }
    QString balance(int musteriNo)
    {
        return rows(QStringLiteral("SELECT [ToplamBorc] FROM [Musteriler] WHERE [MusteriNo] = %1").arg(musteriNo), 1, {0}).value(0);
    }
    // both stock fields of a product: "s1|s2"
    QString stock(int urunNo)
    {
        return rows(QStringLiteral("SELECT [StoktakiBirimMiktari], [StoktakiBirimMiktari2] FROM [Urunler] WHERE [UrunNo] = %1")
                        .arg(urunNo),
                    2, {0, 1})
            .value(0);
    }
    // every row of the tables a sale touches, to compare before and after
    QStringList snapshot()
    {
        QStringList out;
        for (const char *name : {"Satislar", "SatilanUrunler", "satisHareketleri", "cariHareketleri", "Musteriler",
                                 "Urunler", "GeciciSatilanUrunler", "gecicisatisHareketleri", "Uruniade", "Tablo2",
                                 "Tablo3", "Tablo4"}) {
            const QString table = QLatin1String(name);
            out << table << rows(QStringLiteral("SELECT * FROM [%1] ORDER BY 1").arg(table), int(db().table(table).columns.size()));
        }
        return out;
    }
    // a statement that fails whenever the table gets a row, as a full disk or a lost server would
    void failInserts(const QString &table)
    {
        db().exec(QStringLiteral("CREATE TRIGGER [fail_%1] BEFORE INSERT ON [%1] BEGIN SELECT RAISE(ABORT, 'disk dolu'); END")
                      .arg(table));
    }
    void healInserts(const QString &table) { db().exec(QStringLiteral("DROP TRIGGER [fail_%1]").arg(table)); }

    ShopFixture shop;
    FakeMainWindow main{*shop.shop};
    int tones = 0;
    HookGuard<std::function<void(int, int)>> toneSink{sales::setToneSink, [this](int, int) { ++tones; }};
};
