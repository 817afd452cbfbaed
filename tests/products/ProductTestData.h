/*
 * Helpers for product tests. addProduct lays the caller's values over default column values before
 * handing the row to testshop::addProduct. column and productMoney read one column of one Urunler
 * row by UrunNo. FakeSalesScreen is the registered sales screen for as long as it lives.
 */
#pragma once

#include "ShopBuilders.h"

#include "products/SalesScreenLink.h"

#include "core/TurkishText.h"
#include "db/Connection.h"
#include "db/Schema.h"

#include <QHash>
#include <QTest>
#include <QList>
#include <QVariantMap>
#include <QWidget>

// What the product tests share: amounts from text, product rows written
// straight into the shop database, and a stand-in for the sales screen.
namespace producttest {

using testshop::m;
using testshop::typeText;

// a product row; values override the defaults (a price of 1 and stock 5 in group 1)
inline int addProduct(db::Connection &c, const QString &name, const QString &barcode, const QVariantMap &values = {})
{
    QVariantMap row{{QStringLiteral("SeriNumarasi"), barcode},
                    {QStringLiteral("KategoriNo"), db::kGenelGroup},
                    {QStringLiteral("GrupAdi"), QString(db::kGenelGroupName)},
                    {QStringLiteral("BirimSatisFiyati"), QVariant::fromValue(m("1"))},
                    {QStringLiteral("StoktakiBirimMiktari"), QVariant::fromValue(m("5"))},
                    {QStringLiteral("StoktakiBirimMiktari2"), QVariant::fromValue(m("5"))}};
    // Each given key replaces the default for that column or adds a new one.
    for (auto it = values.begin(); it != values.end(); ++it)
        row.insert(it.key(), it.value());
    return testshop::addProduct(c, name, row);
}

inline QVariant column(db::Connection &c, int urunNo, const QString &name)
{
    // The column name goes into the SQL text, not a bound parameter, so it must name a real
    // Urunler column; only the row number is bound.
    return c.scalar(QStringLiteral("SELECT [%1] FROM [Urunler] WHERE [UrunNo] = ?").arg(name), {urunNo});
}

inline int productCount(db::Connection &c) { return testshop::count(c, QStringLiteral("Urunler")); }

class FakeSalesScreen : public products::SalesScreenLink
{
public:
    FakeSalesScreen() { products::setSalesScreen(this); }
    ~FakeSalesScreen() override
    {
        // The registration is cleared only if it still points here, so a fake registered later
        // stays in place.
        if (products::salesScreen() == this)
            products::setSalesScreen(nullptr);
    }
    QWidget *salesScreenWindow() override { return &window; }
    // Each call replaces all captions at once.
    void setQuickButtonCaptions(const QHash<QString, QString> &all) override { captions = all; }

    QWidget window;
    QHash<QString, QString> captions;
};

} // namespace producttest

namespace producttest {

inline Money productMoney(db::Connection &c, int urunNo, const QString &name)
{
    db::Query q = c.query(QStringLiteral("SELECT [%1] FROM [Urunler] WHERE [UrunNo] = ?").arg(name), {urunNo});
    // With no matching row, a default-constructed Money is returned.
    return q.next() ? q.money(0) : Money();
}

} // namespace producttest
