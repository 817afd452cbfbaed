#pragma once

#include "FakeMainWindow.h"
#include "ShopBuilders.h"
#include "ShopFixture.h"

#include "core/TurkishText.h"
#include "db/Query.h"
#include "frame/Session.h"

#include <QAbstractItemModel>
#include <QSet>
#include <QTableView>
#include <QTest>
#include <QStringList>

// A shop with a stand-in main window, no one logged in, and helpers to read
// rows back as text and to type into a window as a user would.
struct WindowFixture : ShopFixture {
    WindowFixture() : main(*shop) { frame::Session::instance().clear(); }

    db::Connection &db() { return *connection; }

    static Money m(const char *text) { return testshop::m(text); }

    // every row of a table, cells "|"-joined, null empty
    QStringList dump(const QString &table) { return testshop::dump(*connection, table); }
    // the rows of a query, cells "|"-joined, null empty, the given columns as amounts
    QStringList rows(const QString &sql, int columns, const QSet<int> &money = {})
    {
        return testshop::rows(*connection, sql, columns, money);
    }

    // types text into a widget key by key, as a keyboard would (any letters)
    static void type(QWidget *widget, const QString &text) { testshop::typeText(widget, text); }

    // runs a main-window command, once install has wired its folder's
    // commands, and finds the window it opened
    template <class Window>
    Window *open(void (*install)(frame::MainWindowServices &), const QString &command)
    {
        install(main);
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
