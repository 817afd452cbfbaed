#pragma once

#include "Dialect.h"
#include "Query.h"
#include "Schema.h"

#include "core/Error.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <memory>

namespace db {

// The till name of working rows written before tills were told apart: the
// first till that opens them takes them.
inline constexpr const char *kUnclaimedStation = "*";

// A statement that met another till's or program's lock on the SQLite file
// and waited for it as long as every write does, in vain.
class DatabaseBusy : public Error
{
public:
    using Error::Error;
};

// The ODBC driver: $DORNIKA_ODBC_DRIVER when set, else FreeTDS.
QString defaultOdbcDriver();

// What the server connection needs (settings veritabaniServer, veritabaniDB,
// veritabaniUser, veritabaniPassword).
struct ServerLogin {
    QString server;
    QString database;
    QString user;
    QString password;
    QString driver = defaultOdbcDriver();
    int loginTimeoutSeconds = 15;
};

// The program's one connection to the shop database: the SQLite file
// "veritabani.db" or SQL Server through ODBC. Everything that reaches the
// database goes through here, values always bound, never pasted into SQL.
// SQL written by hand uses [brackets] around names, which both engines read;
// every other difference between the engines lives in its Dialect.
//
// No result stays open between calls: exec and scalar finish their
// statement, a data set reads a block at a time (a SELECT read whole, then
// finished), and a Query is finished when it goes. On the server ODBC refuses
// a second statement while a result is pending (MARS is not assumed); on the
// file a statement left in its rows holds a read open, which keeps other
// tills' commits from being checkpointed and a backup from starting.
class Connection
{
public:
    enum class Engine { SQLite, SqlServer };

    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // Opens the SQLite file, creating it from the schema script with its seed
    // rows when it does not exist. Throws Error with the driver's text.
    static std::unique_ptr<Connection> openFile(const QString &path);
    // Opens an existing file only to read it (nothing about it changes).
    // Error (in Turkish, with path) when the SQLite file takes no writes;
    // DatabaseBusy when another holds it past the wait
    void checkWritable(const QString &path);
    static std::unique_ptr<Connection> openFileReadOnly(const QString &path);
    // Opens SQL Server through ODBC. Throws Error with the driver's text.
    static std::unique_ptr<Connection> openServer(const ServerLogin &login);
    // ODBC connection string with every value quoted as ODBC requires.
    static QString odbcConnectionString(const ServerLogin &login);
    // The schema script of an engine (shipped inside the program).
    static QString schemaScript(Engine engine);
    // The statements of a script, comments removed.
    static QStringList splitScript(const QString &script);
    // The engine's script statement that begins with head ("CREATE TABLE \"Tablo4\""
    // on SQLite, "CREATE TABLE [Tablo4]" on the server); empty when none does.
    static QString scriptStatement(const QString &head, Engine engine = Engine::SQLite);

    Engine engine() const { return m_engine; }
    // the SQLite file (absolute); empty on the server
    const QString &filePath() const { return m_filePath; }
    QSqlDatabase database() const;

    // The till this connection works for. Several tills may share one shop
    // database; the open sale's working rows carry their till's name so each
    // till reads and empties only its own. The computer's name unless set.
    const QString &station() const { return m_station; }
    void setStation(const QString &name);

    // Runs a statement; returns the number of rows it changed.
    int exec(const QString &sql, const QVariantList &params = {});
    // First column of the first row, or an invalid QVariant when there is none.
    QVariant scalar(const QString &sql, const QVariantList &params = {});
    // A read-only, forward-only result with typed access.
    Query query(const QString &sql, const QVariantList &params = {});
    // Inserts one row ({column: value}, converted to the column types) and
    // returns the counter the database gave it.
    int insert(const QString &table, const QVariantMap &row);
    // Inserts one row whose counter is among its values (a sale stored under
    // the number its receipt printed).
    struct KeepKey {};
    void insert(const QString &table, const QVariantMap &row, KeepKey);
    // Changes the given columns of the row with this counter (and matching
    // alsoMatching, when set); returns the rows changed (0 or 1).
    int updateByKey(const QString &table, int key, const QVariantMap &row, const Filter &alsoMatching = Filter());

    // Table layout as the database declares it (read once; the schema never
    // changes while the program runs). A copy, so nothing a caller keeps can
    // dangle. Throws for an unknown table.
    TableSchema table(const QString &name);
    bool hasTable(const QString &name);

    const Dialect &dialect() const { return *m_dialect; }
    QString turkishCollation() const { return m_dialect->turkishCollation(); }
    static QString quoteName(const QString &identifier) { return Dialect::quoteName(identifier); }
    // an ORDER BY term for a text column (given quoted) in Turkish order, the
    // one the name indexes serve
    QString turkishOrder(const QString &quotedColumn) const { return m_dialect->turkishOrder(quotedColumn); }
    // the same for table.column, by its name key's index where the file keeps one
    QString turkishOrder(const QString &table, const QString &column) const;

    // Values to and from the engine's storage for a column type. toSql throws
    // Error when a value cannot become that type (a text that is no number).
    QVariant toSql(const QVariant &value, ColumnType type) const { return m_dialect->toSql(value, type); }
    QVariant fromSql(const QVariant &stored, ColumnType type) const { return m_dialect->fromSql(stored, type); }
    // A statement prepared on this connection, forward-only, with the
    // engine's number precision (bind and exec are the caller's).
    QSqlQuery prepare(const QString &sql);

    // Transactions nest: only the outermost begin/commit reaches the database;
    // a rollback at any depth rolls everything back.
    void begin();
    void commit();
    void rollback();
    int transactionDepth() const { return m_depth; }

    // Statements of this connection left in the middle of their rows (on the
    // file; 0 on the server): none between two events.
    int readsInProgress() const;

    // Raises Error from a failed statement, with the driver's text
    // (DatabaseBusy for a lock waited for in vain).
    [[noreturn]] static void fail(const QSqlQuery &query, const QString &sql);

private:
    Connection(Engine engine, const QString &connectionName);
    // the file is this connection's from now on: nothing else of the program opens it
    void keepFilePath(const QString &path);
    // the statement kept for sql, prepared on first use; a fresh one while a
    // Query still reads the kept one
    std::shared_ptr<QSqlQuery> prepared(const QString &sql);
    void bindAll(QSqlQuery &query, const QVariantList &params) const;
    std::shared_ptr<QSqlQuery> execPrepared(const QString &sql, const QVariantList &storedValues);

    Engine m_engine;
    std::unique_ptr<Dialect> m_dialect;
    QString m_name;
    QString m_station;
    QString m_filePath;
    int m_depth = 0;
    bool m_rollbackOnly = false;
    // the file's name keys are kept up to date by this connection
    bool m_nameKeys = false;
    // statements by their text, prepared once per connection (a scan runs
    // the same few again and again)
    QHash<QString, std::shared_ptr<QSqlQuery>> m_statements;
    QHash<QString, TableSchema> m_tables; // by lower-case name
};

} // namespace db
