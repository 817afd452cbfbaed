/*
 * Builds the customer list's printed documents and its spreadsheet export. Each prepare method
 * opens its own filtered data set and returns a message when it has no rows. Otherwise it hands
 * the rows to prepare(), which binds them under the design's source name together with the shop
 * settings and, when given, the customer row. prepare() then prepares m_report and unbinds the
 * sources. preview() shows whatever m_report last prepared.
 */
#include "CustomerDocuments.h"

#include "accounts/documents/CustomerDesigns.h"

#include "core/TurkishText.h"
#include "db/DataSet.h"
#include "frame/MainWindowServices.h"
#include "platform/SheetExport.h"
#include "report/DataSetSource.h"
#include "report/ReportOutput.h"

namespace accounts {

namespace {

// The source names the designs use; prepare() binds each data set under one of these.
const QString &kShop = CustomerDesigns::shopSource();
const QString &kCustomers = CustomerDesigns::customersSource();
const QString &kFinance = CustomerDesigns::financeSource();
const QString &kReturns = CustomerDesigns::returnsSource();
const QString &kSold = CustomerDesigns::soldSource();

} // namespace

CustomerDocuments::CustomerDocuments(db::Connection &connection) : m_connection(connection) {}

void CustomerDocuments::prepare(report::Design design, db::DataSet &rows, const QString &source,
                                   db::DataSet *customer)
{
    // The rows and the optional customer row are opened here, after their filters and orders are
    // set by the calling method.
    rows.open();
    db::DataSet shop(m_connection, QStringLiteral("ayarlar"));
    shop.open();
    report::DataSetSource rowSource(rows), shopSource(shop);
    // The moved-in design replaces the previous report, so only the latest prepared document is
    // kept.
    m_report = report::Report(std::move(design));
    m_report.bind(source, rowSource);
    m_report.bind(kShop, shopSource);
    // Declared outside the if so that the customer source lives through m_report.prepare() and the
    // unbinding below; emplaced inside the block, it would end with the block.
    std::optional<report::DataSetSource> customerSource;
    if (customer) {
        customer->open();
        customerSource.emplace(*customer);
        m_report.bind(kCustomers, *customerSource);
    }
    m_report.prepare();
    // Every source is unbound before the local data sets and sources it wraps go out of scope at
    // return.
    m_report.unbind(source);
    m_report.unbind(kShop);
    if (customer)
        m_report.unbind(kCustomers);
}

QString CustomerDocuments::prepareCustomerList(const db::Filter &filter, const db::Search &search)
{
    db::DataSet rows(m_connection, QStringLiteral("Musteriler"));
    rows.setFilter(filter);
    rows.setSearch(search);
    rows.setOrder({{QStringLiteral("MusteriGrubAdi")}, {QStringLiteral("AdiSoyadi")}});
    // With no customers, the message is returned and m_report keeps whatever was prepared before.
    if (rows.isEmpty())
        return QStringLiteral("Lütfen Önce Müşteri Ekleyiniz.");
    prepare(CustomerDesigns::customerList(), rows, kCustomers, nullptr);
    return QString();
}

QString CustomerDocuments::prepareFinance(int musteriNo)
{
    db::DataSet customer(m_connection, QStringLiteral("Musteriler"));
    customer.setFilter(db::eq(QStringLiteral("MusteriNo"), musteriNo));
    db::DataSet rows(m_connection, QStringLiteral("Finans"));
    rows.setFilter(db::eq(QStringLiteral("MusteriNo"), musteriNo));
    if (rows.isEmpty())
        return QStringLiteral("Ödeme/Tahsilat ") + customer.text(QStringLiteral("AdiSoyadi"))
               + QStringLiteral(" için veri bulunmamaktadır. ");
    prepare(CustomerDesigns::finance(), rows, kFinance, &customer);
    return QString();
}

QString CustomerDocuments::prepareReturns(int musteriNo)
{
    db::DataSet customer(m_connection, QStringLiteral("Musteriler"));
    customer.setFilter(db::eq(QStringLiteral("MusteriNo"), musteriNo));
    db::DataSet rows(m_connection, QStringLiteral("Uruniade"));
    // Here the key is compared as text: customer 42 is filtered on "42", whereas the other tables
    // are compared with the number.
    rows.setFilter(db::eq(QStringLiteral("MusteriNo"), QString::number(musteriNo)));
    rows.setOrder(QStringLiteral("No"));
    if (rows.isEmpty())
        return QStringLiteral("İade alınan Ürün bulunmamaktadır.");
    prepare(CustomerDesigns::returns(), rows, kReturns, &customer);
    return QString();
}

QString CustomerDocuments::prepareSales(int musteriNo)
{
    db::DataSet customer(m_connection, QStringLiteral("Musteriler"));
    customer.setFilter(db::eq(QStringLiteral("MusteriNo"), musteriNo));
    db::DataSet rows(m_connection, QStringLiteral("SatilanUrunler"));
    rows.setFilter(db::eq(QStringLiteral("MusteriNo"), musteriNo));
    // Lines of one sale stay together: ordered by sale number, then by the line's own number.
    rows.setOrder({{QStringLiteral("SatisNo")}, {QStringLiteral("UrunSatisNo")}});
    if (rows.isEmpty())
        return QStringLiteral("Satışı Gerçekleşen Ürün bulunmamaktadır.");
    prepare(CustomerDesigns::sales(), rows, kSold, &customer);
    return QString();
}

void CustomerDocuments::preview(QWidget *parent) const { frame::reportOutput().preview(m_report, parent); }

void CustomerDocuments::exportList(db::DataSet &list, platform::SheetExport &sheet)
{
    // Row 1 holds the title, row 2 the seven column titles, and customers fill rows from 3 on.
    // With n customers the total sits on row n+3; for example, two customers take rows 3 and 4 and
    // the total goes on row 5.
    sheet.text(1, 1, QStringLiteral("DORNIKA"));
    const char *heads[] = {"Müşteri No", "Müşteri Adı", "Telefon No", "Adres", "Müşteri Tipi", "Müşteri Grubu",
                           "Toplam Borç"};
    for (int c = 0; c < 7; ++c)
        sheet.text(2, c + 1, QString::fromUtf8(heads[c]));
    const db::TableSchema &schema = list.schema();
    // Reads a cell of the given row by column name, looking up the column's index through the
    // schema on each call.
    const auto at = [&](int row, const char *column) { return list.rowValue(row, schema.indexOf(QLatin1String(column))); };
    const int n = list.recordCount();
    Money total;
    for (int i = 0; i < n; ++i) {
        const int row = i + 3;
        sheet.number(row, 1, qint64(at(i, "MusteriNo").toLongLong()));
        sheet.text(row, 2, at(i, "AdiSoyadi").toString());
        sheet.text(row, 3, at(i, "TelefonNumarasi").toString());
        sheet.text(row, 4, at(i, "FaturaAdresi").toString());
        sheet.text(row, 5, at(i, "MusteriTipi").toString());
        sheet.text(row, 6, at(i, "MusteriGrubAdi").toString());
        // Each balance is written as a number in column 7 and also added to the running total that
        // goes under the last row.
        const Money balance = at(i, "ToplamBorc").value<Money>();
        sheet.number(row, 7, balance);
        total += balance;
    }
    sheet.text(n + 3, 6, QStringLiteral("TOPLAM :"));
    sheet.amount(n + 3, 7, total);
}

} // namespace accounts
