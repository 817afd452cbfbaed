#pragma once

#include <QString>
#include <QVariantMap>
#include <functional>

namespace core {

// Who wrote a row: the role text and the user name; both empty when nobody
// is logged in, and then a writer leaves the stamp columns alone.
struct RecordStamp {
    QString kullaniciTuru; // role text
    QString kullaniciAdi;  // user name
    bool isEmpty() const { return kullaniciTuru.isEmpty(); }
    // puts the stamp on a row about to be written; an empty stamp puts nothing
    void putOn(QVariantMap &row) const
    {
        if (isEmpty())
            return;
        row.insert(QStringLiteral("KullaniciTuru"), kullaniciTuru);
        row.insert(QStringLiteral("KullaniciAdi"), kullaniciAdi);
    }
};

// The role text a stamped row carries, in the wording its writer uses:
// Kasiyer: "Yönetici" / "Kasiyer 1".."Kasiyer 5" (invoices, returns, customer records)
// Kullanici: "Yönetici" / "Kullanıcı 1".."Kullanıcı 5" (sales, collections, payments)
// Admin: "Admin" / "Kullanıcı 1".."Kullanıcı 5" (expenses)
enum class StampWording { Kasiyer, Kullanici, Admin };

// The writer's stamp in each wording, for a writer whose rows use several.
using StampSource = std::function<RecordStamp(StampWording)>;

} // namespace core
