/*
 * Answers the main window's three alert strips from the products or customers table. condition
 * decides whether a strip shows, and reportRows decides which rows its report lists. holds runs
 * its own EXISTS query so the shared table's filter stays untouched, and tick flips a per-strip
 * blink flag. click narrows, orders and previews the shared table together with the settings
 * table.
 */
#include "MainAlerts.h"

#include "MainWindowParts.h"
#include "shell/documents/PaymentsDueDesign.h"

#include "core/Money.h"
#include "db/Connection.h"
#include "db/ShopData.h"
#include "report/DataSetSource.h"
#include "report/Report.h"
#include "report/ReportOutput.h"

namespace shell {

namespace {

const QString StoktakiBirimMiktari2 = QStringLiteral("StoktakiBirimMiktari2");
const QString SonKullanmaTarihi = QStringLiteral("SonKullanmaTarihi");
const QString OdemeTarihi = QStringLiteral("OdemeTarihi");

// expiry dates on or before this day are placeholders, never expired
const QDate noExpiryBefore(2000, 3, 1);

db::Filter lowStock() { return db::le(StoktakiBirimMiktari2, QVariant::fromValue(Money::fromInt(10))); }

} // namespace

MainAlerts::MainAlerts(db::ShopData &shop, MainWindowParts *parts) : m_shop(shop), m_parts(parts) {}

QDate MainAlerts::today() const { return m_today ? m_today() : QDate::currentDate(); }

db::Filter MainAlerts::condition(Alert alert, const QDate &today)
{
    switch (alert) {
    case Alert::LowStock: return lowStock();
    case Alert::Expiry:
        // The lt with today plus one makes today itself count: with today the 10th, dates up to
        // the 10th match.
        return db::lt(SonKullanmaTarihi, today.addDays(1)) && db::ge(SonKullanmaTarihi, noExpiryBefore);
    // Today plus three keeps dates up to two days ahead, and overdue dates match too because there
    // is no lower bound.
    case Alert::PaymentsDue: return db::lt(OdemeTarihi, today.addDays(3));
    }
    return {};
}

db::Filter MainAlerts::reportRows(Alert alert, const QDate &today)
{
    switch (alert) {
    case Alert::LowStock: return lowStock();
    case Alert::Expiry: return db::lt(SonKullanmaTarihi, today.addDays(11));
    // The range runs from today to today plus two, so overdue payments make the strip show but
    // stay out of its report.
    case Alert::PaymentsDue: return db::daysBetween(OdemeTarihi, today, today.addDays(2));
    }
    return {};
}

db::DataSet &MainAlerts::table(Alert alert) const
{
    return alert == Alert::PaymentsDue ? m_shop.tableMusteriler : m_shop.tableUrunler;
}

bool MainAlerts::holds(Alert alert) const
{
    db::DataSet &shared = table(alert);
    db::Connection &connection = shared.connection();
    QVariantList params;
    // toSql fills params with the filter's values in the order of their placeholders, so both go
    // to scalar together.
    const QString where = condition(alert, today()).toSql(connection, shared.schema(), params);
    const QString sql = QStringLiteral("SELECT CASE WHEN EXISTS (SELECT 1 FROM %1 WHERE %2) THEN 1 ELSE 0 END")
                            .arg(db::Connection::quoteName(shared.tableName()), where);
    return connection.scalar(sql, params).toInt() == 1;
}

MainAlerts::Strip MainAlerts::tick(Alert alert)
{
    bool &inverted = m_inverted[index(alert)];
    // The flag is flipped on every tick, whether or not the strip shows.
    inverted = !inverted;
    return {holds(alert), inverted};
}

bool MainAlerts::click(Alert alert, report::ReportOutput &output, QWidget *parent)
{
    db::DataSet &shared = table(alert);
    const QDate day = today();
    // narrowed is kept to the end of the function so the narrowing lasts through the report; the
    // header says the filter is lifted afterwards.
    auto narrowed = shared.narrow(reportRows(alert, day));
    if (shared.isEmpty())
        return false;

    // the expiry and payments reports list their rows by date, and the
    // shared table keeps that order afterwards, as the windows have always
    // found it
    if (alert == Alert::Expiry) {
        shared.setOrder(SonKullanmaTarihi);
        shared.first();
        if (shared.isNull(SonKullanmaTarihi))
            return true;
    } else if (alert == Alert::PaymentsDue) {
        shared.setOrder(OdemeTarihi);
    }

    report::Report report;
    if (alert == Alert::PaymentsDue) {
        report.setDesign(paymentsDueDesign());
    } else {
        // The stock reports need the product list design from parts. Without parts, the click
        // still returns true but shows nothing.
        if (!m_parts)
            return true;
        report.setDesign(m_parts->productListDesign());
    }
    report::DataSetSource rows(shared);
    report::DataSetSource shopDetails(m_shop.tableAyarlar);
    m_shop.tableAyarlar.first();
    report.bind(alert == Alert::PaymentsDue ? QStringLiteral("frxDBDatasetMusteriler")
                                            : QStringLiteral("frxDBDatasetURUNLER"),
                rows);
    report.bind(QStringLiteral("frxDBDatasetAyarlar"), shopDetails);
    report.prepare();
    output.preview(report, parent);
    return true;
}

} // namespace shell
