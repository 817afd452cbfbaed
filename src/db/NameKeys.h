#pragma once

#include <QString>

namespace db {

class Connection;

// The Turkish order of product and customer names, and of the customer names
// on invoices ("Fatura Listeleme" searches and sorts them), on the file
// database: a key
// column beside the name holds TR_KEY(name) and carries a plain index, so the
// file needs no function of ours to be checked, changed, dumped or restored
// by standard SQLite tools, and lists still come in Turkish order from an
// index.
//
// The program keeps the keys: each connection's own (temporary) triggers write
// them on every insert and on every change of a name. A trigger of the file,
// which any tool runs, empties the key of a name changed, so the rows a
// standard tool added or renamed are the rows without a key: opening a file
// finds them through the index and mends them, and adds the column, index and
// trigger where missing (comparing every key with its name once, then) in a
// schema step.
namespace namekeys {

// the key column of table.column ("UrunAdiSira" for Urunler.UrunAdi); empty
// when the column has none
QString keyColumn(const QString &table, const QString &column);
// whether column is one of table's key columns (kept out of the tables'
// layouts the windows see)
bool isKeyColumn(const QString &table, const QString &column);

// A schema step: gives a file made before the keys (or with an index of an
// earlier layout) the key columns, their indexes and the file's triggers, and
// fills every key. Nothing on the server.
void upgrade(Connection &conn);
// On a connection that may write the file, at every opening after the steps:
// mends the keys of rows another tool added or renamed and installs the
// connection's triggers.
void prepare(Connection &conn);

} // namespace namekeys
} // namespace db
