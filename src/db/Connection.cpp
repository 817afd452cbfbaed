#include "Connection.h"

#include "Query.h"
#include "SqliteTurkish.h"
#include "Transaction.h"

#include "core/Error.h"
#include "core/TurkishText.h"

#include <QAtomicInt>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <cmath>
#include <sqlite3.h>

namespace db {

namespace {

QAtomicInt g_connectionCounter;

const QDate kTimeOnlyDate(1899, 12, 30); // a time of day alone is stored on this date

QString errorText(const QSqlError &error)
{
    QString text = error.databaseText();
    if (text.isEmpty())
        text = error.driverText();
    if (text.isEmpty())
        text = error.text();
    return text;
}

QString odbcValue(const QString &value)
{
    QString v = value;
    v.replace(QLatin1Char('}'), QStringLiteral("}}"));
    return QLatin1Char('{') + v + QLatin1Char('}');
}

std::optional<QDateTime> parseStoredDateTime(const QString &text)
{
    static const QString formats[] = {QStringLiteral("yyyy-MM-dd HH:mm:ss"), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"),
                                      QStringLiteral("yyyy-MM-ddTHH:mm:ss"), QStringLiteral("yyyy-MM-dd")};
    for (const QString &f : formats) {
        const QDateTime dt = QDateTime::fromString(text, f);
        if (dt.isValid())
            return dt;
    }
    return std::nullopt;
}

std::optional<QDateTime> parseTypedDateTime(const QString &text)
{
    const QString t = text.trimmed();
    const int blank = t.indexOf(QLatin1Char(' '));
    if (blank < 0) {
        if (auto d = trtext::parseDate(t))
            return QDateTime(*d, QTime(0, 0));
        if (auto tm = trtext::parseTime(t))
            return QDateTime(kTimeOnlyDate, *tm);
        return parseStoredDateTime(t);
    }
    const auto d = trtext::parseDate(QStringView(t).left(blank));
    const auto tm = trtext::parseTime(QStringView(t).mid(blank + 1));
    if (d && tm)
        return QDateTime(*d, *tm);
    return parseStoredDateTime(t);
}

std::optional<qint64> parseInteger(const QString &text)
{
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

// "12.3400" as SQL Server hands money over ODBC
std::optional<Money> parseServerDecimal(const QString &text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return trtext::parseAmount(t);
}

Money moneyFromValue(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<Money>())
        return value.value<Money>();
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Short:
        return Money::fromInt(value.toLongLong());
    case QMetaType::Bool:
        return Money::fromInt(value.toBool() ? 1 : 0);
    case QMetaType::Double:
    case QMetaType::Float:
        // only whole numbers and cents reach here from code; keep four decimals
        return Money::fromRaw(std::llround(value.toDouble() * Money::Scale));
    default:
        break;
    }
    const QString text = value.toString();
    if (auto m = trtext::parseAmount(text))
        return *m;
    throw Error(QStringLiteral("'%1' geçerli bir sayı değildir.").arg(text));
}

} // namespace

Connection::Connection(Engine engine, const QString &connectionName)
    : m_engine(engine), m_name(connectionName)
{
}

Connection::~Connection()
{
    m_statements.clear();
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

QSqlDatabase Connection::database() const
{
    return QSqlDatabase::database(m_name, false);
}

QString Connection::schemaScript(Engine engine)
{
    QFile file(engine == Engine::SQLite ? QStringLiteral(":/schema/sqlite.sql")
                                        : QStringLiteral(":/schema/sqlserver.sql"));
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Veritabanı şeması okunamadı."));
    return QString::fromUtf8(file.readAll());
}

QStringList Connection::splitScript(const QString &script)
{
    QStringList statements;
    QString current;
    const auto lines = QStringView(script).split(u'\n');
    for (QStringView line : lines) {
        const QStringView trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u"--"))
            continue;
        if (trimmed.compare(u"GO", Qt::CaseInsensitive) == 0)
            continue;
        current += line.toString() + QLatin1Char('\n');
        if (trimmed.endsWith(u';')) {
            statements << current.trimmed();
            current.clear();
        }
    }
    if (!current.trimmed().isEmpty())
        statements << current.trimmed();
    return statements;
}

