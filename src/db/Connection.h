#pragma once

#include "Query.h"
#include "Schema.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <memory>

namespace db {

// What the server connection needs (settings veritabaniServer, veritabaniDB,
// veritabaniUser, veritabaniPassword).
struct ServerLogin {
    QString server;
    QString database;
    QString user;
    QString password;
    QString driver = QStringLiteral("FreeTDS"); // an ODBC driver name
};

// The program's one connection to the shop database: the SQLite file
// "veritabani.db" or SQL Server through ODBC. Everything that reaches the
// database goes through here, values always bound, never pasted into SQL.
// SQL written by hand uses [brackets] around names, which both engines read.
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
    // Opens SQL Server through ODBC. Throws Error with the driver's text.
    static std::unique_ptr<Connection> openServer(const ServerLogin &login);
    // ODBC connection string with every value quoted as ODBC requires.
    static QString odbcConnectionString(const ServerLogin &login);
    // The schema script of an engine (shipped inside the program).
    static QString schemaScript(Engine engine);
    // The statements of a script, comments removed.
    static QStringList splitScript(const QString &script);

    Engine engine() const { return m_engine; }
    QSqlDatabase database() const;

    // Runs a statement; returns the number of rows it changed.
    int exec(const QString &sql, const QVariantList &params = {});
    // First column of the first row, or an invalid QVariant when there is none.
    QVariant scalar(const QString &sql, const QVariantList &params = {});
    // A read-only, forward-only result with typed access.
    Query query(const QString &sql, const QVariantList &params = {});
    // Inserts one row ({column: value}, converted to the column types) and
    // returns the counter the database gave it.
    int insert(const QString &table, const QVariantMap &values);

    // Table layout as the database declares it (cached; the schema never
    // changes while the program runs). Throws for an unknown table.
    const TableSchema &table(const QString &name);
    bool hasTable(const QString &name);

    // " COLLATE ..." giving Turkish order and matching on this engine
    QString turkishCollation() const;
    // an ORDER BY term for a text column (given quoted) in Turkish order, the
    // one the name indexes serve
    QString turkishOrder(const QString &quotedColumn) const;
    static QString quoteName(const QString &identifier);

    // Values to and from the engine's storage for a column type. toSql throws
    // Error when a value cannot become that type (a text that is no number).
    QVariant toSql(const QVariant &value, ColumnType type) const;
    QVariant fromSql(const QVariant &stored, ColumnType type) const;

    // Transactions nest: only the outermost begin/commit reaches the database;
    // a rollback at any depth rolls everything back.
    void begin();
    void commit();
    void rollback();
    int transactionDepth() const { return m_depth; }

    // Raises Error from a failed statement, with the driver's text.
    [[noreturn]] static void fail(const QSqlQuery &query, const QString &sql);

private:
    Connection(Engine engine, const QString &connectionName);
    QSqlQuery &prepared(const QString &sql);
    void bindAll(QSqlQuery &query, const QVariantList &params) const;
    void loadCatalogue(const QString &table);

    Engine m_engine;
    QString m_name;
    int m_depth = 0;
    bool m_rollbackOnly = false;
    QHash<QString, std::shared_ptr<QSqlQuery>> m_statements;
    QHash<QString, TableSchema> m_tables; // by lower-case name
};

} // namespace db
