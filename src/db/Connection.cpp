/*
 * Opens and drives the shop's database, either a SQLite file or SQL Server over ODBC, behind one
 * Connection whose Qt connection name is unique through a shared counter. openFile makes a missing
 * shop file from the bundled schema script. It then checks that the file is a database holding the
 * script's tables and that it takes writes, switches it to WAL, and runs the schema upgrade and
 * name keys. exec, scalar, query and the row helpers all go through prepared, which caches
 * statements by their SQL text, and fail, which turns driver errors into Error or DatabaseBusy.
 * begin, commit and rollback nest by a depth count, and only the outermost call reaches the
 * database.
 */
#include "Connection.h"

#include "NameKeys.h"
#include "Query.h"
#include "SchemaUpgrade.h"
#include "SqliteTurkish.h"

#include "core/Error.h"
#include "core/LiveDatabaseFiles.h"

#include <QAtomicInt>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlDriver>
#include <QSqlError>
#include <QSysInfo>
#include <sqlite3.h>

namespace db {

namespace {

// Numbers the Qt connection names ("dornika-N", "dornika-create-N"); the atomic increment keeps
// names distinct across threads.
QAtomicInt g_connectionCounter;

// What is wrong with the shop file and what to do, in Turkish, for the
// errors of the file itself; SQLite's own words follow on the next line.
// Other errors (a value the table refuses, ...) keep the driver's text.
QString fileProblem(int sqliteCode)
{
    // SQLite's extended result codes keep the primary code in the low byte, so SQLITE_IOERR_READ,
    // for example, matches SQLITE_IOERR here.
    switch (sqliteCode & 0xFF) {
    case SQLITE_NOTADB:
        return QStringLiteral("Dosya bir SQLite veritabanı değil; dükkân veritabanı bu olamaz. Doğru dosyayı "
                              "\"veritabani.db\" adıyla dükkân klasörüne koyun ya da son yedeği geri yükleyin.");
    case SQLITE_CORRUPT:
        return QStringLiteral("Veritabanı dosyası bozuk (yarım kalmış ya da hasar görmüş). Programı kapatın, "
                              "dosyanın bir kopyasını saklayın ve son yedeği geri yükleyin.");
    case SQLITE_CANTOPEN:
        return QStringLiteral("Veritabanı dosyası açılamıyor: dosya yok, bir klasör ya da erişim izni yok. "
                              "Dükkân klasörünü ve dosyanın izinlerini denetleyin.");
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return QStringLiteral("Veritabanı dosyasına erişim izni yok. Dosyanın ve klasörün izinlerini denetleyin.");
    case SQLITE_READONLY:
        return QStringLiteral("Veritabanına yazılamıyor (salt okunur dosya ya da klasör). Dosyanın ve klasörün "
                              "yazma iznini denetleyin.");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("Veritabanı başka bir kasa ya da program tarafından kullanılıyor ve beklenen sürede "
                              "bırakılmadı. Biraz sonra tekrar deneyin.");
    case SQLITE_FULL:
        return QStringLiteral("Disk dolu: veritabanına yazılamıyor. Diskte yer açıp tekrar deneyin.");
    case SQLITE_IOERR:
        return QStringLiteral("Veritabanı dosyası okunurken ya da yazılırken disk hatası oluştu. Diski ve "
                              "bağlantısını denetleyin; sorun sürerse son yedeği geri yükleyin.");
    case SQLITE_NOLFS:
    case SQLITE_PROTOCOL:
        return QStringLiteral("Veritabanı dosyası bu sistemde kilitlenemiyor (ağ klasörü olabilir). Dosyayı bu "
                              "bilgisayarın diskine alın ya da sunucu seçeneğini kullanın.");
    default:
        return {};
    }
}

// Takes the first non-empty of the database text, the driver text and the full text; for a numeric
// SQLite code that names a file problem, the Turkish advice goes first and the driver's words
// follow after "\r".
QString errorText(const QSqlError &error, bool sqlite)
{
    QString text = error.databaseText();
    if (text.isEmpty())
        text = error.driverText();
    if (text.isEmpty())
        text = error.text();
    bool number = false;
    const int code = error.nativeErrorCode().toInt(&number);
    const QString problem = sqlite && number ? fileProblem(code) : QString();
    return problem.isEmpty() ? text : problem + QStringLiteral("\r") + text;
}

// Braces let ';' and '=' inside a value stay part of it, and a closing brace inside is doubled:
// "p}w" becomes "{p}}w}".
QString odbcValue(const QString &value)
{
    QString v = value;
    v.replace(QLatin1Char('}'), QStringLiteral("}}"));
    return QLatin1Char('{') + v + QLatin1Char('}');
}

} // namespace

// The DORNIKA_ODBC_DRIVER environment variable wins when set; otherwise the driver is FreeTDS.
QString defaultOdbcDriver()
{
    const QString driver = qEnvironmentVariable("DORNIKA_ODBC_DRIVER");
    return driver.isEmpty() ? QStringLiteral("FreeTDS") : driver;
}

// The dialect is fixed by the engine for the connection's life, and the station starts as the
// machine's host name.
Connection::Connection(Engine engine, const QString &connectionName)
    : m_engine(engine),
      m_dialect(engine == Engine::SQLite ? std::unique_ptr<Dialect>(new SqliteDialect)
                                         : std::unique_ptr<Dialect>(new SqlServerDialect)),
      m_name(connectionName), m_station(QSysInfo::machineHostName())
{
}

// Stored as an absolute path, so livedb::add and the livedb::remove in the destructor use the same
// spelling.
void Connection::keepFilePath(const QString &path)
{
    m_filePath = QFileInfo(path).absoluteFilePath();
    livedb::add(m_filePath);
}

void Connection::setStation(const QString &name)
{
    // A blank name falls back to the host name, so the station is never empty.
    m_station = name.trimmed().isEmpty() ? QSysInfo::machineHostName() : name.trimmed();
}

// Cached statements go first so that no query refers to the connection when it is removed. The
// QSqlDatabase copy lives in its own block so it is released before removeDatabase.
Connection::~Connection()
{
    m_statements.clear();
    if (!m_filePath.isEmpty())
        livedb::remove(m_filePath);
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

// Reads the engine's script from Qt resources; a missing resource throws instead of giving an
// empty schema.
QString Connection::schemaScript(Engine engine)
{
    QFile file(engine == Engine::SQLite ? QStringLiteral(":/schema/sqlite.sql")
                                        : QStringLiteral(":/schema/sqlserver.sql"));
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Veritabanı şeması okunamadı."));
    return QString::fromUtf8(file.readAll());
}

// Splits the script by lines. Blank lines, "--" comment lines and "GO" lines are skipped. A
// statement ends at a line ending in ';', except that a CREATE TRIGGER ends only at a line that is
// exactly "END;". Text left over without an end becomes the last statement.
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
        // a trigger's body holds statements of its own: it ends at its END
        const bool inTrigger = current.startsWith(QLatin1String("CREATE TRIGGER"), Qt::CaseInsensitive);
        if (inTrigger ? trimmed.compare(u"END;", Qt::CaseInsensitive) == 0 : trimmed.endsWith(u';')) {
            statements << current.trimmed();
            current.clear();
        }
    }
    if (!current.trimmed().isEmpty())
        statements << current.trimmed();
    return statements;
}

