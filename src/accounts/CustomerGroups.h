#pragma once

#include <QList>
#include <QString>

namespace db {
class Connection;
}

namespace accounts {

struct CustomerGroup {
    int no = 0;   // `MusteriGrupNo`; 0: no group
    QString name; // `MusteriGrupAdi`
};

// The customer groups (`MusteriGruplari`). Names need not be unique; a
// customer carries its group by number, with the name beside it.
class CustomerGroups
{
public:
    explicit CustomerGroups(db::Connection &connection);

    // every group, in table order
    QList<CustomerGroup> all();
    // the first group of that name (Turkish case rules, whole name); {0, ""} when none
    CustomerGroup find(const QString &name);
    bool exists(const QString &name) { return find(name).no != 0; }
    int customersIn(int groupNo);
    // deletes the group unless a customer uses it, tested in the same
    // statement; false when it is in use (nothing deleted)
    bool remove(int groupNo);

private:
    db::Connection &m_connection;
};

} // namespace accounts
