#pragma once

#include "core/Money.h"

#include <QString>
#include <functional>

namespace db {
class Connection;
}

namespace products {

// Which products a bulk price change touches: every product, or those of one
// group, carried by its number (the name is only shown and recorded).
struct PriceScope {
    int kategoriNo = 0;   // 0: every product
    QString groupName;

    bool everyProduct() const { return kategoriNo == 0; }
};

// The undo record of the last change: the scope as shown ("Tüm Kategoriler"
// or the group's name), the rate text, the group's KategoriNo (empty for every
// product). An empty scope: nothing to undo. It lives in the shop database
// (`FiyatDegisikligi`), written in the prices' own transaction, so no ending
// of the program at any moment leaves prices changed without their record, or
// a record that would undo them twice. Versions before kept it in the
// "Software\System" key (SystemStartOptions2, 3 and 4): such a record is
// moved into the database by the first change or undo, in its transaction.
struct LastPriceChange {
    QString scope;
    QString rate;
    QString kategoriNo;

    bool isEmpty() const { return scope.isEmpty(); }
};

// Raises or lowers the sale price `BirimSatisFiyati` of every product, or of
// the products of one group, by a percentage, and undoes the last such change.
// Each runs in one transaction with its undo record, so a failure or an end
// at any point leaves the prices and the record as they were, or both done.
// Only the sale price changes: the derived columns stay (they belong to the
// product windows).
class BulkPriceChange
{
public:
    // after each product: how many are done of how many
    using Progress = std::function<void(int done, int total)>;

    explicit BulkPriceChange(db::Connection &connection);

    static QString everyProductName();   // "Tüm Kategoriler", the record's scope for every product
    static QString changeQuestion(const PriceScope &scope, const QString &rateText);
    static QString undoQuestion(const LastPriceChange &record);

    LastPriceChange lastChange();

    // new price = p + p × rate / 100, rounded to the kuruş (half away from
    // zero); the old prices are kept for the undo. Returns the number of
    // products changed. Error for a rate of -100 or less.
    int change(const PriceScope &scope, Money rate, const Progress &progress = {});

    // Gives the products of the recorded scope their prices from before the
    // change; a price changed since is divided by (1 + rate / 100). Empties
    // the record; returns the number of products changed, 0 when nothing is
    // recorded. Error, with nothing changed, when the recorded group no longer
    // exists or the record cannot be read.
    int undo(const Progress &progress = {});

private:
    // newPrice(UrunNo, current price)
    int reprice(int kategoriNo, const std::function<Money(int, Money)> &newPrice, const Progress &progress);
    bool recordInDatabase();
    // inside the transaction: the database's record, else the older settings' one
    LastPriceChange readRecord();
    void writeRecord(const LastPriceChange &record);

    db::Connection &m_connection;
};

} // namespace products