// Returns the first statement that begins with head, case-sensitively, or an empty text when none
// does.
QString Connection::scriptStatement(const QString &head, Engine engine)
{
    for (const QString &statement : splitScript(schemaScript(engine)))
        if (statement.startsWith(head))
            return statement;
    return {};
}

namespace {

// the tables the schema script makes, in its order
QStringList scriptTables(const QString &script)
{
    // Only quoted names are matched, as in CREATE TABLE "Satislar" (...); an unquoted CREATE TABLE
    // is not listed.
    static const QRegularExpression create(QStringLiteral("CREATE TABLE \"([^\"]+)\""));
    QStringList names;
    for (auto it = create.globalMatch(script); it.hasNext();)
        names << it.next().captured(1);
    return names;
}

// Opens the file and registers the Turkish search and collation functions on SQLite's own handle;
// failure at either step throws.
QSqlDatabase addFileDatabase(const QString &name, const QString &path, const QString &options)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
    db.setConnectOptions(options);
    if (!db.open())
        throw Error(errorText(db.lastError(), true));
    const QVariant handle = db.driver()->handle();
    // For the QSQLITE driver, the handle variant holds a sqlite3 pointer.
    sqlite3 *raw = handle.isValid() ? *static_cast<sqlite3 *const *>(handle.data()) : nullptr;
    if (!registerTurkish(raw))
        throw Error(QStringLiteral("Veritabanı bağlantısı hazırlanamadı."));
    return db;
}

