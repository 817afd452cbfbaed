#pragma once

#include "db/DataSet.h"
#include "db/GridModel.h"

class QTableView;

namespace invoices {

class InvoiceLines;

// `DBGrid1` of the invoice windows: the working lines in nine columns. A value
// committed in a cell goes to InvoiceLines at once, which stores the line
// with its amounts computed anew (linesChanged) or refuses the text
// (editRejected, with the message; the line keeps its values).
class InvoiceLineModel : public db::GridModel
{
    Q_OBJECT
public:
    InvoiceLineModel(InvoiceLines &lines, QObject *parent);
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

Q_SIGNALS:
    void linesChanged();

private:
    InvoiceLines &m_lines;
};

// Puts the model on the grid: column widths, the look of the lists (light
// blue titles, rows alternating in the caption colours, the chosen cell light
// blue), and the pick list "0", "1", "8", "18" of the KDV column, which also
// takes a typed rate.
void setUpInvoiceGrid(QTableView *grid, InvoiceLineModel *model);

} // namespace invoices
