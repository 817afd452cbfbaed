#include "ReturnReceipt.h"

#include "OpenSale.h"
#include "Receipt.h"

#include "frame/PrintedDocuments.h"
#include "db/DataSet.h"
#include "report/DataSetSource.h"
#include "report/DesignBuilder.h"
#include "report/DesignChoice.h"

namespace sales {

namespace {

constexpr double Width = 70; // 80 mm less the margins
constexpr double Points = 8;

} // namespace

report::Design ReturnReceipt::builtInDesign()
{
    report::PageSetup page = report::PageSetup::roll(80, {5, 5, 5, 5});
    page.name = QStringLiteral("iade");
    report::DesignBuilder b(page);
    b.printer(QStringLiteral("Default"));
    const QString &lines = Receipt::linesSource();
    const QString &shop = Receipt::shopSource();

    report::BandBuilder title = b.title(33);
    title.text(0, 0, Width, 4.5, QStringLiteral("[Date] [Time]")).name(QStringLiteral("Tarih")).size(Points);
    title.text(0, 5, Width, 7, QStringLiteral("İADE FİŞİ")).name(QStringLiteral("Baslik")).size(14).bold().centre();
    title.field(0, 12, Width, 7, shop, QStringLiteral("magazaAdi")).name(QStringLiteral("magazaAdi")).size(13).bold().centre();
    title.field(0, 19.5, Width, 4.5, shop, QStringLiteral("kisiAdi")).name(QStringLiteral("kisiAdi")).size(Points).right();
    title.field(0, 24, Width, 4.5, shop, QStringLiteral("magazaNumarasi"))
        .name(QStringLiteral("magazaNumarasi"))
        .size(Points)
        .right();
    title.field(0, 28.5, Width, 4.5, shop, QStringLiteral("slogan")).name(QStringLiteral("slogan")).size(Points).centre();

    const double col[] = {0, 38, 50, Width}; // name, quantity, amount
    report::BandBuilder header = b.pageHeader(6);
    header.text(col[0], 0, col[1], 5, QStringLiteral("Ürün Adı")).size(Points).bold();
    header.text(col[1], 0, col[2] - col[1], 5, QStringLiteral("Adet")).size(Points).bold().centre();
    header.text(col[2], 0, col[3] - col[2], 5, QStringLiteral("Fiyat")).size(Points).bold().right();
    header.line(0, 5.5, Width, 5.5);

    report::BandBuilder row = b.data(lines, 4.5);
    row.field(col[0], 0, col[1], 4.5, lines, QStringLiteral("UrunAdi")).name(QStringLiteral("UrunAdi")).size(Points).grow();
    row.field(col[1], 0, col[2] - col[1], 4.5, lines, QStringLiteral("BirimAdedi"))
        .name(QStringLiteral("BirimAdedi"))
        .size(Points)
        .centre();
    row.field(col[2], 0, col[3] - col[2], 4.5, lines, QStringLiteral("UrunSatisTutari"))
        .name(QStringLiteral("UrunSatisTutari"))
        .size(Points)
        .money()
        .right();

    report::BandBuilder totals = b.summary(9);
    totals.line(0, 1, Width, 1);
    totals.text(0, 2, 30, 6, QStringLiteral("Toplam :")).size(11).bold();
    totals.text(30, 2, Width - 30, 6, QStringLiteral("[SUM(<%1.\"UrunSatisTutari\">)]").arg(lines))
        .name(QStringLiteral("Toplam"))
        .size(11)
        .bold()
        .money()
        .right();

    report::BandBuilder footer = b.pageFooter(24);
    footer.field(0, 0, Width, 4.5, shop, QStringLiteral("magazaAdresi")).name(QStringLiteral("magazaAdresi")).size(Points).centre();
    footer.line(0, 5, Width, 5);
    footer.text(0, 6, Width, 4, QStringLiteral("DORNIKA Satış Programı")).size(7).bold().centre();
    footer.text(0, 10, Width, 4, QStringLiteral("Bilgi fişidir, mali değeri yoktur.")).size(7).centre();
    footer.field(0, 14.5, Width, 4.5, shop, QStringLiteral("notlar")).name(QStringLiteral("notlar")).size(Points).centre();
    footer.field(0, 19, Width, 4.5, shop, QStringLiteral("InternetAdresi"))
        .name(QStringLiteral("InternetAdresi"))
        .size(Points)
        .centre();
    return b.design();
}

ReturnReceipt::ReturnReceipt(const QString &designFile, const QString &printer, QWidget *messageParent)
    : m_report(report::chooseDesign(builtInDesign(), designFile, printer, document().unusable(messageParent)))
{
}

const frame::PrintedDocument &ReturnReceipt::document()
{
    return frame::PrintedDocument::of(frame::PrintedDocument::ReturnReceipt);
}

ReturnReceipt ReturnReceipt::fromSettings(QWidget *messageParent)
{
    return ReturnReceipt(document().storedDesign(), document().storedPrinter(), messageParent);
}

const report::PreparedReport &ReturnReceipt::prepare(db::Connection &connection)
{
    db::DataSet lines(connection, QStringLiteral("GeciciSatilanUrunler"));
    lines.setOrder(QStringLiteral("UrunSatisNo"));
    lines.setFilter(ownRows(connection));
    lines.open();
    db::DataSet shop(connection, QStringLiteral("ayarlar"));
    shop.open();
    report::DataSetSource linesSource(lines), shopSource(shop);
    m_report.bind(Receipt::linesSource(), linesSource);
    m_report.bind(Receipt::shopSource(), shopSource);
    m_report.prepare();
    m_report.unbind(Receipt::linesSource());
    m_report.unbind(Receipt::shopSource());
    return m_report.prepared();
}

void ReturnReceipt::print() const { printReceiptReport(m_report); }

} // namespace sales