// A new shop file is made whole under a scratch name beside it and renamed
// into place, so a start killed part-way leaves no half-made database. Two
// tills starting at once on an empty folder take turns under a lock file
// beside it (one a killed start left is taken over): the first makes the
// file, the other finds it made and opens it.
void createShopFile(const QString &path)
{
    QLockFile making(path + QStringLiteral(".yeni.kilit"));
    if (!making.lock())
        throw Error(QStringLiteral("Veritabanı dosyası oluşturulamadı: %1\r%2")
                        .arg(path, QStringLiteral("Klasöre kilit dosyası yazılamıyor; klasörün yazma iznini denetleyin.")));
    // Checked again under the lock: a till that held it before may have made the file meanwhile.
    if (QFileInfo::exists(path))
        return;
    const QString scratch = path + QStringLiteral(".yeni");
    // Leftovers of a start that was killed are cleared before the scratch file is made.
    QFile::remove(scratch);
    QFile::remove(scratch + QStringLiteral("-journal"));
    const QString name = QStringLiteral("dornika-create-%1").arg(g_connectionCounter.fetchAndAddRelaxed(1));
    try {
        {
            QSqlDatabase db = addFileDatabase(name, scratch, QString());
            QSqlQuery q(db);
            auto run = [&q](const QString &sql) {
                if (!q.exec(sql))
                    throw Error(errorText(q.lastError(), true));
            };
            // The whole script runs in one transaction, so the scratch file holds either all of
            // the schema or nothing committed.
            run(QStringLiteral("BEGIN"));
            for (const QString &statement : Connection::splitScript(Connection::schemaScript(Connection::Engine::SQLite)))
                run(statement);
            run(QStringLiteral("COMMIT"));
            // The query is finished and the database closed before removeDatabase and the rename,
            // so the scratch file is no longer in use.
            q.finish();
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        if (!QFile::rename(scratch, path))
            throw Error(QStringLiteral("Veritabanı dosyası oluşturulamadı: %1").arg(path));
    } catch (...) {
        // On any failure the scratch connection and files are removed, and the error is rethrown
        // unchanged.
        QSqlDatabase::removeDatabase(name);
        QFile::remove(scratch);
        QFile::remove(scratch + QStringLiteral("-journal"));
        throw;
    }
}

} // namespace

