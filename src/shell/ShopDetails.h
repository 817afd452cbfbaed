#pragma once

#include <QString>
#include <QStringList>

namespace db {
class DataSet;
}

namespace shell {

// The shop's details, the one row of `ayarlar` that every document prints.
class ShopDetails
{
public:
    struct Field {
        QString column;  // "magazaAdi"
        QString label;   // "Mağaza Adı"
    };
    // the eleven fields in the settings window's order (`Edit1`..`Edit11`)
    static const QList<Field> &fields();

    explicit ShopDetails(db::DataSet &ayarlar) : m_ayarlar(ayarlar) {}

    // texts of the first row, in field order; empty texts when there is none
    QStringList load();
    // The first field whose text is longer than its column, or -1.
    int firstTooLong(const QStringList &texts) const;
    int width(int field) const;
    // Stores the texts as typed: the first save makes the row, later saves
    // change it. The caller checks firstTooLong() first.
    void save(const QStringList &texts);

private:
    db::DataSet &m_ayarlar;
};

} // namespace shell
