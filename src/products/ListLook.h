#pragma once

#include "db/DataSet.h"
#include "db/GridModel.h"

#include <QColor>
#include <QList>

class QTableView;
class QWidget;

// The look the product lists share: the light window background, grids with
// centred bold titles, whole-row selection and alternating row colours.
namespace products {

// the system colours the lists were drawn in
inline const QColor kGradientInactiveCaption{215, 228, 242};
inline const QColor kGradientActiveCaption{185, 209, 234};
inline const QColor kSelectionBlue{81, 168, 255};

void setListWindowBackground(QWidget *window);

// Puts the model on the grid with these column widths (pixels), styles it and
// lets the model write an edited row when the grid's current row moves on.
void setUpListGrid(QTableView *grid, db::GridModel *model, const QList<int> &widths);
// a stock quantity as the lists show it: "000.00," (at least three whole
// digits, two decimals, thousands points); empty for no value
QString stockText(const QVariant &value);

// after a new search: the first row becomes current
void moveToFirstRow(QTableView *grid);

} // namespace products
