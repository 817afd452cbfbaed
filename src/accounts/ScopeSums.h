#pragma once

#include "core/Money.h"

#include <QString>
#include <QStringList>

namespace db {
class Connection;
class Filter;
} // namespace db

namespace accounts {

// Sums and counts of one table over a filter, done by the database, so a
// list's figures never depend on how many of its rows a grid has read. An
// empty amount counts 0.
QList<Money> sumsOver(db::Connection &connection, const QString &table, const db::Filter &filter,
                      const QStringList &columns);
Money sumOver(db::Connection &connection, const QString &table, const db::Filter &filter, const QString &column);
int countOver(db::Connection &connection, const QString &table, const db::Filter &filter);

} // namespace accounts
