#include "NameKeys.h"

#include "Connection.h"
#include "Transaction.h"

namespace db::namekeys {

namespace {

struct NameKey {
    const char *table, *column, *key, *index;
};

constexpr NameKey kKeys[] = {
    {"Urunler", "UrunAdi", "UrunAdiSira", "ix_Urunler_UrunAdi"},
    {"Musteriler", "AdiSoyadi", "AdiSoyadiSira", "ix_Musteriler_AdiSoyadi"},
};

const NameKey *find(const QString &table, const QString &column, bool byKey)
{
    for (const NameKey &k : kKeys) {
        if (table.compare(QLatin1String(k.table), Qt::CaseInsensitive) == 0
            && column.compare(QLatin1String(byKey ? k.key : k.column), Qt::CaseInsensitive) == 0)
            return &k;
    }
    return nullptr;
}

QString q(const char *name) { return Connection::quoteName(QString::fromLatin1(name)); }

} // namespace

QString keyColumn(const QString &table, const QString &column)
{
    const NameKey *k = find(table, column, false);
    return k ? QString::fromLatin1(k->key) : QString();
}

bool isKeyColumn(const QString &table, const QString &column) { return find(table, column, true) != nullptr; }

void prepare(Connection &conn)
{
    for (const NameKey &k : kKeys) {
        const QString table = q(k.table), column = q(k.column), key = q(k.key), index = q(k.index);
        const bool hasKey = conn.scalar(QStringLiteral("SELECT 1 FROM pragma_table_info(?) WHERE name = ?"),
                                        {QString::fromLatin1(k.table), QString::fromLatin1(k.key)})
                                .isValid();
        // an index on an expression lists no column name
        const bool plainIndex = conn.scalar(QStringLiteral("SELECT group_concat(coalesce(name, '?')) FROM "
                                                           "pragma_index_info(?)"),
                                            {QString::fromLatin1(k.index)})
                                    .toString()
                                == QLatin1String(k.key);
        // read first: another till may be writing, and most openings change nothing
        const QString stale = QStringLiteral("%1 IS NOT TR_KEY(%2)").arg(key, column);
        const bool staleRows =
            !hasKey || conn.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 LIMIT 1").arg(table, stale)).isValid();
        if (!hasKey || !plainIndex || staleRows) {
            Transaction tx(conn);
            // files made before the key column had their index on TR_KEY(name)
            // or on a collation of ours, which standard tools cannot evaluate
            if (!plainIndex)
                conn.exec(QStringLiteral("DROP INDEX IF EXISTS %1").arg(index));
            if (!hasKey)
                conn.exec(QStringLiteral("ALTER TABLE %1 ADD %2 BLOB").arg(table, key));
            if (!plainIndex)
                conn.exec(QStringLiteral("CREATE INDEX %1 ON %2 (%3)").arg(index, table, key));
            conn.exec(QStringLiteral("UPDATE %1 SET %2 = TR_KEY(%3) WHERE %4").arg(table, key, column, stale));
            tx.commit();
        }
        // the connection's own: the file keeps no trigger a standard tool could not run
        conn.exec(QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS %1 AFTER INSERT ON main.%2 BEGIN "
                                 "UPDATE %2 SET %3 = TR_KEY(NEW.%4) WHERE rowid = NEW.rowid; END")
                      .arg(q((QByteArray(k.key) + "_ekle").constData()), table, key, column));
        conn.exec(QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS %1 AFTER UPDATE OF %4 ON main.%2 BEGIN "
                                 "UPDATE %2 SET %3 = TR_KEY(NEW.%4) WHERE rowid = NEW.rowid; END")
                      .arg(q((QByteArray(k.key) + "_degistir").constData()), table, key, column));
    }
}

} // namespace db::namekeys
