#include "CustomerNameBox.h"

#include <QComboBox>
#include <QListView>

namespace accounts {

// The names are moved in and keep their order; the model never changes them afterwards.
CustomerNameModel::CustomerNameModel(QList<CustomerName> names, QObject *parent)
    : QAbstractListModel(parent), m_names(std::move(names))
{
}

int CustomerNameModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: any valid parent index has no child rows.
    return parent.isValid() ? 0 : int(m_names.size());
}

QVariant CustomerNameModel::data(const QModelIndex &index, int role) const
{
    // An invalid or out-of-range index gives an empty QVariant.
    if (!index.isValid() || index.row() >= m_names.size())
        return QVariant();
    const CustomerName &c = m_names[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return c.adiSoyadi;
    case Qt::UserRole:
        return c.musteriNo;
    default:
        return QVariant();
    }
}

void fillCustomerBox(QComboBox *box, QList<CustomerName> names)
{
    // The box sizes from a minimum of 20 characters rather than from its longest name.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(20);
    // Uniform row heights are set only when the box's view is a QListView.
    if (auto *list = qobject_cast<QListView *>(box->view()))
        list->setUniformItemSizes(true);
    // the box deletes its own first model as this one replaces it
    box->setModel(new CustomerNameModel(std::move(names), box));
}

} // namespace accounts
