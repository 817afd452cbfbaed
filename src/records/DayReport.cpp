#include "DayReport.h"

#include "db/Connection.h"
#include "db/ShopData.h"
#include "db/Transaction.h"
#include "report/DataSetSource.h"
#include "report/DesignBuilder.h"
#include "report/Report.h"
#include "report/SqlDataSource.h"

namespace records {

namespace {
const QString kShop = QStringLiteral("frxDBDatasetAyarlar");
const QString kFirst = QStringLiteral("frxDBDatasetGunOzeti");
const QString kSecond = QStringLiteral("frxDBDatasetGunOzeti2");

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
    m_shop.tableAyarlar.first();
    report::DataSetSource shop(m_shop.tableAyarlar);
    report.setDesign(design());
    report.bind(kShop, shop);
    report.bind(kFirst, first);
    report.bind(kSecond, second);
    report.prepare();
    report.unbind(kShop);
    report.unbind(kFirst);
    report.unbind(kSecond);
}

void DayReport::cleanUp(const QList<Rows> &written)
{
    db::Connection &c = m_shop.connection();
    db::Transaction transaction(c);
    c.exec(QStringLiteral("DELETE FROM [Tablo1]"));
    for (const Rows &rows : written)
        c.exec(QStringLiteral("DELETE FROM [Tablo2] WHERE [Kimlik] = ?"), {rows.tablo2});
    transaction.commit();
}

report::Design DayReport::design()
{
    using namespace report;
    PageSetup page = PageSetup::custom(72, 125, Margins{10, 10, 10, 20});
    page.name = QStringLiteral("frxReportgunozeti");
    DesignBuilder b(page);
    b.printer(QStringLiteral("Default"));
    const double w = page.printableWidth();
    BandBuilder p = b.page();
    p.field(0, -7.5, 35, 5, kShop, QStringLiteral("kisiAdi")).size(8);
    p.text(35, -7.5, w - 35, 5, QStringLiteral("[Date]")).right().size(8);
    p.text(35, -2.5, w - 35, 5, QStringLiteral("[Time]")).right().size(8);
    p.text(0, 2, w, 6, QStringLiteral("GÜN ÖZETİ")).centre().bold().size(12);
    p.field(0, 8, w, 10, kShop, QStringLiteral("magazaAdi")).centre().size(12);
    p.line(0, 18, w, 18);
    const std::pair<const char *, const char *> rows[] = {
        {"TOPLAM CİRO :", "Alan1"},     {"SATIŞ SAYISI :", "Alan2"},   {"TOPLAM KAR :", "Alan3"},
        {"TOPLAM İNİDİRİM :", "Alan4"}, {"MASRAF & GİDER :", "Alan5"}, {"NAKİT SATIŞ :", "Alan6"},
        {"KARTLI SATIŞ :", "Alan7"},    {"BORÇLU SATIŞ :", "Alan8"},   {"NAKİT TAHSİLAT :", "Alan9"},
        {"KART TAHSİLAT :", "Alan10"},  {"ÇEK TAHSİLAT :", "Alan1"},   {"NAKİT ÖDEME :", "Alan2"},
        {"KART ÖDEME :", "Alan3"},      {"ÇEK ÖDEME :", "Alan4"},      {"TOPLAM İADE :", "Alan5"}};
    double y = 20;
    int i = 0;
    for (const auto &[caption, field] : rows) {
        // 8 points: the longest caption fits its 30 mm whole
        p.text(0, y, 30, 5, QString::fromUtf8(caption)).right().size(8);
        p.field(30, y, w - 30, 5, i < 10 ? kFirst : kSecond, QString::fromLatin1(field)).size(10)
            .name(QStringLiteral("value%1").arg(i + 1));
        y += 5;
        ++i;
    }
    p.line(0, 96, w, 96);
    p.line(0, 100, w, 100);
    return b.design();
}

} // namespace records
