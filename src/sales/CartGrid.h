#pragma once

#include "db/GridModel.h"

#include <QTableView>

namespace sales {

class OpenSale;

// The cart's model: "Barkod", "Stok Adı", "Miktar", "Fiyat", "Tutar" over the
// open sale's lines. A typed quantity or price goes through the open sale,
// which refuses a text that is not a number and keeps the amount in step.
class CartModel : public db::GridModel
{
    Q_OBJECT
public:
    enum Column { Barkod, StokAdi, Miktar, Fiyat, Tutar };

    CartModel(OpenSale &sale, QObject *parent = nullptr);
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

Q_SIGNALS:
    void lineChanged();
    void entryRefused();

private:
    OpenSale &m_sale;
};

// `DBGrid1`: whole rows selected; a double click types into "Miktar" or
// "Fiyat"; leaving the grid selects whole rows again. Rows alternate their
// colour counted from the last line, so a new line on top moves the lines
// below as they are: their pixels are moved down, and only the new row (and
// the row that lost the selection) is painted.
class CartGrid : public QTableView
{
    Q_OBJECT
public:
    explicit CartGrid(QWidget *parent);
    ~CartGrid() override;

    // the key (`UrunSatisNo`) of the current line; 0 without one
    int currentLineKey() const;
    void selectRow0();
    bool isTyping() const { return m_typing; }
    void setColumnShares(const double *shares, int count);
    void setModel(QAbstractItemModel *model) override;
    void doItemsLayout() override;

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void rowsAdded(int first, int last);
    void selectWholeRows();
    void focusMoved(QWidget *now);
    bool m_typing = false;
    bool m_rowsShifted = false; // the pixels moved for new rows; the layout after need not repaint
    QList<double> m_shares;
};

} // namespace sales
