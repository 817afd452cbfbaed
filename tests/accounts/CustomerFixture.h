#pragma once

#include "FakeMainWindow.h"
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
    ~CustomerFixture() { frame::Session::instance().clear(); }

    db::Connection &db() { return *connection; }

    static Money m(const char *text) { return *trtext::parseAmount(QString::fromUtf8(text)); }

    // balance: an amount text, or nullptr for a customer without a stored balance
    int addCustomer(const QString &name, const char *balance = "0", const QVariantMap &more = {})
    {
        QVariantMap v = more;
        v.insert(QStringLiteral("AdiSoyadi"), name);
        if (balance)
            v.insert(QStringLiteral("ToplamBorc"), QVariant::fromValue(m(balance)));
        return connection->insert(QStringLiteral("Musteriler"), v);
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
    QStringList dump(const QString &table)
    {
        const db::TableSchema &schema = connection->table(table);
        db::Query q = connection->query(QStringLiteral("SELECT * FROM [%1] ORDER BY 1").arg(schema.name));
        QStringList out;
        while (q.next()) {
            QStringList cells;
            for (int c = 0; c < schema.columns.size(); ++c)
                cells << (q.isNull(c) ? QString() : q.raw(c).toString());
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    // the rows of a query, cells "|"-joined, null empty, the given columns as amounts
    QStringList rows(const QString &sql, int columns, const QSet<int> &money = {})
    {
        db::Query q = connection->query(sql);
        QStringList out;
        while (q.next()) {
            QStringList cells;
            for (int c = 0; c < columns; ++c) {
                if (q.isNull(c))
                    cells << QString();
                else
                    cells << (money.contains(c) ? trtext::formatShort(q.money(c)) : q.text(c));
            }
            out << cells.join(QLatin1Char('|'));
        }
        return out;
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
    static void type(QWidget *widget, const QString &text)
    {
        for (QChar c : text)
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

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