namespace {

// Files made before the name indexes moved to TR_KEY kept them on a collation
// that only this program knows, so plain SQLite tools failed on them.
void upgradeNameIndexes(Connection &conn)
{
    struct NameIndex { const char *index, *table, *column; };
    for (const NameIndex &ni : {NameIndex{"ix_Urunler_UrunAdi", "Urunler", "UrunAdi"},
                                NameIndex{"ix_Musteriler_AdiSoyadi", "Musteriler", "AdiSoyadi"}}) {
        const QString sql = conn.scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND name = ?"),
                                        {QString::fromLatin1(ni.index)}).toString();
        if (!sql.contains(QLatin1String("COLLATE TURKISH"), Qt::CaseInsensitive))
            continue;
        Transaction tx(conn);
        conn.exec(QStringLiteral("DROP INDEX %1").arg(Connection::quoteName(QString::fromLatin1(ni.index))));
        conn.exec(QStringLiteral("CREATE INDEX %1 ON %2 (TR_KEY(%3), %3)")
                      .arg(Connection::quoteName(QString::fromLatin1(ni.index)),
                           Connection::quoteName(QString::fromLatin1(ni.table)),
                           Connection::quoteName(QString::fromLatin1(ni.column))));
        tx.commit();
    }
}

// The main window's alerts test these columns every second; files made
// before they were indexed get the indexes.
void addAlertIndexes(Connection &conn)
{
    for (const char *sql : {"CREATE INDEX IF NOT EXISTS [ix_Urunler_StoktakiBirimMiktari2] ON [Urunler] "
                            "([StoktakiBirimMiktari2])",
                            "CREATE INDEX IF NOT EXISTS [ix_Urunler_SonKullanmaTarihi] ON [Urunler] ([SonKullanmaTarihi])",
                            "CREATE INDEX IF NOT EXISTS [ix_Musteriler_OdemeTarihi] ON [Musteriler] ([OdemeTarihi])"})
        conn.exec(QString::fromLatin1(sql));
}

} // namespace

std::unique_ptr<Connection> Connection::openFile(const QString &path)
{
    const bool creating = !QFileInfo::exists(path);
    const QString name = QStringLiteral("dornika-%1").arg(g_connectionCounter.fetchAndAddRelaxed(1));
    std::unique_ptr<Connection> conn(new Connection(Engine::SQLite, name));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        if (!db.open())
            throw Error(errorText(db.lastError()));
        const QVariant handle = db.driver()->handle();
        sqlite3 *raw = handle.isValid() ? *static_cast<sqlite3 *const *>(handle.data()) : nullptr;
        if (!registerTurkish(raw))
            throw Error(QStringLiteral("Veritabanı bağlantısı hazırlanamadı."));
    }
    try {
        // a file that is not a database fails here, not at the first window
        conn->scalar(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        conn->exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        conn->exec(QStringLiteral("PRAGMA synchronous=FULL"));
        if (creating) {
            conn->begin();
            for (const QString &statement : splitScript(schemaScript(Engine::SQLite)))
                conn->exec(statement);
            conn->commit();
        } else {
            upgradeNameIndexes(*conn);
            addAlertIndexes(*conn);
        }
    } catch (...) {
        conn.reset();
        if (creating) {
            QFile::remove(path);
            QFile::remove(path + QStringLiteral("-wal"));
            QFile::remove(path + QStringLiteral("-shm"));
        }
        throw;
    }
    return conn;
}

QString Connection::odbcConnectionString(const ServerLogin &login)
{
    return QStringLiteral("DRIVER=%1;SERVER=%2;DATABASE=%3;UID=%4;PWD=%5;ClientCharset=UTF-8;")
        .arg(odbcValue(login.driver), odbcValue(login.server), odbcValue(login.database),
             odbcValue(login.user), odbcValue(login.password));
}

std::unique_ptr<Connection> Connection::openServer(const ServerLogin &login)
{
    const QString name = QStringLiteral("dornika-%1").arg(g_connectionCounter.fetchAndAddRelaxed(1));
    std::unique_ptr<Connection> conn(new Connection(Engine::SqlServer, name));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), name);
    db.setDatabaseName(odbcConnectionString(login));
    db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=15"));
    if (!db.open())
        throw Error(errorText(db.lastError()));
    return conn;
}

QSqlQuery &Connection::prepared(const QString &sql)
{
    auto it = m_statements.find(sql);
    if (it != m_statements.end())
        return *it.value();
    if (m_statements.size() > 256)
        m_statements.clear();
    auto query = std::make_shared<QSqlQuery>(database());
    query->setForwardOnly(true);
    if (m_engine == Engine::SqlServer)
        query->setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!query->prepare(sql))
        fail(*query, sql);
    m_statements.insert(sql, query);
    return *query;
}

