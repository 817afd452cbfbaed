#pragma once

#include "FakeMainWindow.h"
#include "ShopBuilders.h"
#include "ShopFixture.h"

#include "accounts/CustomerCommands.h"
#include "core/TurkishText.h"
#include "db/Query.h"
#include "frame/Session.h"

#include <QAbstractItemModel>
#include <QSet>
#include <QTableView>
#include <QTest>
#include <QStringList>

// A shop with a stand-in main window and helpers to put customers and
// groups in and read rows back as text.
struct CustomerFixture : ShopFixture {
    CustomerFixture() : main(*shop) { frame::Session::instance().clear(); }

    db::Connection &db() { return *connection; }

    static Money m(const char *text) { return testshop::m(text); }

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
    // every row of a table, cells "|"-joined, null empty
    QStringList dump(const QString &table) { return testshop::dump(*connection, table); }
    // the rows of a query, cells "|"-joined, null empty, the given columns as amounts
    QStringList rows(const QString &sql, int columns, const QSet<int> &money = {})
    {
        return testshop::rows(*connection, sql, columns, money);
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

    // types text into a widget key by key, as a keyboard would (any letters)
    static void type(QWidget *widget, const QString &text) { testshop::typeText(widget, text); }

    // runs a main-window command and finds the window it opened
    template <class Window>
    Window *open(const QString &command)
    {
        accounts::installCustomerCommands(main);
        main.run(command);
        return main.widget.findChild<Window *>();
    }

    // a column of a grid as it shows it
    static QStringList column(const QTableView *grid, int column)
    {
        QStringList texts;
        const QAbstractItemModel *model = grid->model();
        for (int row = 0; row < model->rowCount(); ++row)
            texts << model->index(row, column).data().toString();
        return texts;
    }

    FakeMainWindow main;
};
