#include "NameKeys.h"

#include "Connection.h"
#include "Transaction.h"

namespace db::namekeys {

namespace {

struct NameKey {
    const char *table, *column, *key, *index, *rowKey, *trigger;
};

constexpr NameKey kKeys[] = {
    {"Urunler", "UrunAdi", "UrunAdiSira", "ix_Urunler_UrunAdi", "UrunNo", "tr_Urunler_UrunAdi"},
    {"Musteriler", "AdiSoyadi", "AdiSoyadiSira", "ix_Musteriler_AdiSoyadi", "MusteriNo", "tr_Musteriler_AdiSoyadi"},
    {"Fatura", "CariAdi", "CariAdiSira", "ix_Fatura_CariAdi", "no", "tr_Fatura_CariAdi"},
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

void upgrade(Connection &conn)
{
    if (conn.engine() != Connection::Engine::SQLite)
        return; // the server orders names by its own collation
    for (const NameKey &k : kKeys) {
        const QString table = q(k.table), column = q(k.column), key = q(k.key), index = q(k.index);
        const bool hasKey = conn.scalar(QStringLiteral("SELECT 1 FROM pragma_table_info(?) WHERE name = ?"),
                                        {QString::fromLatin1(k.table), QString::fromLatin1(k.key)})
                                .isValid();
        // an index on an expression lists no column name
        const bool currentIndex = conn.scalar(QStringLiteral("SELECT group_concat(coalesce(name, '?')) FROM "
                                                             "pragma_index_info(?)"),
                                              {QString::fromLatin1(k.index)})
                                      .toString()
                                  == QStringLiteral("%1,%2,%3").arg(QLatin1String(k.key), QLatin1String(k.rowKey),
                                                                    QLatin1String(k.column));
        const bool hasTrigger = conn.scalar(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'trigger' AND name = ?"),
                                            {QString::fromLatin1(k.trigger)})
                                    .isValid();
        if (hasKey && currentIndex && hasTrigger)
            continue;
        Transaction tx(conn);
        // files made before the key column had their index on TR_KEY(name)
        // or on a collation of ours, which standard tools cannot evaluate
        if (!currentIndex)
            conn.exec(QStringLiteral("DROP INDEX IF EXISTS %1").arg(index));
        if (!hasKey)
            conn.exec(QStringLiteral("ALTER TABLE %1 ADD %2 BLOB").arg(table, key));
        if (!currentIndex)
            conn.exec(Connection::scriptStatement(QStringLiteral("CREATE INDEX \"%1\"").arg(QLatin1String(k.index))));
        // until its trigger, a tool's renaming left no trace: every key is compared once
        if (!hasTrigger)
            conn.exec(Connection::scriptStatement(QStringLiteral("CREATE TRIGGER \"%1\"").arg(QLatin1String(k.trigger))));
        conn.exec(QStringLiteral("UPDATE %1 SET %2 = TR_KEY(%3) WHERE %2 IS NOT TR_KEY(%3)").arg(table, key, column));
        tx.commit();
    }
}

void prepare(Connection &conn)
{
    for (const NameKey &k : kKeys) {
        const QString table = q(k.table), column = q(k.column), key = q(k.key);
        if (conn.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 IS NULL AND %3 IS NOT NULL LIMIT 1").arg(table, key, column))
                .isValid()) {
            // read first, through the index: another till may be writing, and
            // most openings change nothing. Rows another tool added or renamed
            // have no key.
            Transaction tx(conn);
            conn.exec(QStringLiteral("UPDATE %1 SET %2 = TR_KEY(%3) WHERE %2 IS NULL AND %3 IS NOT NULL")
                          .arg(table, key, column));
            tx.commit();
        }
        // the connection's own: the file keeps no trigger a standard tool could
        // not run. A renaming reaches the second through the file's trigger.
        conn.exec(QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS %1 AFTER INSERT ON main.%2 BEGIN "
                                 "UPDATE %2 SET %3 = TR_KEY(NEW.%4) WHERE rowid = NEW.rowid; END")
                      .arg(q((QByteArray(k.key) + "_ekle").constData()), table, key, column));
        conn.exec(QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS %1 AFTER UPDATE OF %3 ON main.%2 "
                                 "WHEN NEW.%3 IS NULL AND NEW.%4 IS NOT NULL BEGIN "
                                 "UPDATE %2 SET %3 = TR_KEY(NEW.%4) WHERE rowid = NEW.rowid; END")
                      .arg(q((QByteArray(k.key) + "_yaz").constData()), table, key, column));
    }
}

} // namespace db::namekeys
