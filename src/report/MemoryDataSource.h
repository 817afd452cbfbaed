#pragma once

#include "DataSource.h"

#include <QList>

namespace report {

// Rows held in memory: for tests, and for figures a window computes itself.
// A new source stands on its first row.
class MemoryDataSource : public DataSource
{
public:
    explicit MemoryDataSource(QStringList fields);

    // One value per field, in the order of the field names.
    MemoryDataSource &addRow(QVariantList values);
    int rowCount() const { return m_rows.size(); }
    int position() const { return m_current; }
    void seek(int row) { m_current = row; }

    QStringList fieldNames() const override { return m_fields; }
    void first() override { m_current = 0; }
    void next() override { ++m_current; }
    bool eof() const override { return m_current < 0 || m_current >= m_rows.size(); }
    QVariant value(const QString &field) const override;

private:
    QStringList m_fields;
    QList<QVariantList> m_rows;
    int m_current = 0;
};

} // namespace report
