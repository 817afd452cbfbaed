#pragma once

#include "core/Money.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace db {
class Connection;
class DataSet;
}

// The rules of the product groups (`Kategoriler`) and units (`UrunBirimleri`)
// that the group and unit windows apply. Groups are carried by `KategoriNo`,
// units by "Birim No"; products refer to a group by number and to a unit by name.
namespace products {

// -- groups --------------------------------------------------------------

// a group as the boxes that choose one carry it
struct GroupName {
    int kategoriNo = 0;
    QString kategoriAdi;
};
enum class GroupOrder {
    ByNumber, // the table's order
    ByName,   // Turkish order, equal names by number
};
QList<GroupName> groupNames(db::Connection &connection, GroupOrder order = GroupOrder::ByNumber);
// Appends a group through the window's list (`yetki` "0", so the group window
// lists it) and returns its number.
int addGroup(db::DataSet &groups, const QString &name, Money vatRate);

// Why a group may not be deleted: one the program relies on (1 and 8) or one
// that products still belong to. nullopt when it may go.
std::optional<QString> groupDeletionRefusal(db::Connection &connection, int kategoriNo);

// Deletes the list's current group when it still may go, in one transaction
// with the check; returns the refusal otherwise.
std::optional<QString> removeGroup(db::DataSet &groups);

// -- units ---------------------------------------------------------------

// every unit's name, in the order of "Birim No"
QStringList unitNames(db::Connection &connection);
int addUnit(db::DataSet &units, const QString &name);
bool unitNameExists(db::Connection &connection, const QString &name);

// Why a unit may not be deleted: the first two units (in table order) are the
// ones the product windows pick by position ("Adet", "Kg").
std::optional<QString> unitDeletionRefusal(db::Connection &connection, int birimNo);
std::optional<QString> removeUnit(db::DataSet &units);

} // namespace products