std::unique_ptr<Connection> Connection::openFile(const QString &path)
{
    const QFileInfo info(path);
    // A zero-byte file is refused rather than filled with the schema.
    if (info.exists() && info.size() == 0)
        // left untouched: someone may still want what they thought was in it
        throw Error(QStringLiteral("Veritabanı dosyası boş, bir dükkân veritabanı değil:\r%1").arg(path));
    if (!info.exists())
        createShopFile(path);

    const QString name = QStringLiteral("dornika-%1").arg(g_connectionCounter.fetchAndAddRelaxed(1));
    std::unique_ptr<Connection> conn(new Connection(Engine::SQLite, name));
    // SQLite waits up to 5000 ms for another writer's lock before reporting busy; the returned
    // handle is not kept, because the connection is found again by its name.
    addFileDatabase(name, path, QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    // From here on, a throw destroys conn, whose destructor closes the connection and removes the
    // path from livedb.
    conn->keepFilePath(path);
    // a file that is not a database fails here, not at the first window
    conn->scalar(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    // a newer program's file is left as it is, whatever its tables
    SchemaUpgrade::reached(*conn);
    QStringList missing;
    // Each table the script makes is looked up by name, case-insensitively; tables an upgrade step
    // adds are not required of files older than that step.
    for (const QString &table : scriptTables(schemaScript(Engine::SQLite))) {
        if (SchemaUpgrade::addsTable(table)) // a step adds it to a shop file made before it
            continue;
        if (!conn->scalar(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"),
                          {table}).isValid())
            missing << table;
    }
    if (!missing.isEmpty())
        throw Error(QStringLiteral("Veritabanı dosyasında dükkânın tabloları eksik: %1\r%2")
                        .arg(missing.join(QStringLiteral(", ")), path));
    // said now, not at the first sale
    conn->checkWritable(path);
    // WAL and full sync are set only after the file has passed the checks above.
    conn->exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    conn->exec(QStringLiteral("PRAGMA synchronous=FULL"));
    SchemaUpgrade::bringUpToDate(*conn);
    namekeys::prepare(*conn);
    // Set only after the keys are prepared, so turkishOrder uses key columns from then on; server
    // connections never set it.
    conn->m_nameKeys = true;
    return conn;
}

// Uses the key column namekeys gives for this table and column when there is one; otherwise it
// falls back to the expression overload on the quoted column.
QString Connection::turkishOrder(const QString &table, const QString &column) const
{
    const QString key = m_nameKeys ? namekeys::keyColumn(table, column) : QString();
    return key.isEmpty() ? turkishOrder(quoteName(column)) : quoteName(key);
}

// Reads user_version and writes the same value back inside a transaction that is always rolled
// back, so nothing changes; BEGIN IMMEDIATE itself already needs the write lock.
void Connection::checkWritable(const QString &path)
{
    // a write that is rolled back: a read-only file or folder refuses it
    try {
        const int version = scalar(QStringLiteral("PRAGMA user_version")).toInt();
        exec(QStringLiteral("BEGIN IMMEDIATE"));
        try {
            exec(QStringLiteral("PRAGMA user_version = %1").arg(version));
        } catch (...) {
            exec(QStringLiteral("ROLLBACK"));
            throw;
        }
        exec(QStringLiteral("ROLLBACK"));
    } catch (const DatabaseBusy &) {
        throw; // another's write in the way: the file takes writes
    } catch (const Error &e) {
        throw Error(QStringLiteral("Veritabanına yazılamıyor (salt okunur dosya ya da klasör); satış kaydedilemez:\r%1\r%2")
                        .arg(path, e.message()));
    }
}

// Opens the file read-only, with no schema check, upgrade or name keys; only the Turkish functions
// are registered.
std::unique_ptr<Connection> Connection::openFileReadOnly(const QString &path)
{
    const QString name = QStringLiteral("dornika-%1").arg(g_connectionCounter.fetchAndAddRelaxed(1));
    std::unique_ptr<Connection> conn(new Connection(Engine::SQLite, name));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!db.open())
        throw Error(QStringLiteral("Veritabanı açılamadı: %1").arg(errorText(db.lastError(), true)));
    conn->keepFilePath(path);
    const QVariant handle = db.driver()->handle();
    if (!registerTurkish(handle.isValid() ? *static_cast<sqlite3 *const *>(handle.data()) : nullptr))
        throw Error(QStringLiteral("Veritabanı bağlantısı hazırlanamadı."));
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
    // The login timeout comes from the login settings and goes to ODBC as SQL_ATTR_LOGIN_TIMEOUT.
    db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1").arg(login.loginTimeoutSeconds));
    if (!db.open())
        throw Error(errorText(db.lastError(), false));
    // The server gets the schema upgrade but no name keys, so turkishOrder always falls back to
    // the expression there.
    SchemaUpgrade::bringUpToDate(*conn);
    return conn;
}

// Statements are cached by their SQL text. A use count of 1 means only the cache holds the
// statement; if a Query holds it too, a fresh uncached statement is made so the rows being read
// stay untouched. Past 256 entries the whole cache is dropped, and statements still held elsewhere
// live on through their shared pointers.
std::shared_ptr<QSqlQuery> Connection::prepared(const QString &sql)
{
    auto it = m_statements.constFind(sql);
    if (it != m_statements.constEnd()) {
        // held by a Query being read: this call must not reset its rows
        if (it.value().use_count() == 1)
            return it.value();
        return std::make_shared<QSqlQuery>(prepare(sql));
    }
    if (m_statements.size() > 256)
        m_statements.clear();
    auto query = std::make_shared<QSqlQuery>(prepare(sql));
    m_statements.insert(sql, query);
    return query;
}

// Counts the SQLite statements that have been stepped but not reset; on SQL Server it is always 0.
int Connection::readsInProgress() const
{
    if (m_engine != Engine::SQLite)
        return 0;
    const QVariant handle = database().driver()->handle();
    sqlite3 *raw = handle.isValid() ? *static_cast<sqlite3 *const *>(handle.data()) : nullptr;
    int busy = 0;
    for (sqlite3_stmt *s = raw ? sqlite3_next_stmt(raw, nullptr) : nullptr; s; s = sqlite3_next_stmt(raw, s))
        busy += sqlite3_stmt_busy(s) ? 1 : 0;
    return busy;
}

// Forward-only, so rows are not buffered for going back; on SQL Server, high precision keeps
// decimals from passing through double.
QSqlQuery Connection::prepare(const QString &sql)
{
    QSqlQuery query(database());
    query.setForwardOnly(true);
    if (m_engine == Engine::SqlServer)
        query.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!query.prepare(sql))
        fail(query, sql);
    return query;
}

