/*
 * Hands out the next in-store barcode from one of two settings counters. Each candidate is checked
 * against the barcodes stored in `Urunler`, and the chosen value is written back to the counter
 * before it is returned.
 */
#include "InStoreBarcodes.h"

#include "core/Error.h"
#include "db/Connection.h"
#include "platform/SettingsNames.h"
#include "platform/SettingsStore.h"

namespace products {

namespace {

bool barcodeInUse(db::Connection &connection, const QString &barcode)
{
    return connection.scalar(QStringLiteral("SELECT COUNT(*) FROM [Urunler] WHERE [SeriNumarasi] = ?"), {barcode})
               .toInt()
           > 0;
}

} // namespace

QString nextInStoreBarcode(db::Connection &connection, BarcodeKind kind)
{
    const bool weighed = kind == BarcodeKind::Weighed;
    const QLatin1StringView counter = weighed ? setting::SonOlusanBarkod2 : setting::SonOlusanBarkod;
    SettingsStore settings;
    const QString last = settings.read(counter).trimmed();
    // Example: a counter holding "72000005" gives 72000006; if a product already carries that, the
    // loop below moves on to 72000007.
    qulonglong next = 0;
    if (last.isEmpty()) {
        next = (weighed ? setting::firstWeighedBarcode() : setting::firstBarcode()).toULongLong();
    } else {
        bool ok = false;
        next = last.toULongLong(&ok) + 1;
        if (!ok)
            throw Error(QStringLiteral("Son oluşturulan barkod ayarı (%1) bir sayı değil: \"%2\". "
                                       "Lütfen ayarı düzeltiniz.")
                            .arg(QString(counter), last));
    }
    // Each candidate costs one COUNT query, and the loop stops at the first number that no product
    // carries.
    while (barcodeInUse(connection, QString::number(next)))
        ++next;
    const QString barcode = QString::number(next);
    // Written before returning, so the next call starts after this barcode even when it is never
    // saved.
    settings.write(counter, barcode);
    return barcode;
}

} // namespace products
