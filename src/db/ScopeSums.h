#pragma once

#include "core/Money.h"

#include <QString>
#include <QStringList>

namespace db {

class Connection;
class Filter;

// Sums and counts of one table over a filter, done by the database, so a
// list's figures never depend on how many of its rows a grid has read. An
// empty amount counts 0.
QList<Money> sumsOver(Connection &connection, const QString &table, const Filter &filter, const QStringList &columns);
Money sumOver(Connection &connection, const QString &table, const Filter &filter, const QString &column);
int countOver(Connection &connection, const QString &table, const Filter &filter);

} // namespace db