// Binds by position; Money, date and time, and bool values are converted to their stored forms
// through toSql.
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

// Always throws. Busy or locked SQLite codes become DatabaseBusy so callers can tell them apart; a
// code that is not a number reads as 0 and matches neither.
void Connection::fail(const QSqlQuery &query, const QString &sql)
{
    const QSqlDriver *driver = query.driver();
    const bool sqlite = driver && driver->dbmsType() == QSqlDriver::SQLite;
    QString text = errorText(query.lastError(), sqlite);
    if (text.isEmpty())
        text = QStringLiteral("Veritabanı hatası");
    Q_UNUSED(sql);
    const int code = query.lastError().nativeErrorCode().toInt() & 0xFF;
    if (sqlite && (code == SQLITE_BUSY || code == SQLITE_LOCKED))
        throw DatabaseBusy(text);
    throw Error(text);
}

// finish releases the statement's rows and locks, so the cached statement can be bound again; the
// result is the driver's affected-row count.
int Connection::exec(const QString &sql, const QVariantList &params)
{
    const auto statement = prepared(sql);
    QSqlQuery &query = *statement;
    bindAll(query, params);
    if (!query.exec())
        fail(query, sql);
    const int affected = query.numRowsAffected();
    query.finish();
    return affected;
}

// Gives the first column of the first row, or an invalid QVariant when there is no row, which
// openFile relies on for its table checks.
QVariant Connection::scalar(const QString &sql, const QVariantList &params)
{
    const auto statement = prepared(sql);
    QSqlQuery &query = *statement;
    bindAll(query, params);
    if (!query.exec())
        fail(query, sql);
    QVariant result;
    if (query.next())
        result = query.value(0);
    query.finish();
    return result;
}

// The statement is handed to the Query while it is still active; holding the shared pointer keeps
// prepared from reusing it until the Query lets it go.
Query Connection::query(const QString &sql, const QVariantList &params)
{
    auto statement = prepared(sql);
    bindAll(*statement, params);
    if (!statement->exec())
        fail(*statement, sql);
    return Query(*this, std::move(statement));
}

// The values are bound exactly as given, already in stored form; the caller reads any result and
// finishes the statement.
std::shared_ptr<QSqlQuery> Connection::execPrepared(const QString &sql, const QVariantList &storedValues)
{
    auto statement = prepared(sql);
    QSqlQuery &query = *statement;
    for (int i = 0; i < storedValues.size(); ++i)
        query.bindValue(i, storedValues[i]);
    if (!query.exec())
        fail(query, sql);
    return statement;
}

namespace {

// the row's columns in the table's spelling and their stored values
void storedRow(const Connection &c, const TableSchema &schema, const QVariantMap &row, bool withCounter,
               QStringList &columns, QVariantList &values)
{
    for (auto it = row.begin(); it != row.end(); ++it) {
        // The column comes from the schema, so the table's own spelling is used whatever case the
        // row's key has; counter columns are skipped unless withCounter is set.
        const Column &col = schema.column(it.key());
        if (col.type == ColumnType::Counter && !withCounter)
            continue;
        columns << col.name;
        values << c.toSql(it.value(), col.type);
    }
}

} // namespace

