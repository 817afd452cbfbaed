#pragma once

#include <QList>
#include <QWidget>

class QLineEdit;
class QTableView;

namespace frame::kit {

// A row of search boxes, each kept over one of a grid's first columns and
// as wide as it, whatever the grid's width.
class ColumnSearchBoxes : public QWidget
{
public:
    ColumnSearchBoxes(QTableView *grid, const QList<QLineEdit *> &boxes, QWidget *parent);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();

    QTableView *m_grid;
    QList<QLineEdit *> m_boxes;
};

} // namespace frame::kit
