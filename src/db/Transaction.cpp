/*
 * Ties a database transaction to a scope: begun on construction, rolled back on destruction unless
 * commit() ran.
 */
#include "Transaction.h"

#include "Connection.h"

namespace db {

Transaction::Transaction(Connection &connection) : m_connection(connection)
{
    m_connection.begin();
}

Transaction::~Transaction()
{
    if (!m_done)
        m_connection.rollback();
}

void Transaction::commit()
{
    m_done = true;
    m_connection.commit();
}

} // namespace db
