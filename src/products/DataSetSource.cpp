/*
 * Walks a db::DataSet's rows for a report.
 */
#include "DataSetSource.h"

#include "db/DataSet.h"

namespace products {

QStringList DataSetSource::fieldNames() const
{
    QStringList names;
    for (const db::Column &c : m_dataSet.schema().columns)
        names << c.name;
    return names;
}

void DataSetSource::first() { m_dataSet.first(); }
void DataSetSource::next() { m_dataSet.next(); }
// Having no current row, as in an empty data set, also counts as the end.
bool DataSetSource::eof() const { return m_dataSet.eof() || m_dataSet.currentIndex() < 0; }

QVariant DataSetSource::value(const QString &field) const
{
    if (eof())
        return QVariant();
    const QVariant v = m_dataSet.value(field);
    // Null values, like any value read at the end, come out as an invalid QVariant.
    return v.isNull() ? QVariant() : v;
}

} // namespace products