void Connection::bindAll(QSqlQuery &query, const QVariantList &params) const
{
    for (int i = 0; i < params.size(); ++i) {
        const QVariant &p = params[i];
        // values that carry their type convert themselves; others bind as they are
        if (p.metaType() == QMetaType::fromType<Money>())
            query.bindValue(i, toSql(p, ColumnType::Money));
        else if (p.metaType().id() == QMetaType::QDate || p.metaType().id() == QMetaType::QDateTime
                 || p.metaType().id() == QMetaType::QTime)
            query.bindValue(i, toSql(p, ColumnType::DateTime));
        else if (p.metaType().id() == QMetaType::Bool)
            query.bindValue(i, toSql(p, ColumnType::YesNo));
        else
            query.bindValue(i, p);
    }
}

void Connection::fail(const QSqlQuery &query, const QString &sql)
{
    QString text = errorText(query.lastError());
    if (text.isEmpty())
        text = QStringLiteral("Veritabanı hatası");
    Q_UNUSED(sql);
    throw Error(text);
}

int Connection::exec(const QString &sql, const QVariantList &params)
{
    QSqlQuery &query = prepared(sql);
    bindAll(query, params);
    if (!query.exec())
        fail(query, sql);
    const int affected = query.numRowsAffected();
    query.finish();
    return affected;
}

QVariant Connection::scalar(const QString &sql, const QVariantList &params)
{
    QSqlQuery &query = prepared(sql);
    bindAll(query, params);
    if (!query.exec())
        fail(query, sql);
    QVariant result;
    if (query.next())
        result = query.value(0);
    query.finish();
    return result;
}

Query Connection::query(const QString &sql, const QVariantList &params)
{
    QSqlQuery q(database());
    q.setForwardOnly(true);
    if (m_engine == Engine::SqlServer)
        q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!q.prepare(sql))
        fail(q, sql);
    bindAll(q, params);
    if (!q.exec())
        fail(q, sql);
    return Query(*this, std::move(q));
}

int Connection::insert(const QString &tableName, const QVariantMap &values)
{
    const TableSchema &schema = table(tableName);
    QStringList names, marks;
    QVariantList params;
    for (auto it = values.begin(); it != values.end(); ++it) {
        const Column &col = schema.column(it.key());
        if (col.type == ColumnType::Counter)
            continue;
        names << quoteName(col.name);
        marks << QStringLiteral("?");
        params << toSql(it.value(), col.type);
    }
    const QString key = quoteName(schema.key().name);
    QString sql;
    if (names.isEmpty()) {
        sql = m_engine == Engine::SqlServer
                  ? QStringLiteral("INSERT INTO %1 OUTPUT INSERTED.%2 DEFAULT VALUES").arg(quoteName(schema.name), key)
                  : QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoteName(schema.name));
    } else if (m_engine == Engine::SqlServer) {
        sql = QStringLiteral("INSERT INTO %1 (%2) OUTPUT INSERTED.%3 VALUES (%4)")
                  .arg(quoteName(schema.name), names.join(QStringLiteral(", ")), key, marks.join(QStringLiteral(", ")));
    } else {
        sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(quoteName(schema.name), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    }
    QSqlQuery &query = prepared(sql);
    for (int i = 0; i < params.size(); ++i)
        query.bindValue(i, params[i]);
    if (!query.exec())
        fail(query, sql);
    int id = 0;
    if (m_engine == Engine::SqlServer) {
        if (query.next())
            id = query.value(0).toInt();
    } else {
        id = query.lastInsertId().toInt();
    }
    query.finish();
    return id;
}

