/*
 * Writes the day summary's texts as one row in Tablo1 and one in Tablo2, and prepares the built-in
 * day report design over exactly those rows plus the shop settings. It later deletes them again.
 * write() returns the Rows that prepare() needs, and cleanUp() takes every Rows written in the
 * session.
 */
#include "DayReport.h"

#include "records/documents/DayReportDesign.h"

#include "db/Connection.h"
#include "db/ShopData.h"
#include "db/Transaction.h"
#include "report/DataSetSource.h"
#include "report/Report.h"
#include "report/SqlDataSource.h"

namespace records {

namespace {
const QString &kShop = DayReportDesign::shopSource();
const QString &kFirst = DayReportDesign::firstSource();
const QString &kSecond = DayReportDesign::secondSource();

// The texts become fields Alan1, Alan2, … in list order; for example, three texts fill Alan1 to
// Alan3.
QVariantMap fields(const QStringList &texts)
{
    QVariantMap row;
    for (int i = 0; i < texts.size(); ++i)
        row.insert(QStringLiteral("Alan%1").arg(i + 1), texts[i]);
    return row;
}
} // namespace

DayReport::Rows DayReport::write(const QStringList &first, const QStringList &second)
{
    db::Connection &c = m_shop.connection();
    db::Transaction transaction(c);
    // Both inserts share one transaction, so either both rows exist or neither does. The values
    // that insert() returns are kept as the rows' keys.
    Rows rows{c.insert(QStringLiteral("Tablo1"), fields(first)), c.insert(QStringLiteral("Tablo2"), fields(second))};
    transaction.commit();
    return rows;
}

void DayReport::prepare(report::Report &report, const Rows &rows)
{
    db::Connection &c = m_shop.connection();
    // keys are the database's own counters, never outside text
    report::SqlDataSource first(c, QStringLiteral("SELECT * FROM [Tablo1] WHERE [Kimlik] = %1").arg(rows.tablo1));
    report::SqlDataSource second(c, QStringLiteral("SELECT * FROM [Tablo2] WHERE [Kimlik] = %1").arg(rows.tablo2));
    // Moves the settings data set to its first row before it is bound as the shop source.
    m_shop.tableAyarlar.first();
    report::DataSetSource shop(m_shop.tableAyarlar);
    report.setDesign(DayReportDesign::builtIn());
    report.bind(kShop, shop);
    report.bind(kFirst, first);
    report.bind(kSecond, second);
    report.prepare();
    // The three sources are locals of this method, so they are unbound once prepare() has run and
    // before they go out of scope.
    report.unbind(kShop);
    report.unbind(kFirst);
    report.unbind(kSecond);
}

void DayReport::cleanUp(const QList<Rows> &written)
{
    db::Connection &c = m_shop.connection();
    db::Transaction transaction(c);
    // Tablo1 is emptied completely, but Tablo2 loses only the rows listed in written.
    c.exec(QStringLiteral("DELETE FROM [Tablo1]"));
    for (const Rows &rows : written)
        c.exec(QStringLiteral("DELETE FROM [Tablo2] WHERE [Kimlik] = ?"), {rows.tablo2});
    transaction.commit();
}

} // namespace records
