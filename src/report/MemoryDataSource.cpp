/*
 * Keeps a fixed list of field names and rows of values, and reads a field of the current row by
 * the name's index in that list.
 */
#include "MemoryDataSource.h"

namespace report {

MemoryDataSource::MemoryDataSource(QStringList fields)
    : m_fields(std::move(fields))
{
}

MemoryDataSource &MemoryDataSource::addRow(QVariantList values)
{
    // Pads a short row with null values or drops extra values, so value() can index any row by
    // field position.
    values.resize(m_fields.size());
    m_rows.append(std::move(values));
    return *this;
}

QVariant MemoryDataSource::value(const QString &field) const
{
    const int column = m_fields.indexOf(field);
    if (eof() || column < 0)
        return {};
    return m_rows.at(m_current).at(column);
}

} // namespace report
