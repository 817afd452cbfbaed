#pragma once

#include "DataSet.h"

#include <QList>
#include <memory>

namespace db {

class Connection;

// The main window's shared table objects over the one connection, under the
// names every window knows them by. A filter or order set on one of them is
// seen by every user of it: narrow for one operation and let the guard remove it.
class ShopData
{
public:
    explicit ShopData(Connection &connection);
    ~ShopData();

    Connection &connection() const { return m_connection; }
    // all 19 in their opening order
    QList<DataSet *> all() const;
    // by name ("tableUrunler"), without regard to case; nullptr when unknown
    DataSet *byName(const QString &name) const;
    // removes the filters and searches of the given tables (windows do this when they close)
    static void unfilter(const QList<DataSet *> &tables);
    // leaves the given tables as a new window expects them: no pending edit,
    // no filter, search or order (a window giving its claim back does this)
    static void reset(const QList<DataSet *> &tables);

    DataSet tableUrunler;
    DataSet tableSatislar;
    DataSet tableSatilanUrunler;
    DataSet tableUreticiler;
    DataSet tableKategoriler;
    DataSet tableMusteriler;
    DataSet tableMasraflarGiderler;
    DataSet tableHizliSatisGruplar;
    DataSet tableAyarlar;
    DataSet tableSatisHareketleri;
    DataSet tableFinans;
    DataSet tableCariHareketleri;
    DataSet tableiade;
    DataSet tableFaturayaAitUrunler;
    DataSet tableUrunBirimleri;
    DataSet tableMusteriGruplari;
    DataSet tableFatura;
    DataSet tablegecicisatisHareketleri;
    DataSet tablegecicifaturahizli;

private:
    Connection &m_connection;
};

} // namespace db