// The new key comes from the statement's result row when the dialect returns it there, otherwise
// from lastInsertId; it is 0 if neither gives one.
int Connection::insert(const QString &tableName, const QVariantMap &row)
{
    const TableSchema schema = table(tableName);
    QStringList columns;
    QVariantList values;
    storedRow(*this, schema, row, false, columns, values);
    const auto statement = execPrepared(m_dialect->insertSql(schema, columns), values);
    QSqlQuery &query = *statement;
    int id = 0;
    if (m_dialect->keyInResult()) {
        if (query.next())
            id = query.value(0).toInt();
    } else {
        id = query.lastInsertId().toInt();
    }
    query.finish();
    return id;
}

// Inserts the row with its own key value. The dialect's statements before insertAt run first, and
// those after it run whether the insert succeeds or throws.
void Connection::insert(const QString &tableName, const QVariantMap &row, KeepKey)
{
    const TableSchema schema = table(tableName);
    QStringList columns;
    QVariantList values;
    storedRow(*this, schema, row, true, columns, values);
    const QStringList statements = m_dialect->insertWithKeySql(schema, columns);
    const int insertAt = m_dialect->keptKeyInsertIndex();
    for (int i = 0; i < insertAt; ++i)
        exec(statements[i]);
    auto after = [&] {
        for (int i = insertAt + 1; i < statements.size(); ++i)
            exec(statements[i]);
    };
    try {
        execPrepared(statements[insertAt], values)->finish();
    } catch (...) {
        after();
        throw;
    }
    after();
}

// With no columns to set, nothing is sent and 0 is returned. Otherwise the values are bound as the
// row's values, then the key, then the filter's values; the result is the rows changed, 0 when the
// key or the filter matched none.
int Connection::updateByKey(const QString &tableName, int key, const QVariantMap &row, const Filter &alsoMatching)
{
    const TableSchema schema = table(tableName);
    QStringList columns;
    QVariantList values;
    storedRow(*this, schema, row, false, columns, values);
    if (columns.isEmpty())
        return 0;
    values << key;
    QVariantList extra;
    const QString extraWhere = alsoMatching.isEmpty() ? QString() : alsoMatching.toSql(*this, schema, extra);
    values << extra;
    const auto statement = execPrepared(m_dialect->updateByKeySql(schema, columns, extraWhere), values);
    QSqlQuery &query = *statement;
    const int changed = query.numRowsAffected();
    query.finish();
    return changed;
}

// Cached under the lower-cased asked name and the lower-cased stored name, so either spelling
// finds it later; readTable's errors pass on to the caller.
TableSchema Connection::table(const QString &name)
{
    auto it = m_tables.constFind(name.toLower());
    if (it != m_tables.constEnd())
        return it.value();
    const TableSchema schema = m_dialect->readTable(*this, name);
    m_tables.insert(name.toLower(), schema);
    m_tables.insert(schema.name.toLower(), schema);
    return schema;
}

// Any Error from the lookup counts as the table being absent.
bool Connection::hasTable(const QString &name)
{
    try {
        table(name);
        return true;
    } catch (const Error &) {
        return false;
    }
}

// Only the outermost begin reaches the database. On SQLite, BEGIN IMMEDIATE takes the write lock
// at once, so a busy file fails here rather than part-way through the work.
void Connection::begin()
{
    if (m_depth++ > 0)
        return;
    m_rollbackOnly = false;
    if (m_engine == Engine::SQLite) {
        exec(QStringLiteral("BEGIN IMMEDIATE"));
    } else if (!database().transaction()) {
        m_depth = 0;
        throw Error(errorText(database().lastError(), false));
    }
}

// A commit with no open transaction does nothing, and an inner commit only counts down. The
// outermost commit rolls back and throws instead if an inner rollback marked the work.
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
            // Sent through a plain QSqlQuery, whose result is ignored, so a failing ROLLBACK
            // cannot replace the COMMIT error being rethrown.
            QSqlQuery(database()).exec(QStringLiteral("ROLLBACK"));
            throw;
        }
    } else if (!database().commit()) {
        // The error text is taken before the rollback, which may change lastError.
        const QString text = errorText(database().lastError(), false);
        database().rollback();
        throw Error(text);
    }
}

// An inner rollback only marks the transaction, so the outermost commit rolls back; the outermost
// rollback ends the transaction and ignores its result.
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
