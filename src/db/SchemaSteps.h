#pragma once

#include <QString>

namespace db {

class Connection;

// The numbered steps' work, one function each (SchemaUpgrade keeps their
// order and numbers). Each finds out for itself whether the database needs
// it, so it may run on any older database.
namespace steps {

void addAlertIndexes(Connection &conn);
void addMissingTables(Connection &conn);
void upgradeReturns(Connection &conn);
void addStationColumns(Connection &conn);
void addSoldTotals(Connection &conn);
void addDayTotals(Connection &conn);
void addDayIndex(Connection &conn);
void addSaleDayTotals(Connection &conn);
void addSoldTotalDays(Connection &conn);
void addInvoiceDateIndexes(Connection &conn);

// whether addMissingTables makes this table in a database made before it
bool isAddedTable(const QString &table);

} // namespace steps
} // namespace db
