/*
 * Adds generated invoices to the shop being built, inside the caller's open transaction.
 * addInvoices reads back the customers' and products' names, then writes for each invoice its
 * lines, then its header with the summed totals, then one journal row. Each of the three inserts
 * is prepared once by prepared and run with positional values by run. The shared generator is the
 * caller's, so the invoices depend on every draw made before them.
 */
#include "LargeShopInvoices.h"

#include "LargeShop.h"

#include "db/Connection.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QStringList>

namespace largeshop {

namespace {

QSqlQuery prepared(db::Connection &c, const QString &sql)
{
    QSqlQuery q(c.database());
    // A failed prepare or exec is handed to db::Connection::fail.
    if (!q.prepare(sql))
        db::Connection::fail(q, sql);
    return q;
}

void run(QSqlQuery &q, const QVariantList &values)
{
    // Values bind by position, so each list below must follow its statement's placeholders.
    for (int k = 0; k < values.size(); ++k)
        q.bindValue(k, values[k]);
    if (!q.exec())
        db::Connection::fail(q, QString());
}

qlonglong raw(qint64 kurus) { return kurus * 100; } // kuruş to ten-thousandths

} // namespace

void addInvoices(db::Connection &shop, const Size &size, QRandomGenerator &rng)
{
    // names read back: the customers' as stored, the products' too
    QStringList customers, products;
    {
        QSqlQuery q(shop.database());
        // Ordered by number, so list index k stands for the row numbered k + 1, which the inserts
        // below store as the customer and product numbers.
        q.exec(QStringLiteral("SELECT [AdiSoyadi] FROM [Musteriler] ORDER BY [MusteriNo]"));
        while (q.next())
            customers << q.value(0).toString();
        q.exec(QStringLiteral("SELECT [UrunAdi], [SeriNumarasi] FROM [Urunler] ORDER BY [UrunNo]"));
        while (q.next())
            products << q.value(0).toString() + QLatin1Char('\n') + q.value(1).toString();
    }
    // Returning here writes no invoices at all and keeps the draws below from drawing out of an
    // empty list.
    if (customers.isEmpty() || products.isEmpty())
        return;
    // mostly sales and purchases, a return now and then
    const QString kinds[] = {QStringLiteral("Satış Faturası"), QStringLiteral("Alış Faturası"),
                             QStringLiteral("Satış Faturası"), QStringLiteral("Alış Faturası"),
                             QStringLiteral("Satış Faturası"), QStringLiteral("Satış Iade Faturası"),
                             QStringLiteral("Alış Iade Faturası")};
    QSqlQuery header = prepared(
        shop, QStringLiteral("INSERT INTO [Fatura] ([belgeNo], [CariAdi], [CariNo], [KDV], [iskonto], [GenelToplam], "
                             "[AraToplam], [tarih], [FaturaTipi], [KullaniciAdi], [KullaniciTuru], [BelgeSaat], "
                             "[Belgetarihi]) VALUES (?,?,?,?,0,?,?,?,?,'Yönetici','Yönetici',?,?)"));
    QSqlQuery line = prepared(
        shop, QStringLiteral("INSERT INTO [FaturayaAitUrunler] ([belgeNo], [CariAdi], [Barkod], [Birim], [iskonto1], "
                             "[iskonto2], [tutar], [fiyat], [Tarih], [FaturaTipi], [KDVtutar], [UrunAdi], [UrunNo], "
                             "[KDV], [iskontotutar], [BelgeSaat], [Belgetarihi], [CariNo], [Miktar]) "
                             "VALUES (?,?,?,'Adet','0','0',?,?,?,?,?,?,?,18,0,?,?,?,?)"));
    QSqlQuery journal = prepared(
        shop, QStringLiteral("INSERT INTO [cariHareketleri] ([Tarih], [BelgeNo], [HareketTipi], [Aciklama], [Borc], "
                             "[Alacak], [Bakiye], [islemTipi], [MusteriAdi], [MusteriNo], [SatisNo], [DetayliTarih], "
                             "[KullaniciAdi], [KullaniciTuru]) VALUES (?,NULL,'FATURA',?,?,?,0,?,?,?,?,?,"
                             "'Yönetici','Yönetici')"));
    const QDate lastDay(2026, 12, 1);
    const QString saat = QStringLiteral("1899-12-30 10:30:00");
    for (int i = 0; i < size.invoices; ++i) {
        // Invoice i falls i * 365 / invoices days into the year: with 100000 invoices, i = 0 is
        // 364 days back (2 December 2025) and the last is 1 December 2026.
        const QDate day = lastDay.addDays(-(364 - int(qint64(i) * 365 / size.invoices)));
        const QString date = day.toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
        const QString moment = day.toString(QStringLiteral("yyyy-MM-dd 10:30:00"));
        const QString &kind = kinds[rng.bounded(int(std::size(kinds)))];
        // The sales return's name does not start with this text, so only plain sales invoices
        // count.
        const bool sales = kind.startsWith(QStringLiteral("Satış Faturası"));
        // Sale numbers are zero-padded to nine digits: i = 6 gives QVN000000007; every other kind
        // gets A-7.
        const QString belgeNo = sales ? QStringLiteral("QVN%1").arg(i + 1, 9, 10, QLatin1Char('0'))
                                      : QStringLiteral("A-%1").arg(i + 1);
        const int customer = rng.bounded(int(customers.size()));
        const QString &name = customers[customer];
        qint64 araToplam = 0, kdv = 0;
        for (int k = 0; k < size.invoiceLines; ++k) {
            const int product = rng.bounded(int(products.size()));
            // value() returns an empty string if a part is missing.
            const QStringList nameAndBarcode = products[product].split(QLatin1Char('\n'));
            const qint64 fiyat = 100 + rng.bounded(20000);
            const qint64 miktar = 1 + rng.bounded(20);
            const qint64 tutar = fiyat * miktar;
            // VAT is 18% truncated: fiyat 1000, miktar 3 gives tutar 3000 and 540 VAT.
            const qint64 vat = tutar * 18 / 100;
            araToplam += tutar;
            kdv += vat;
            run(line, {belgeNo, name, nameAndBarcode.value(1), raw(tutar), raw(fiyat), date, kind, raw(vat),
                       nameAndBarcode.value(0), QString::number(product + 1), saat, date, customer + 1,
                       raw(miktar * 100)});
        }
        const qint64 total = araToplam + kdv;
        // Written after its lines, once the subtotal and VAT are summed.
        run(header, {belgeNo, name, customer + 1, raw(kdv), raw(total), raw(araToplam), date, kind, saat, date});
        // a sale or a purchase returned raises the balance
        const bool raises = kind == kinds[0] || kind == kinds[6];
        // The total goes into Borc when the kind raises the balance and into Alacak otherwise, the
        // other column staying NULL; the invoice number appears in the description and as SatisNo.
        run(journal, {date, belgeNo + QStringLiteral(" nolu Faturaya ait ürünler"), raises ? QVariant(raw(total)) : QVariant(),
                      raises ? QVariant() : QVariant(raw(total)), kind, name, QString::number(customer + 1), belgeNo,
                      moment});
    }
}

} // namespace largeshop
