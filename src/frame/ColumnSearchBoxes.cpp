/*
 * Lays a row of line edits over a table so that box i covers header column i. The row is as tall
 * as its tallest box. place runs again when a header section is resized, when the header's
 * geometry changes and when the row itself resizes.
 */
#include "ColumnSearchBoxes.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>

namespace frame::kit {

ColumnSearchBoxes::ColumnSearchBoxes(QTableView *grid, const QList<QLineEdit *> &boxes, QWidget *parent)
    : QWidget(parent), m_grid(grid), m_boxes(boxes)
{
    int height = 0;
    for (QLineEdit *box : m_boxes) {
        // Reparenting puts the boxes in this row, so their geometry is set in the row's
        // coordinates.
        box->setParent(this);
        height = qMax(height, box->sizeHint().height());
    }
    setFixedHeight(height);
    connect(grid->horizontalHeader(), &QHeaderView::sectionResized, this, &ColumnSearchBoxes::place);
    connect(grid->horizontalHeader(), &QHeaderView::geometriesChanged, this, &ColumnSearchBoxes::place);
}

void ColumnSearchBoxes::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

void ColumnSearchBoxes::place()
{
    const QHeaderView *header = m_grid->horizontalHeader();
    // the header's origin in this row's coordinates (the grid lies under it)
    const int origin = header->mapTo(m_grid, QPoint(0, 0)).x() + m_grid->x() - x();
    // For example, with origin 2 and column 1 starting at 80 in the viewport and 60 wide, box 1
    // gets x 82 and width 60.
    for (int i = 0; i < m_boxes.size(); ++i)
        m_boxes[i]->setGeometry(origin + header->sectionViewportPosition(i), 0, header->sectionSize(i), height());
}

} // namespace frame::kit
