#include "Receipt.h"

#include "OpenSale.h"

#include "frame/PrintedDocuments.h"
#include "db/DataSet.h"
#include "report/DataSetSource.h"
#include "report/DesignBuilder.h"
#include "report/ReceiptRoll.h"
#include "report/DesignChoice.h"

namespace sales {

namespace {

std::function<void(const report::Report &)> &printSink()
{
    static std::function<void(const report::Report &)> sink;
    return sink;
}

QString field(const QString &source, const char *name)
{
    return QStringLiteral("[%1.\"%2\"]").arg(source, QLatin1String(name));
}

constexpr double Width = report::kRollWidth;
constexpr double Points = report::kRollPoints;

} // namespace

void setReceiptPrintSink(std::function<void(const report::Report &)> sink) { printSink() = std::move(sink); }

const QString &Receipt::linesSource()
{
    static const QString name = QStringLiteral("frxDBDatasetGeciciSatilanUrunler");
    return name;
}

const QString &Receipt::paymentSource()
{
    static const QString name = QStringLiteral("frxDBDatasetgecicisatishareketleri");
    return name;
}

const QString &Receipt::shopSource()
{
    static const QString name = QStringLiteral("frxDBDatasetAyarlar");
    return name;
}

report::Design Receipt::builtInDesign()
{
    report::PageSetup page = report::PageSetup::roll(80, {1.5, 5, 5, 5});
    page.name = QStringLiteral("Fisim");
    report::DesignBuilder b(page);
    b.printer(QStringLiteral("Default"));
    const QString &lines = linesSource();
    const QString &pay = paymentSource();
    const QString &shop = shopSource();

    report::BandBuilder title = b.title(21);
    title.field(0, 0, Width, 6, shop, QStringLiteral("magazaAdi")).name(QStringLiteral("magazaAdi")).size(12).bold().centre();
    title.field(0, 6, Width, 4.5, shop, QStringLiteral("kisiAdi")).name(QStringLiteral("kisiAdi")).size(Points).centre();
    title.text(0, 11.5, 40, 4.5, QStringLiteral("Tarih : [Date]")).name(QStringLiteral("Tarih")).size(Points);
    title.text(40, 11.5, Width - 40, 4.5, QStringLiteral("Saat : [Time]")).name(QStringLiteral("Saat")).size(Points).right();
    title.text(0, 16, Width, 4.5, QStringLiteral("Fiş No : ") + field(lines, "SatisNo"))
        .name(QStringLiteral("FisNo"))
        .size(Points)
        .bold();

    report::addReceiptLineTable(b, lines);

    // the totals between two rules, then the shop's address and notes
    report::BandBuilder totals = b.summary(47);
    totals.line(0, 1, Width, 1);
    totals.text(0, 2, 30, 6, QStringLiteral("Toplam :")).size(11).bold();
    totals.text(30, 2, Width - 30, 6, QStringLiteral("[SUM(<%1.\"UrunSatisTutari\">)] TL").arg(lines))
        .name(QStringLiteral("Toplam"))
        .size(11)
        .bold()
        .money()
        .right();
    const struct { const char *caption, *name, *column; bool money; } rows[] = {
        {"Kasiyer :", "Kasiyer", "KullaniciTuru", false}, {"Ödeme :", "Odeme", "HareketTipi", false},
        {"İndirim :", "Indirim", "indirim", true},        {"AlınanPara :", "AlinanPara", "alinanPara", true},
        {"ParaÜstü :", "ParaUstu", "paraUstu", true}};
    double y = 8.5;
    for (const auto &r : rows) {
        totals.text(0, y, 30, 4.5, QString::fromUtf8(r.caption)).size(Points);
        auto value = totals.field(30, y, Width - 30, 4.5, pay, QLatin1String(r.column));
        value.name(QLatin1String(r.name)).size(Points).right();
        if (r.money)
            value.money();
        y += 4.5;
    }
    totals.line(0, 32, Width, 32);
    totals.field(0, 33, Width, 4.5, shop, QStringLiteral("magazaAdresi")).name(QStringLiteral("magazaAdresi")).size(Points).centre();
    totals.field(0, 37.5, Width, 4.5, shop, QStringLiteral("InternetAdresi"))
        .name(QStringLiteral("InternetAdresi"))
        .size(Points)
        .centre();
    totals.field(0, 42, Width, 4.5, shop, QStringLiteral("notlar")).name(QStringLiteral("notlar")).size(Points).centre().grow();

    report::BandBuilder footer = b.pageFooter(11);
    footer.line(0, 1, Width, 1);
    footer.text(0, 2, Width, 4, QStringLiteral("DORNIKA Satış Programı")).size(7).bold().centre();
    footer.text(0, 6, Width, 4, QStringLiteral("Bilgi fişidir, mali değeri yoktur.")).size(7).centre();
    return b.design();
}

Receipt::Receipt(const QString &designFile, const QString &printer, QWidget *messageParent)
    : m_report(report::chooseDesign(builtInDesign(), designFile, printer, document().unusable(messageParent)))
{
}

const frame::PrintedDocument &Receipt::document()
{
    return frame::PrintedDocument::of(frame::PrintedDocument::Receipt);
}

Receipt Receipt::fromSettings(QWidget *messageParent)
{
    return Receipt(document().storedDesign(), document().storedPrinter(), messageParent);
}

const report::PreparedReport &Receipt::prepare(db::Connection &connection)
{
    db::DataSet lines(connection, QStringLiteral("GeciciSatilanUrunler"));
    lines.setOrder(QStringLiteral("UrunSatisNo"));
    lines.setFilter(ownRows(connection));
    lines.open();
    db::DataSet payment(connection, QStringLiteral("gecicisatisHareketleri"));
    payment.setOrder(QStringLiteral("no"), false); // the newest row is the one printed
    payment.setFilter(ownRows(connection));
    payment.open();
    db::DataSet shop(connection, QStringLiteral("ayarlar"));
    shop.open();
    report::DataSetSource linesSource(lines), paymentSource(payment), shopSource(shop);
    m_report.bind(Receipt::linesSource(), linesSource);
    m_report.bind(Receipt::paymentSource(), paymentSource);
    m_report.bind(Receipt::shopSource(), shopSource);
    m_report.prepare();
    for (const QString *name : {&Receipt::linesSource(), &Receipt::paymentSource(), &Receipt::shopSource()})
        m_report.unbind(*name);
    return m_report.prepared();
}

void printReceiptReport(const report::Report &report)
{
    if (printSink())
        printSink()(report);
    else
        report.print();
}

void Receipt::print() const { printReceiptReport(m_report); }

} // namespace sales