void Connection::loadCatalogue(const QString &name)
{
    TableSchema schema;
    if (m_engine == Engine::SQLite) {
        // the real spelling of the table name first
        const QVariant real = scalar(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND lower(name) = lower(?)"),
                                     {name});
        if (!real.isValid())
            throw Error(QStringLiteral("Veritabanında %1 tablosu yok.").arg(name));
        schema.name = real.toString();
        QSqlQuery info(database());
        if (!info.exec(QStringLiteral("PRAGMA table_info(%1)").arg(quoteName(schema.name))))
            fail(info, QString());
        while (info.next()) {
            Column col;
            col.name = info.value(1).toString();
            const QString type = info.value(2).toString().toUpper();
            const bool pk = info.value(5).toInt() > 0;
            if (type == QLatin1String("INTEGER"))
                col.type = pk ? ColumnType::Counter : ColumnType::Integer;
            else if (type.startsWith(QLatin1String("VARCHAR"))) {
                col.type = ColumnType::Text;
                const int open = type.indexOf(QLatin1Char('('));
                col.width = open > 0 ? type.mid(open + 1).chopped(1).toInt() : 255;
            } else if (type == QLatin1String("MONEY"))
                col.type = ColumnType::Money;
            else if (type == QLatin1String("DATETIME"))
                col.type = ColumnType::DateTime;
            else if (type == QLatin1String("BOOLEAN"))
                col.type = ColumnType::YesNo;
            else
                col.type = ColumnType::Memo;
            schema.columns << col;
        }
    } else {
        Query q = query(QStringLiteral(
                            "SELECT c.TABLE_NAME, c.COLUMN_NAME, c.DATA_TYPE, c.CHARACTER_MAXIMUM_LENGTH, "
                            "COLUMNPROPERTY(OBJECT_ID(c.TABLE_NAME), c.COLUMN_NAME, 'IsIdentity') "
                            "FROM INFORMATION_SCHEMA.COLUMNS c WHERE c.TABLE_NAME = ? ORDER BY c.ORDINAL_POSITION"),
                        {name});
        while (q.next()) {
            schema.name = q.text(0);
            Column col;
            col.name = q.text(1);
            const QString type = q.text(2).toLower();
            if (type == QLatin1String("int") || type == QLatin1String("smallint") || type == QLatin1String("bigint"))
                col.type = q.integer(4) == 1 ? ColumnType::Counter : ColumnType::Integer;
            else if (type == QLatin1String("money") || type == QLatin1String("decimal") || type == QLatin1String("numeric"))
                col.type = ColumnType::Money;
            else if (type.contains(QLatin1String("date")))
                col.type = ColumnType::DateTime;
            else if (type == QLatin1String("bit"))
                col.type = ColumnType::YesNo;
            else if (type == QLatin1String("ntext") || type == QLatin1String("text"))
                col.type = ColumnType::Memo;
            else {
                col.type = ColumnType::Text;
                col.width = q.integer(3);
            }
            schema.columns << col;
        }
        if (schema.columns.isEmpty())
            throw Error(QStringLiteral("Veritabanında %1 tablosu yok.").arg(name));
    }
    m_tables.insert(name.toLower(), schema);
    m_tables.insert(schema.name.toLower(), schema);
}

const TableSchema &Connection::table(const QString &name)
{
    auto it = m_tables.constFind(name.toLower());
    if (it == m_tables.constEnd()) {
        loadCatalogue(name);
        it = m_tables.constFind(name.toLower());
    }
    return it.value();
}

bool Connection::hasTable(const QString &name)
{
    try {
        table(name);
        return true;
    } catch (const Error &) {
        return false;
    }
}

QString Connection::turkishCollation() const
{
    return m_engine == Engine::SQLite ? QStringLiteral(" COLLATE TURKISH") : QStringLiteral(" COLLATE Turkish_CI_AS");
}

QString Connection::turkishOrder(const QString &quotedColumn) const
{
    return m_engine == Engine::SQLite ? QStringLiteral("TR_KEY(%1)").arg(quotedColumn)
                                      : quotedColumn + turkishCollation();
}

QString Connection::quoteName(const QString &identifier)
{
    QString name = identifier;
    name.replace(QLatin1Char(']'), QStringLiteral("]]"));
    return QLatin1Char('[') + name + QLatin1Char(']');
}

