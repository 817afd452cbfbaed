/*
 * Holds the nineteen shared DataSet objects over one Connection, names each after its member so
 * windows can find it with byName, and offers static helpers that strip filters, searches, orders
 * and pending edits from a chosen set. The constructor names and opens each table, and all() gives
 * them in one fixed order that the constructor's name list must follow.
 */
#include "ShopData.h"

#include "Connection.h"

namespace db {

ShopData::ShopData(Connection &connection)
    : tableUrunler(connection, QStringLiteral("Urunler")),
      tableSatislar(connection, QStringLiteral("Satislar")),
      tableSatilanUrunler(connection, QStringLiteral("SatilanUrunler")),
      tableUreticiler(connection, QStringLiteral("Ureticiler")),
      tableKategoriler(connection, QStringLiteral("Kategoriler")),
      tableMusteriler(connection, QStringLiteral("Musteriler")),
      tableMasraflarGiderler(connection, QStringLiteral("MasrafGiderler")),
      tableHizliSatisGruplar(connection, QStringLiteral("hizlisatisGruplar")),
      tableAyarlar(connection, QStringLiteral("ayarlar")),
      tableSatisHareketleri(connection, QStringLiteral("satisHareketleri")),
      tableFinans(connection, QStringLiteral("Finans")),
      tableCariHareketleri(connection, QStringLiteral("cariHareketleri")),
      tableiade(connection, QStringLiteral("Uruniade")),
      tableFaturayaAitUrunler(connection, QStringLiteral("FaturayaAitUrunler")),
      tableUrunBirimleri(connection, QStringLiteral("UrunBirimleri")),
      tableMusteriGruplari(connection, QStringLiteral("MusteriGruplari")),
      tableFatura(connection, QStringLiteral("Fatura")),
      tablegecicisatisHareketleri(connection, QStringLiteral("gecicisatisHareketleri")),
      tablegecicifaturahizli(connection, QStringLiteral("GeciciFaturahizli")),
      m_connection(connection)
{
    // Parallel to all(): names[i] becomes the object name of tables[i], so an entry added to one
    // list must be added to the other at the same place.
    const QStringList names = {
        QStringLiteral("tableUrunler"), QStringLiteral("tableSatislar"), QStringLiteral("tableSatilanUrunler"),
        QStringLiteral("tableUreticiler"), QStringLiteral("tableKategoriler"), QStringLiteral("tableMusteriler"),
        QStringLiteral("tableMasraflarGiderler"), QStringLiteral("tableHizliSatisGruplar"),
        QStringLiteral("tableAyarlar"), QStringLiteral("tableSatisHareketleri"), QStringLiteral("tableFinans"),
        QStringLiteral("tableCariHareketleri"), QStringLiteral("tableiade"),
        QStringLiteral("tableFaturayaAitUrunler"), QStringLiteral("tableUrunBirimleri"),
        QStringLiteral("tableMusteriGruplari"), QStringLiteral("tableFatura"),
        QStringLiteral("tablegecicisatisHareketleri"), QStringLiteral("tablegecicifaturahizli")};
    const QList<DataSet *> tables = all();
    for (int i = 0; i < tables.size(); ++i) {
        tables[i]->setObjectName(names[i]);
        tables[i]->open(); // reads nothing until first used
    }
}

ShopData::~ShopData() = default;

QList<DataSet *> ShopData::all() const
{
    // The members come back as mutable pointers from a const method, so callers holding a const
    // ShopData can still change the tables.
    auto *self = const_cast<ShopData *>(this);
    return {&self->tableUrunler, &self->tableSatislar, &self->tableSatilanUrunler, &self->tableUreticiler,
            &self->tableKategoriler, &self->tableMusteriler, &self->tableMasraflarGiderler,
            &self->tableHizliSatisGruplar, &self->tableAyarlar, &self->tableSatisHareketleri,
            &self->tableFinans, &self->tableCariHareketleri, &self->tableiade,
            &self->tableFaturayaAitUrunler, &self->tableUrunBirimleri, &self->tableMusteriGruplari,
            &self->tableFatura, &self->tablegecicisatisHareketleri, &self->tablegecicifaturahizli};
}

DataSet *ShopData::byName(const QString &name) const
{
    // A linear search with case ignored: "TABLEURUNLER" finds tableUrunler.
    for (DataSet *t : all())
        if (t->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return t;
    return nullptr;
}

void ShopData::unfilter(const QList<DataSet *> &tables)
{
    for (DataSet *t : tables) {
        // Each clear is called only when there is something to clear.
        if (!t->filter().isEmpty())
            t->clearFilter();
        if (t->search().isSet())
            t->clearSearch();
    }
}

void ShopData::reset(const QList<DataSet *> &tables)
{
    for (DataSet *t : tables) {
        // A table not in Browse state has a pending edit, which cancel() discards before order,
        // filter and search are cleared.
        if (t->state() != DataSet::State::Browse)
            t->cancel();
        if (!t->order().isEmpty())
            t->clearOrder();
    }
    unfilter(tables);
}

} // namespace db
