/*
 * Registers six preview documents in the report catalogue. Each pairs a built-in design with a
 * function that takes a database connection and fills the design's named sources with rows. The
 * one-customer documents show the customer with the lowest number, the receipt copy shows the
 * highest sale number, and the shop's settings table goes with every set. The source names passed
 * to rows.add must match those the designs read, which is why both sides take them from the same
 * design classes.
 */
#include "AccountDocuments.h"

#include "CustomerDesigns.h"
#include "ReceiptCopyDesign.h"
#include "StatementDesign.h"

#include "db/Connection.h"
#include "db/DataSet.h"
#include "report/DocumentCatalogue.h"

namespace accounts {

namespace {

using Rows = std::function<report::DocumentRows(db::Connection &)>;

// Wraps DocumentKind::of so the calls below can pass plain C strings for the name and the short
// name.
report::DocumentKind kind(const char *name, const QString &title, const char *shortName, report::Design (*design)(),
                          Rows rows)
{
    return report::DocumentKind::of(QLatin1String(name), title, QLatin1String(shortName), design, std::move(rows));
}

// Opens one table as a data set and narrows it by filter; callers that give no filter pass the
// default-constructed one.
std::unique_ptr<db::DataSet> table(db::Connection &connection, const QString &name, const db::Filter &filter = {})
{
    auto rows = std::make_unique<db::DataSet>(connection, name);
    rows->setFilter(filter);
    return rows;
}

// The lowest MusteriNo in Musteriler, the customer that every one-customer preview and the
// statement use.
int firstCustomer(db::Connection &connection)
{
    return connection.scalar(QStringLiteral("SELECT MIN([MusteriNo]) FROM [Musteriler]")).toInt();
}

// One customer's rows of a table, under the shop and the customer: the
// first customer's, as the customer list would print them. asText: the
// table keeps the customer's number as text.
Rows oneCustomer(const QString &source, const QString &tableName, bool asText)
{
    // The lambda copies its three arguments, so it outlives oneCustomer, and each preview reruns
    // the query on the connection it is handed.
    return [source, tableName, asText](db::Connection &connection) {
        const int musteriNo = firstCustomer(connection);
        // Uruniade keeps the number as text, so for customer 7 the filter compares with "7" rather
        // than 7; Finans and SatilanUrunler get the integer.
        const QVariant key = asText ? QVariant(QString::number(musteriNo)) : QVariant(musteriNo);
        report::DocumentRows rows;
        rows.add(CustomerDesigns::shopSource(), table(connection, QStringLiteral("ayarlar")));
        // The customer's own row goes under the customers' source, so the design's header can show
        // the name.
        rows.add(CustomerDesigns::customersSource(),
                 table(connection, QStringLiteral("Musteriler"), db::eq(QStringLiteral("MusteriNo"), musteriNo)));
        rows.add(source, table(connection, tableName, db::eq(QStringLiteral("MusteriNo"), key)));
        return rows;
    };
}

} // namespace

void registerDocuments(report::DocumentCatalogue &catalogue)
{
    catalogue.add(kind("frxReportMusteriler", QStringLiteral("Cari/Müşteri Listesi"), "cariler", &CustomerDesigns::customerList,
                       [](db::Connection &connection) {
                           auto customers = table(connection, QStringLiteral("Musteriler"));
                           // Ordered by group and then by name, so each group's rows come together
                           // under the design's group header on MusteriGrubAdi.
                           customers->setOrder({{QStringLiteral("MusteriGrubAdi")}, {QStringLiteral("AdiSoyadi")}});
                           report::DocumentRows rows;
                           rows.add(CustomerDesigns::shopSource(), table(connection, QStringLiteral("ayarlar")));
                           rows.add(CustomerDesigns::customersSource(), std::move(customers));
                           return rows;
                       }));
    catalogue.add(kind("frxCariFinans", QStringLiteral("Cari Tahsilat/Ödeme Raporu"), "cari-finans", &CustomerDesigns::finance,
                       oneCustomer(CustomerDesigns::financeSource(), QStringLiteral("Finans"), false)));
    // The sales screen's return receipt is "frxReportiade", and the catalogue
    // does not tell names apart by case: this one goes by its form's name too.
    catalogue.add(kind("MdiForm.frxReportIade", QStringLiteral("Cari İade Raporu"), "cari-iade", &CustomerDesigns::returns,
                       oneCustomer(CustomerDesigns::returnsSource(), QStringLiteral("Uruniade"), true)));
    catalogue.add(kind("frxReportSatisRaporu", QStringLiteral("Cari Satış Raporu"), "cari-satis", &CustomerDesigns::sales,
                       oneCustomer(CustomerDesigns::soldSource(), QStringLiteral("SatilanUrunler"), false)));
    catalogue.add(kind("frxCariHesapEkstresi", QStringLiteral("Cari Hesap Ekstresi"), "ekstre", &StatementDesign::builtIn,
                       [](db::Connection &connection) {
                           // The journal's MusteriNo is compared as text here, and the rows come
                           // in the order of the no column.
                           const QString musteriNo = QString::number(firstCustomer(connection));
                           auto journal = table(connection, QStringLiteral("cariHareketleri"),
                                                db::eq(QStringLiteral("MusteriNo"), musteriNo));
                           journal->setOrder(QStringLiteral("no"));
                           report::DocumentRows rows;
                           rows.add(StatementDesign::shopSource(), table(connection, QStringLiteral("ayarlar")));
                           rows.add(StatementDesign::rowsSource(), std::move(journal));
                           return rows;
                       }));
    catalogue.add(kind("frxGeriyeDonukFis", QStringLiteral("Geriye Dönük Fiş"), "fis-kopyasi", &ReceiptCopyDesign::builtIn,
                       [](db::Connection &connection) {
                           // the last sale
                           const int satisNo = connection.scalar(QStringLiteral("SELECT MAX([SatisNo]) FROM [Satislar]")).toInt();
                           // The sold lines are filtered on the sale number as an integer in line
                           // order. The payment rows below use a lower-case satisNo column and
                           // compare it as text.
                           auto lines = table(connection, QStringLiteral("SatilanUrunler"), db::eq(QStringLiteral("SatisNo"), satisNo));
                           lines->setOrder(QStringLiteral("UrunSatisNo"));
                           report::DocumentRows rows;
                           rows.add(ReceiptCopyDesign::paymentSource(),
                                    table(connection, QStringLiteral("satisHareketleri"),
                                          db::eq(QStringLiteral("satisNo"), QString::number(satisNo))));
                           rows.add(ReceiptCopyDesign::linesSource(), std::move(lines));
                           rows.add(ReceiptCopyDesign::shopSource(), table(connection, QStringLiteral("ayarlar")));
                           return rows;
                       }));
}

} // namespace accounts
