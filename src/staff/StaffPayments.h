#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace db {
class Connection;
}

namespace staff {

// What the wage-payment page gathers; the amounts as typed.
struct StaffPayment {
    QString personelAdi;
    QString personelNo;   // the chosen member's `no`; empty for a name matching nobody
    QString odemeTuru;
    QDate odenenTarih;
    QString hesapNo;
    QString toplamTutar, vergi, netOdenen;
    QString note;
};

// Wage payments (`PersonelOdemeler`): the net amount shown while the total
// and the deduction are typed, and the payment written. A wage payment is
// not an expense and changes no balance.
class StaffPayments
{
public:
    // The net amount after the total changed: total less deduction as the
    // shortest decimal text; without a deduction, the total as typed.
    // nullopt while either text is not an amount (the net keeps its text).
    static std::optional<QString> netAfterTotalChange(const QString &total, const QString &deduction);
    // After the deduction changed: total less deduction; without a total,
    // "-" and the deduction as typed.
    static std::optional<QString> netAfterDeductionChange(const QString &total, const QString &deduction);

    static const QString &notAnAmountMessage();
    static const QString &savedMessage();

    explicit StaffPayments(db::Connection &connection) : m_connection(connection) {}

    // Writes the payment; nullopt when saved, else the message telling why
    // not (an amount text that is no amount, a member deleted since the
    // choice) and nothing is written.
    std::optional<QString> save(const StaffPayment &payment, const QDate &today);

private:
    db::Connection &m_connection;
};

} // namespace staff
