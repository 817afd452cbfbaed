#pragma once

#include "core/Money.h"
#include "core/RecordStamp.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace db {
class Connection;
}

namespace accounts {

// What the customer record window writes of a `Musteriler` row.
struct CustomerDetails {
    QString adiSoyadi;
    QString faturaAdresi;
    QString telefonNumarasi;
    QString musteriTipi;
    QString musteriGrubAdi;
    int musteriGrupNo = 0;
    QString vergiNo;
    QString mail;
    QDate odemeTarihi; // due date; invalid: none
};

// a customer as the lists that choose one carry it
struct CustomerName {
    int musteriNo = 0;
    QString adiSoyadi;
};

// a customer's name with the stored balance
struct CustomerBalance {
    QString adiSoyadi;
    Money toplamBorc;
};

// The customer rows (`Musteriler`), by key. The balance `ToplamBorc` is the
// account journal's: it is 0 for a new customer and never written here.
class Customers
{
public:
    // stamp: the writer's, in the customer records' wording; empty: no user
    Customers(db::Connection &connection, core::RecordStamp stamp);

    // a new customer with balance 0, empty blacklist flag and the writer's
    // stamp ("Yönetici", "Kasiyer 1".."Kasiyer 5"); returns its MusteriNo
    int add(const CustomerDetails &details);
    // the customer's own details; the stamp is renewed only when it is not
    // empty. Error when the customer is gone.
    void update(int musteriNo, const CustomerDetails &details);
    std::optional<CustomerDetails> load(int musteriNo);

    // every customer, in the table's order
    QList<CustomerName> names();
    // every customer by name in Turkish order, equal names by key
    QList<CustomerName> namesInTurkishOrder();
    // nullopt when the customer is gone
    std::optional<QString> name(int musteriNo);
    std::optional<CustomerBalance> balance(int musteriNo);
    // whether any customer exists, without counting them
    bool any();
    // the customers whose name is exactly this text, by key
    QList<int> keysNamed(const QString &adiSoyadi);

    enum class Removal { Removed, Owes, IsOwed };
    // deletes the customer only while its balance is exactly 0, tested in the
    // same statement as the delete. Error when the customer is gone.
    Removal remove(int musteriNo);
    // the refusal shown for Owes and IsOwed
    static QString refusal(Removal removal);

    // `BabaAdi` "1" (blacklisted) or "0" (taken off)
    void setBlacklisted(int musteriNo, bool blacklisted);
    static bool isBlacklisted(const QString &babaAdi) { return babaAdi == QLatin1String("1"); }

private:
    db::Connection &m_connection;
    core::RecordStamp m_stamp;
};

} // namespace accounts
