#pragma once

#include "core/Money.h"
#include "core/TurkishText.h"
#include "db/Connection.h"
#include "db/Query.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSet>
#include <QStringList>
#include <QTest>
#include <QVariantMap>
#include <QWidget>

// What the folders' fixtures build a test shop with and read it back by: rows
// written straight into the database, amounts from text, rows as text.
namespace testshop {

// an amount from its Turkish text: m("12,5")
inline Money m(const char *text) { return *trtext::parseAmount(QString::fromUtf8(text)); }

// a row of `Urunler` named so, with the other columns given (the rest stay empty)
inline int addProduct(db::Connection &c, const QString &name, const QVariantMap &values = {})
{
    QVariantMap row = values;
    row.insert(QStringLiteral("UrunAdi"), name);
    return c.insert(QStringLiteral("Urunler"), row);
}

// the product a driven program scans: "Çay", barcode 111, 25,00 in group 1
inline int addTea(db::Connection &c)
{
    return addProduct(c, QStringLiteral("Çay"),
                      {{QStringLiteral("SeriNumarasi"), QStringLiteral("111")}, {QStringLiteral("KategoriNo"), 1},
                       {QStringLiteral("BirimSatisFiyati"), QStringLiteral("25")}});
}

// a row of `Musteriler` named so, with the other columns given
inline int addCustomer(db::Connection &c, const QString &name, const QVariantMap &values = {})
{
    QVariantMap row = values;
    row.insert(QStringLiteral("AdiSoyadi"), name);
    return c.insert(QStringLiteral("Musteriler"), row);
}

// the rows of a query, cells "|"-joined, null empty, the given columns as amounts ("12,5")
inline QStringList rows(db::Connection &c, const QString &sql, int columns, const QSet<int> &amounts = {},
                        const QVariantList &params = {})
{
    db::Query q = c.query(sql, params);
    QStringList out;
    while (q.next()) {
        QStringList cells;
        for (int col = 0; col < columns; ++col)
            cells << (q.isNull(col) ? QString() : amounts.contains(col) ? trtext::formatShort(q.money(col)) : q.text(col));
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

// every row of a table in key order, cells "|"-joined as stored, null empty
inline QStringList dump(db::Connection &c, const QString &table)
{
    const db::TableSchema schema = c.table(table);
    db::Query q = c.query(QStringLiteral("SELECT * FROM [%1] ORDER BY 1").arg(schema.name));
    QStringList out;
    while (q.next()) {
        QStringList cells;
        for (int col = 0; col < schema.columns.size(); ++col)
            cells << (q.isNull(col) ? QString() : q.raw(col).toString());
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

inline int count(db::Connection &c, const QString &table)
{
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM [%1]").arg(table)).toInt();
}

// types text as key presses, one per letter, Turkish letters included
inline void typeText(QWidget *widget, const QString &text)
{
    for (const QChar ch : text) {
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_A, QString(ch), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_A, QString(ch), Qt::NoModifier);
    }
}

// Keys gapMs apart (by their time stamps, as the window system stamps them) to
// whatever control has the focus, as a scanner or a person types them; clock
// holds the last stamp.
inline void typeTimed(const QString &text, bool enter, unsigned long &clock, unsigned long gapMs,
                      QWidget *window = nullptr)
{
    const auto send = [&](int key, const QString &typed) {
        clock += gapMs;
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, Qt::NoModifier, typed);
            event.setTimestamp(clock);
            // a window that is not the active one still takes keys at its own focused control,
            // or, with no control to hold them, itself
            QWidget *to = window ? window->focusWidget() : QApplication::focusWidget();
            QApplication::sendEvent(to ? to : window, &event);
        }
    };
    for (QChar c : text)
        send(c.isDigit() ? Qt::Key_0 + c.digitValue() : c.toUpper().unicode(), QString(c));
    if (enter)
        send(Qt::Key_Return, QStringLiteral("\r"));
}

} // namespace testshop
