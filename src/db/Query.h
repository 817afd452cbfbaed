#pragma once

#include "core/Money.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QVariant>
#include <memory>

namespace db {

class Connection;

// A read-only, forward-only result of a hand-written SELECT. Typed getters
// convert from the engine's storage (money is ten-thousandths on SQLite).
// The statement is the connection's kept one: it is finished when the Query
// goes, so no read stays open on it.
class Query
{
public:
    Query(Connection &connection, std::shared_ptr<QSqlQuery> query);
    ~Query();
    Query(Query &&) noexcept = default;
    Query &operator=(Query &&) noexcept = default;
    Query(const Query &) = delete;
    Query &operator=(const Query &) = delete;

    bool next();
    QVariant raw(int column) const;
    QVariant raw(const QString &column) const;
    bool isNull(int column) const;
    bool isNull(const QString &column) const;
    Money money(int column) const;
    Money money(const QString &column) const;
    int integer(int column) const;
    int integer(const QString &column) const;
    QString text(int column) const;
    QString text(const QString &column) const;
    QDateTime dateTime(int column) const;
    QDateTime dateTime(const QString &column) const;

private:
    int indexOf(const QString &column) const;
    Connection *m_connection;
    std::shared_ptr<QSqlQuery> m_statement;
};

} // namespace db
