#pragma once

#include "FakeMainWindow.h"
#include "ShopFixture.h"

#include "core/TurkishText.h"
#include "sales/OpenSale.h"
#include "sales/Tone.h"
#include "shell/Session.h"

#include <QVariantMap>

// A shop with a few products and a stand-in main window; counts tones.
struct SalesFixture {
    SalesFixture()
    {
        shell::Session::instance().clear();
        sales::setToneSink([this](int, int) { ++tones; });
    }
    ~SalesFixture() { sales::setToneSink({}); }

    db::Connection &db() { return *shop.connection; }

    int addProduct(const QString &name, const QString &barcode, const QString &price, const QString &purchase = QStringLiteral("0"),
                   int group = 1, const QString &quickCode = QString())
    {
        QVariantMap row{{QStringLiteral("UrunAdi"), name},
                        {QStringLiteral("SeriNumarasi"), barcode},
                        {QStringLiteral("BirimSatisFiyati"), price},
                        {QStringLiteral("BirimAlisFiyati"), purchase},
                        {QStringLiteral("KategoriNo"), group}};
        if (!quickCode.isEmpty())
            row.insert(QStringLiteral("HizliButonNo"), quickCode);
        return db().insert(QStringLiteral("Urunler"), row);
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

    ShopFixture shop;
    FakeMainWindow main{*shop.shop};
    int tones = 0;
};
