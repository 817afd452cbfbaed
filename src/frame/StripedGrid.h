#pragma once

#include "db/GridModel.h"

class QTableView;

namespace frame::kit {

// A read-only list in the lists' colours: rows striped, the first
// titledColumns titles on the lists' blue, the titles in light text.
class StripedGridModel : public db::GridModel
{
    Q_OBJECT
public:
    StripedGridModel(db::DataSet &dataSet, int titledColumns, QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    int m_titledColumns;
};

// A read-only grid of whole rows, one selected at a time, always shown: bold
// titles, the selected row in the lists' blue.
void setUpStripedGrid(QTableView *grid, db::GridModel *model);

} // namespace frame::kit