QVariant Connection::toSql(const QVariant &value, ColumnType type) const
{
    if (!value.isValid() || value.isNull())
        return QVariant();
    switch (type) {
    case ColumnType::Money: {
        const Money m = moneyFromValue(value);
        if (m_engine == Engine::SQLite)
            return QVariant::fromValue<qlonglong>(m.raw());
        return trtext::formatFixed(m, 4).replace(QLatin1Char(','), QLatin1Char('.'));
    }
    case ColumnType::Counter:
    case ColumnType::Integer: {
        if (value.metaType() == QMetaType::fromType<Money>())
            return QVariant::fromValue<qlonglong>(value.value<Money>().wholePart());
        if (value.metaType().id() == QMetaType::QString) {
            const QString text = value.toString();
            if (text.trimmed().isEmpty())
                return QVariant();
            const auto v = parseInteger(text);
            if (!v)
                throw Error(QStringLiteral("'%1' geçerli bir tamsayı değildir.").arg(text));
            return QVariant::fromValue<qlonglong>(*v);
        }
        return QVariant::fromValue<qlonglong>(value.toLongLong());
    }
    case ColumnType::Text:
    case ColumnType::Memo:
        if (value.metaType() == QMetaType::fromType<Money>())
            return trtext::formatShort(value.value<Money>());
        if (value.metaType().id() == QMetaType::QDate)
            return trtext::formatDate(value.toDate());
        return value.toString();
    case ColumnType::DateTime: {
        QDateTime dt;
        switch (value.metaType().id()) {
        case QMetaType::QDate: dt = QDateTime(value.toDate(), QTime(0, 0)); break;
        case QMetaType::QTime: dt = QDateTime(kTimeOnlyDate, value.toTime()); break;
        case QMetaType::QDateTime: dt = value.toDateTime(); break;
        default: {
            const QString text = value.toString();
            if (text.trimmed().isEmpty())
                return QVariant();
            const auto parsed = parseTypedDateTime(text);
            if (!parsed)
                throw Error(QStringLiteral("'%1' geçerli bir tarih değildir.").arg(text));
            dt = *parsed;
        }
        }
        const QDateTime seconds(dt.date(), QTime(dt.time().hour(), dt.time().minute(), dt.time().second()));
        if (m_engine == Engine::SQLite)
            return seconds.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        return seconds;
    }
    case ColumnType::YesNo: {
        bool b = false;
        if (value.metaType().id() == QMetaType::QString) {
            const QString t = value.toString().trimmed();
            b = t == QLatin1String("1") || t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
                || t == QLatin1String("Evet");
        } else {
            b = value.toBool();
        }
        return m_engine == Engine::SQLite ? QVariant(b ? 1 : 0) : QVariant(b);
    }
    }
    return value;
}

QVariant Connection::fromSql(const QVariant &stored, ColumnType type) const
{
    if (!stored.isValid() || stored.isNull())
        return QVariant();
    switch (type) {
    case ColumnType::Money: {
        const int id = stored.metaType().id();
        if (m_engine == Engine::SQLite && (id == QMetaType::LongLong || id == QMetaType::Int))
            return QVariant::fromValue(Money::fromRaw(stored.toLongLong()));
        if (id == QMetaType::Double)
            return QVariant::fromValue(Money::fromRaw(std::llround(stored.toDouble() * (m_engine == Engine::SQLite ? 1 : Money::Scale))));
        if (m_engine == Engine::SqlServer) {
            if (auto m = parseServerDecimal(stored.toString()))
                return QVariant::fromValue(*m);
        }
        // a text left by hand in a SQLite money column
        if (auto m = trtext::parseAmount(stored.toString()))
            return QVariant::fromValue(*m);
        return QVariant::fromValue(Money());
    }
    case ColumnType::Counter:
    case ColumnType::Integer:
        return stored.toInt();
    case ColumnType::Text:
    case ColumnType::Memo:
        return stored.toString();
    case ColumnType::DateTime: {
        if (stored.metaType().id() == QMetaType::QDateTime)
            return stored;
        if (auto dt = parseStoredDateTime(stored.toString()))
            return *dt;
        return QVariant();
    }
    case ColumnType::YesNo:
        return stored.toBool();
    }
    return stored;
}

void Connection::begin()
{
    if (m_depth++ > 0)
        return;
    m_rollbackOnly = false;
    if (m_engine == Engine::SQLite) {
        exec(QStringLiteral("BEGIN IMMEDIATE"));
    } else if (!database().transaction()) {
        m_depth = 0;
        throw Error(errorText(database().lastError()));
    }
}

void Connection::commit()
{
    if (m_depth <= 0)
        return;
    if (--m_depth > 0)
        return;
    if (m_rollbackOnly) {
        m_rollbackOnly = false;
        if (m_engine == Engine::SQLite)
            exec(QStringLiteral("ROLLBACK"));
        else
            database().rollback();
        throw Error(QStringLiteral("İşlem geri alındı."));
    }
    if (m_engine == Engine::SQLite) {
        try {
            exec(QStringLiteral("COMMIT"));
        } catch (...) {
            QSqlQuery(database()).exec(QStringLiteral("ROLLBACK"));
            throw;
        }
    } else if (!database().commit()) {
        const QString text = errorText(database().lastError());
        database().rollback();
        throw Error(text);
    }
}

void Connection::rollback()
{
    if (m_depth <= 0)
        return;
    if (--m_depth > 0) {
        m_rollbackOnly = true; // an inner failure dooms the whole operation
        return;
    }
    m_rollbackOnly = false;
    if (m_engine == Engine::SQLite)
        QSqlQuery(database()).exec(QStringLiteral("ROLLBACK"));
    else
        database().rollback();
}

} // namespace db
