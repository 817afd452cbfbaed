/*
 * Builds a shop with two products and two customers, posts invoices through InvoicePosting with a
 * fixed clock and record stamp, and reads back balances, stock, journal rows, table dumps and line
 * keys for the tests to compare. post fills the shared lines member and clears it both before and
 * after, so every call starts from an empty line list. lines is built from f.db(), so f has to
 * stay declared before it.
 */
#pragma once

#include "InvoiceFixture.h"

#include "core/Clock.h"
#include "db/Connection.h"
#include "invoices/InvoiceLines.h"
#include "invoices/InvoicePosting.h"

#include <QDate>
#include <QList>
#include <QPair>

// A shop with stored invoices: two products with 50 in stock and no VAT,
// "Çay" (111) bought at 10 and "Sabun" (222) at 14,5, and two customers
// with balance 100. Invoices are stored through the save itself.
struct StoredInvoices {
    StoredInvoices()
    {
        // VAT 0 and stock 50, so the prices a test posts are the totals it expects.
        tea = f.addProduct(QStringLiteral("Çay"), QStringLiteral("111"), "10", "12", 0, "50");
        soap = f.addProduct(QStringLiteral("Sabun"), QStringLiteral("222"), "14,5", "16", 0, "50");
        // Both customers start owing 100. Each test's balances are measured from this.
        const QVariantMap owes{{QStringLiteral("ToplamBorc"), QVariant::fromValue(testshop::m("100"))}};
        ali = testshop::addCustomer(f.db(), QStringLiteral("Ali Kaya"), owes);
        veli = testshop::addCustomer(f.db(), QStringLiteral("Veli O'Neil"), owes);
    }
    db::Connection &db() { return f.db(); }

    using Lines = QList<QPair<QString, int>>; // barcode, quantity
    // stores an invoice, the first line's cells changed so; returns its header's key
    int post(const QString &kind, int customer, const QString &belgeNo, const Lines &items,
             const QMap<QString, QString> &firstLine = {}, bool kdvsiz = false)
    {
        lines.clear();
        for (const auto &[barcode, miktar] : items) {
            const products::Product p = f.product(barcode);
            // Each line takes the price that kindPrice picks for this invoice kind and product.
            lines.add(p, invoices::kindPrice(kind, p));
            // The line just added is the last one. Its number addresses the quantity and cell
            // changes that follow.
            const int no = lines.lines().last().no;
            lines.change(no, QStringLiteral("Miktar"), QString::number(miktar));
            // Matched by barcode, so if the first barcode appears again in items, those lines get
            // the same cell changes.
            if (barcode == items.first().first)
                for (auto c = firstLine.begin(); c != firstLine.end(); ++c)
                    lines.change(no, c.key(), c.value());
        }
        invoices::InvoiceDraft d;
        d.faturaTipi = kind;
        d.musteriNo = customer;
        // Any customer other than ali gets Veli's name.
        d.customerName = customer == ali ? QStringLiteral("Ali Kaya") : QStringLiteral("Veli O'Neil");
        // An empty number takes the next sales invoice number for every kind, not only for sales.
        d.belgeNo = belgeNo.isEmpty() ? invoices::nextSalesInvoiceNumber(db()) : belgeNo; // as the window shows it
        d.belgeTarihi = QDate(2026, 3, 10);
        d.belgeSaat = QTime(14, 47, 57);
        d.kdvsizFiyat = kdvsiz;
        const int no = invoices::InvoicePosting(db(), stamp, clock).post(d, lines).no;
        lines.clear();
        return no;
    }
    QString balance(int customer)
    {
        // value(0) gives an empty string when the customer row no longer exists, which the tests
        // read as "customer gone".
        return testshop::rows(db(), QStringLiteral("SELECT ToplamBorc FROM Musteriler WHERE MusteriNo = ?"), 1, {0},
                              {customer})
            .value(0);
    }
    // both stock fields of "Çay", then of "Sabun"
    QStringList stock()
    {
        // Ordering by UrunNo puts Çay before Sabun. Each entry holds the two stock fields, as in
        // "50|50".
        return testshop::rows(db(), QStringLiteral("SELECT StoktakiBirimMiktari, StoktakiBirimMiktari2 FROM Urunler "
                                                   "ORDER BY UrunNo"),
                              2, {0, 1});
    }
    // the journal's invoice rows: SatisNo|islemTipi|MusteriNo|Borc|Alacak
    QStringList journal()
    {
        return testshop::rows(db(), QStringLiteral("SELECT SatisNo, islemTipi, MusteriNo, Borc, Alacak FROM cariHareketleri "
                                                   "ORDER BY no"),
                              5, {3, 4});
    }
    // Covers the six tables a deletion may touch, so a failed deletion can be checked against the
    // whole state from before it.
    QStringList dumps()
    {
        QStringList all;
        for (const char *table : {"Fatura", "FaturayaAitUrunler", "cariHareketleri", "Urunler", "Musteriler",
                                  "GeciciFaturahizli"})
            all << testshop::dump(db(), QLatin1String(table));
        return all;
    }
    int lineNo(int header, const QString &barcode)
    {
        // A line belongs to a header only when belgeNo, FaturaTipi and CariNo all match, because
        // one number can recur with another kind or another customer.
        return db()
            .scalar(QStringLiteral("SELECT l.no FROM FaturayaAitUrunler l JOIN Fatura f ON f.belgeNo = l.belgeNo AND "
                                   "f.FaturaTipi = l.FaturaTipi AND f.CariNo = l.CariNo WHERE f.no = ? AND l.Barkod = ?"),
                    {header, barcode})
            .toInt();
    }

    InvoiceFixture f;
    invoices::InvoiceLines lines{f.db()};
    // Fixed time, so the recorded timestamps are the same on every run.
    core::FixedClock clock{QDateTime(QDate(2026, 3, 14), QTime(10, 30, 15))};
    core::RecordStamp stamp{QStringLiteral("Kasiyer 3"), QStringLiteral("ayse")};
    int tea = 0, soap = 0, ali = 0, veli = 0;
};
