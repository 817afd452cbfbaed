#pragma once

#include "db/GridModel.h"

#include <QList>
#include <QRect>
#include <QString>

namespace db {
class Connection;
class DataSet;
}

namespace sales {

// A product group offered for selling by amount, carried by its key.
struct AmountGroup {
    int kategoriNo = 0;
    QString name;
};

inline constexpr int kAmountGroupKeys = 18;

// The groups with `FiyatlaSat` 1 in key order, the first kAmountGroupKeys of them.
QList<AmountGroup> amountSaleGroups(db::Connection &connection);

// Where the i-th group key sits in the sell-by-amount window: three to a row.
QRect amountGroupKeyGeometry(int i);

// The sell-by-amount settings grid over `Kategoriler`: "Grup Adı" (read-only),
// "Aktif" (`FiyatlaSat`, 0 or 1) and "Kar" (a percentage, empty for none).
// Each accepted cell is written at once; a refused one keeps its value and
// says why through editRejected.
class AmountGroupsModel : public db::GridModel
{
    Q_OBJECT
public:
    enum Column { GrupAdi, Aktif, Kar };

    explicit AmountGroupsModel(db::DataSet &groups, QObject *parent = nullptr);
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
};

} // namespace sales
