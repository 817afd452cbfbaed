#pragma once

#include <QList>
#include <QPair>
#include <QVariantMap>

namespace db {
class Connection;
}

namespace shell {

// Rows one window adds to the shared scratch tables `Tablo3` (staging) and
// `Tablo2` (rejected rows). Other features keep rows of their own there (held
// sales, day figures), so the window remembers the keys it added and removes
// those and no others.
class ScratchRows
{
public:
    enum class Table { Staging, Rejected };

    explicit ScratchRows(db::Connection &connection) : m_connection(connection) {}

    // appends a row ({"Alan1": text, ...}) and returns its `Kimlik`
    int append(Table table, const QVariantMap &values);
    // the keys added to one table, in order
    QList<int> keys(Table table) const;
    // removes every row added so far, in one transaction
    void removeOwn();
    // removes the rows added to one table (inside the caller's transaction, if any)
    void removeOwn(Table table);

private:
    db::Connection &m_connection;
    QList<QPair<Table, int>> m_rows;
};

} // namespace shell
