#include "DataSetSource.h"

#include "db/DataSet.h"

namespace report {

QStringList DataSetSource::fieldNames() const
{
    QStringList names;
    for (const db::Column &c : m_dataSet.schema().columns)
        names << c.name;
    return names;
}

void DataSetSource::first() { m_dataSet.first(); }
void DataSetSource::next() { m_dataSet.next(); }
bool DataSetSource::eof() const { return m_dataSet.eof(); }

QVariant DataSetSource::value(const QString &field) const
{
    // the current row even past the end of a walk: a title reads the last row
    // of a source a band has walked, as it stands
    return m_dataSet.field(field).value();
}

} // namespace report
