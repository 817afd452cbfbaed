#pragma once

#include "Customers.h"

#include <QAbstractListModel>

class QComboBox;

namespace accounts {

// The customers' names as a list model: the name shown and edited, the key
// (`MusteriNo`) as Qt::UserRole, so a box over 50,000 customers is one model
// handed over at once, not an item added for each.
class CustomerNameModel : public QAbstractListModel
{
    Q_OBJECT
public:
    CustomerNameModel(QList<CustomerName> names, QObject *parent);
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QList<CustomerName> m_names;
};

// Fills a customer box with names, in their order: the box takes its width
// from its layout and its list rows are one height, so neither the box nor
// its list measures every name.
void fillCustomerBox(QComboBox *box, QList<CustomerName> names);

} // namespace accounts
