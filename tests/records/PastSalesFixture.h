#pragma once

#include "CustomerFixture.h"

#include "core/Clock.h"
#include "records/RecordCommands.h"
#include "sales/Checkout.h"
#include "sales/SaleCompletion.h"

// Seven sales completed by the sales screen's own completion, each of
// 2 × Çay at 25 (bought at 20) and 1 × Tuz at 10 (bought at 8): 60, cost 48.
//   1 cash, no customer          2 cash, Ali Veli          3 on account, Ali Veli
//   4 split 10/20/30, Ali Veli   5 on account less 5, Ali Veli
//   6 cash, no customer, the Tuz line sold by amount ("Manav" 10, bought at 9)
//   7 yesterday, cash, the second customer named Ali Veli
// Ali Veli owed 100 before: 245 after. Stock: Çay 100|50 before, 86|36 after; Tuz 20|10, 14|4.
// Beside them, a collection and an invoice row of Ali Veli numbered 3.
struct PastSalesFixture : CustomerFixture {
    PastSalesFixture()
    {
        tea = addProduct("Çay", "25", "20", "100", "50");
        salt = addProduct("Tuz", "10", "8", "20", "10");
        ali = addCustomer(QStringLiteral("Ali Veli"), "100");
        otherAli = addCustomer(QStringLiteral("Ali Veli"));
        using sales::PayKind;
        sell(PayKind::Cash, 0);
        sell(PayKind::Cash, ali);
        sell(PayKind::OnAccount, ali);
        sell(PayKind::Split, ali, {}, {m("10"), m("20"), m("30")});
        sell(PayKind::OnAccount, ali, m("5"));
        sell(PayKind::Cash, 0, {}, {}, true);
        clock.set(clock.now().addDays(-1));
        sell(PayKind::Cash, otherAli);
        clock.set(clock.now().addDays(1));
        for (const char *kind : {"Tahsilat", "FATURA"})
            connection->insert(QStringLiteral("cariHareketleri"),
                               {{QStringLiteral("HareketTipi"), QString::fromUtf8(kind)},
                                {QStringLiteral("SatisNo"), QStringLiteral("3")},
                                {QStringLiteral("MusteriNo"), QString::number(ali)},
                                {QStringLiteral("Borc"), QVariant::fromValue(m("7"))}});
    }

    int addProduct(const char *name, const char *price, const char *cost, const char *stock, const char *stock2)
    {
        return testshop::addProduct(*connection, QString::fromUtf8(name),
                                    {{QStringLiteral("BirimSatisFiyati"), QVariant::fromValue(m(price))},
                                     {QStringLiteral("BirimAlisFiyati"), QVariant::fromValue(m(cost))},
                                     {QStringLiteral("StoktakiBirimMiktari"), QVariant::fromValue(m(stock))},
                                     {QStringLiteral("StoktakiBirimMiktari2"), QVariant::fromValue(m(stock2))}});
    }

    void ring(int urunNo, const char *name, const char *quantity, const char *amount, const char *price, const char *cost)
    {
        connection->insert(QStringLiteral("GeciciSatilanUrunler"),
                           {{QStringLiteral("UrunNo"), urunNo},
                            {QStringLiteral("SeriNumarasi"), urunNo == 999 ? QStringLiteral("999") : QString()},
                            {QStringLiteral("UrunAdi"), QString::fromUtf8(name)},
                            {QStringLiteral("BirimAdedi"), QString::fromUtf8(quantity)},
                            {QStringLiteral("UrunSatisTutari"), QVariant::fromValue(m(amount))},
                            {QStringLiteral("BirimSatisFiyati"), QVariant::fromValue(m(price))},
                            {QStringLiteral("AlisFiyati"), QVariant::fromValue(m(cost))},
                            {QStringLiteral("Istasyon"), connection->station()}});
    }

    int sell(sales::PayKind kind, int customer, std::optional<Money> discount = {}, sales::SplitParts split = {},
             bool byAmount = false)
    {
        ring(tea, "Çay", "2", "50", "25", "20");
        if (byAmount)
            ring(999, "Manav", "1", "10", "10", "9");
        else
            ring(salt, "Tuz", "1", "10", "10", "8");
        sales::Checkout checkout;
        checkout.kind = kind;
        checkout.musteriNo = customer;
        checkout.discount = discount;
        checkout.split = split;
        checkout.byAmount = byAmount;
        return sales::SaleCompletion(*connection, {QStringLiteral("Kullanıcı 1"), QStringLiteral("ayşe")}, clock)
            .complete(checkout)
            .satisNo;
    }

    // both stock fields of both products: "Çay s1|s2, Tuz s1|s2"
    QString stock()
    {
        return rows(QStringLiteral("SELECT [StoktakiBirimMiktari], [StoktakiBirimMiktari2] FROM [Urunler] ORDER BY [UrunNo]"),
                    2, {0, 1})
            .join(QStringLiteral(", "));
    }
    // the line keys of a sale, in the order they were rung up
    QList<int> lineKeys(int satisNo)
    {
        QList<int> keys;
        db::Query q = connection->query(
            QStringLiteral("SELECT [UrunSatisNo] FROM [SatilanUrunler] WHERE [SatisNo] = ? ORDER BY [UrunSatisNo]"), {satisNo});
        while (q.next())
            keys << q.integer(0);
        return keys;
    }
    // the rows of every sale but one, to see that a reversal touched no other
    QStringList otherSales(int satisNo)
    {
        const QString n = QString::number(satisNo);
        QStringList out;
        const std::pair<const char *, QString> tables[] = {
            {"Satislar", QStringLiteral("[SatisNo] <> %1").arg(n)},
            {"SatilanUrunler", QStringLiteral("[SatisNo] <> %1").arg(n)},
            {"satisHareketleri", QStringLiteral("[satisNo] <> '%1'").arg(n)},
            {"cariHareketleri", QStringLiteral("[HareketTipi] <> 'POS Satış' OR [SatisNo] <> '%1'").arg(n)}};
        for (const auto &[table, where] : tables) {
            const QString name = QString::fromLatin1(table);
            out << rows(QStringLiteral("SELECT * FROM [%1] WHERE %2 ORDER BY 1").arg(name, where),
                        int(connection->table(name).columns.size()));
        }
        return out;
    }
    // every row of the tables a reversal can touch
    QStringList everything()
    {
        QStringList out;
        for (const char *table : {"Urunler", "Satislar", "SatilanUrunler", "satisHareketleri", "cariHareketleri", "Musteriler"})
            out << dump(QString::fromLatin1(table));
        return out;
    }

    // runs a records command of the main window and finds the window it opened
    template <class Window>
    Window *open(const QString &command)
    {
        return WindowFixture::open<Window>(records::installRecordCommands, command);
    }

    // midday, so the sales are today's whenever the test runs
    core::FixedClock clock{QDateTime(QDate::currentDate(), QTime(12, 0))};
    int tea = 0, salt = 0, ali = 0, otherAli = 0;
};
