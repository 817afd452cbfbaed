#pragma once

#include "WindowFixture.h"

#include "accounts/CustomerCommands.h"

// A shop with a stand-in main window and helpers to put customers and
// groups in and read their accounts back.
struct CustomerFixture : WindowFixture {
    // balance: an amount text, or nullptr for a customer without a stored balance
    int addCustomer(const QString &name, const char *balance = "0", const QVariantMap &more = {})
    {
        QVariantMap v = more;
        if (balance)
            v.insert(QStringLiteral("ToplamBorc"), QVariant::fromValue(m(balance)));
        return testshop::addCustomer(*connection, name, v);
    }
    int addGroup(const QString &name)
    {
        return connection->insert(QStringLiteral("MusteriGruplari"), {{QStringLiteral("MusteriGrupAdi"), name}});
    }
    Money balance(int musteriNo)
    {
        db::Query q = connection->query(QStringLiteral("SELECT [ToplamBorc] FROM [Musteriler] WHERE [MusteriNo] = ?"),
                                        {musteriNo});
        q.next();
        return q.money(0);
    }
    // the whole content of the tables an account operation touches
    QStringList snapshot()
    {
        return dump(QStringLiteral("cariHareketleri")) + dump(QStringLiteral("Finans"))
               + dump(QStringLiteral("Musteriler"));
    }
    // a customer's journal rows: HareketTipi|islemTipi|Borc|Alacak|Bakiye|SatisNo|Aciklama|KullaniciTuru
    QStringList journal(int musteriNo)
    {
        return rows(QStringLiteral("SELECT [HareketTipi], [islemTipi], [Borc], [Alacak], [Bakiye], [SatisNo], [Aciklama], "
                                   "[KullaniciTuru] FROM [cariHareketleri] WHERE [MusteriNo] = '%1' ORDER BY [no]")
                        .arg(musteriNo),
                    8, {2, 3, 4});
    }

    // runs a customer command of the main window and finds the window it opened
    template <class Window>
    Window *open(const QString &command)
    {
        return WindowFixture::open<Window>(accounts::installCustomerCommands, command);
    }
};
