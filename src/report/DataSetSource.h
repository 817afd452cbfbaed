#pragma once

#include "DataSource.h"

namespace db {
class DataSet;
}

namespace report {

// A shop data set as a report source, in its current filter and order. A data
// band walks it (and leaves it on its last row); other uses read its current row.
class DataSetSource : public DataSource
{
public:
    explicit DataSetSource(db::DataSet &dataSet) : m_dataSet(dataSet) {}

    QStringList fieldNames() const override;
    void first() override;
    void next() override;
    bool eof() const override;
    QVariant value(const QString &field) const override;

private:
    db::DataSet &m_dataSet;
};

} // namespace report
