#pragma once

#include <QString>

struct sqlite3;

namespace db {
class Connection;
}

namespace longlists {

constexpr int kRows = 300; // more than a grid's first block and a whole block after it

// Every list a window shows, longer than a block: products, customers and one
// customer's account, sales and their lines, invoices, expenses, staff and
// their payments.
void fill(db::Connection &c);

// Another program on the same file (a second till, a backup, the sqlite3
// shell), through SQLite itself.
class OtherProgram
{
public:
    explicit OtherProgram(const QString &path);
    ~OtherProgram();
    OtherProgram(const OtherProgram &) = delete;
    OtherProgram &operator=(const OtherProgram &) = delete;

    // Commits a change, then asks for a full checkpoint: empty when the
    // change was committed and the whole log copied back and emptied, else
    // what failed.
    QString commitAndCheckpoint();
    // the first column of the first row; -1 when there is none
    qint64 number(const char *sql);

private:
    sqlite3 *m_db = nullptr;
};

} // namespace longlists
