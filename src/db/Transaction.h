#pragma once

namespace db {

class Connection;

// One operation written whole or not at all: commit() makes it last; leaving
// the scope without commit() (an exception, an early return) rolls it back.
class Transaction
{
public:
    explicit Transaction(Connection &connection);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void commit();
    Connection &connection() const { return m_connection; }

private:
    Connection &m_connection;
    bool m_done = false;
};

} // namespace db
