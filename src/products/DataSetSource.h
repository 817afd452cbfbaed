#pragma once

#include "report/DataSource.h"

namespace db {
class DataSet;
}

namespace products {

// A data set as a report's source: its rows under its filter and order, its
// current row for items outside data bands.
class DataSetSource : public report::DataSource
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

} // namespace products
