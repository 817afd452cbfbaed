#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace db {
class Connection;
}

namespace staff {

// The stamp every staff row carries: staff records are kept in the
// administrator's name whoever is logged in.
inline const QString kStaffRecorder = QStringLiteral("Admin");
inline const QString kStaffRecorderNo = QStringLiteral("1");

// What the staff page gathers; the dates are stored as "dd.MM.yyyy" text.
struct StaffMember {
    QString adiSoyadi, tel1, tel2, mail, cinsiyet;
    QDate dogumTarihi;
    QString adres, tcNo, adres2, vergiNo, calismaSaatleri, odemeAraligi;
    QDate baslamaTarihi;
    QString sgkNo;
};

struct StaffName {
    int no = 0;
    QString name;
};

// The staff register (`Personel`): a member written as entered (nothing is
// validated) and the names the payment and document pages offer.
class StaffRegister
{
public:
    explicit StaffRegister(db::Connection &connection) : m_connection(connection) {}

    int save(const StaffMember &member, const QDate &today);
    // every member in the list's order (by name)
    QList<StaffName> names();
    // `no` of the first member of that name (Turkish case rules) as text;
    // empty when nobody has it
    QString numberOf(const QString &name);
    // whether a member of that `no` (as text) is in the register
    bool exists(const QString &no);
    // the refusal of a payment or document for a member deleted meanwhile
    static const QString &goneMessage();

private:
    db::Connection &m_connection;
};

} // namespace staff
