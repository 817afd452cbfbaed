#include "ReceiptCopy.h"

#include "db/DataSet.h"
#include "frame/MainWindowServices.h"
#include "platform/Dialogs.h"
#include "report/DataSetSource.h"
#include "report/DesignBuilder.h"
#include "report/ReceiptRoll.h"
#include "report/ReportOutput.h"

namespace accounts {

namespace {

constexpr double kWidth = report::kRollWidth;
constexpr double kPoints = report::kRollPoints;

} // namespace

const QString &ReceiptCopy::paymentSource()
{
    static const QString name = QStringLiteral("frxDBDatasetSatisHareketleri");
    return name;
}

const QString &ReceiptCopy::linesSource()
{
    static const QString name = QStringLiteral("frxDBSatilanUrunler");
    return name;
}

const QString &ReceiptCopy::shopSource()
{
    static const QString name = QStringLiteral("frxDBDatasetAyarlar");
    return name;
}

report::Design ReceiptCopy::builtInDesign()
{
    report::PageSetup page = report::PageSetup::roll(80, {1.5, 5, 5, 5});
    page.name = QStringLiteral("GeriyeDonukFis");
    report::DesignBuilder b(page);
    b.printer(QStringLiteral("Default"));
    const QString &lines = linesSource();
    const QString &pay = paymentSource();
    const QString &shop = shopSource();

    report::BandBuilder title = b.title(21);
    title.field(0, 0, kWidth, 6, shop, QStringLiteral("magazaAdi")).name(QStringLiteral("magazaAdi")).size(12).bold().centre();
    title.field(0, 6, kWidth, 4.5, shop, QStringLiteral("kisiAdi")).name(QStringLiteral("kisiAdi")).size(kPoints).right();
    // the sale's own day and time, from its lines (there also when the payment row is not)
    title.text(0, 11.5, 40, 4.5, QStringLiteral("Tarih : ") + report::fieldText(lines, "SatisTarihi"))
        .name(QStringLiteral("Tarih"))
        .size(kPoints)
        .format(QStringLiteral("dd.mm.yyyy"));
    title.text(40, 11.5, kWidth - 40, 4.5, QStringLiteral("Saat : ") + report::fieldText(lines, "DetayliTarih"))
        .name(QStringLiteral("Saat"))
        .size(kPoints)
        .format(QStringLiteral("hh:nn"))
        .right();
    // the lines' number, the same as the payment row's, is there without it too
    title.text(0, 16, kWidth, 4.5, QStringLiteral("Fiş No : ") + report::fieldText(lines, "SatisNo"))
        .name(QStringLiteral("FisNo"))
        .size(kPoints)
        .bold();

    report::addReceiptLineTable(b, lines);

    // cashier, the lines' sum, the discount, what was paid and the customer between two rules
    report::BandBuilder totals = b.summary(31.5);
    totals.line(0, 1, kWidth, 1);
    totals.text(0, 2, 30, 4.5, QStringLiteral("Kasiyer :")).size(kPoints);
    totals.field(30, 2, kWidth - 30, 4.5, pay, QStringLiteral("KullaniciTuru")).name(QStringLiteral("Kasiyer")).size(kPoints).right();
    // what was paid: the lines less the discount, as the sale's total and its payment parts
    const double below = report::addChargedTotal(totals, 6.5, kWidth, report::sumOf(lines, "UrunSatisTutari"), pay,
                                                 "indirim", QStringLiteral(" TL"));
    totals.text(0, below, kWidth, 4.5, QStringLiteral("Cari : ") + report::fieldText(lines, "MusteriAdi"))
        .name(QStringLiteral("Cari"))
        .size(kPoints);
    totals.line(0, 27.5, kWidth, 27.5);

    report::BandBuilder footer = b.pageFooter(25);
    footer.field(0, 0, kWidth, 4.5, shop, QStringLiteral("notlar")).name(QStringLiteral("notlar")).size(kPoints).centre();
    footer.field(0, 4.5, kWidth, 4.5, shop, QStringLiteral("magazaAdresi")).name(QStringLiteral("magazaAdresi")).size(kPoints).centre();
    footer.field(0, 9, kWidth, 4.5, shop, QStringLiteral("InternetAdresi"))
        .name(QStringLiteral("InternetAdresi"))
        .size(kPoints)
        .centre();
    footer.line(0, 14.5, kWidth, 14.5);
    footer.text(0, 15.5, kWidth, 4, QStringLiteral("D O R N I K A")).name(QStringLiteral("Program")).size(7).bold().centre();
    footer.text(0, 19.5, kWidth, 4, QStringLiteral("Geriye dönük fiş kopyasıdır, mali değeri yoktur."))
        .name(QStringLiteral("Slogan"))
        .size(7)
        .centre();
    return b.design();
}

int ReceiptCopy::saleNumberOf(const QString &satisNo, const QString &aciklama)
{
    QString text = satisNo.trimmed();
    if (text.isEmpty()) {
        const int at = aciklama.indexOf(QStringLiteral(" nolu"));
        if (at < 0)
            return 0;
        text = aciklama.left(at).trimmed();
    }
    bool ok = false;
    const int number = text.toInt(&ok);
    return ok && number > 0 ? number : 0;
}

ReceiptCopy::ReceiptCopy(db::Connection &connection) : m_connection(connection), m_report(builtInDesign()) {}

QString ReceiptCopy::prepare(int satisNo, std::optional<int> musteriNo)
{
    const QString notThere = QStringLiteral("%1 Nolu Fiş Bulunamadı.").arg(satisNo);
    if (satisNo <= 0)
        return QStringLiteral("Bu Harekete ait Fiş Numarası Bulunamadı.");
    // The lines make the sale; without its payment row (older data) the copy
    // still shows them, with the payment's fields empty.
    db::DataSet payment(m_connection, QStringLiteral("satisHareketleri"));
    payment.setFilter(db::eq(QStringLiteral("satisNo"), QString::number(satisNo)));
    payment.setOrder(QStringLiteral("no"));
    payment.open();
    db::DataSet lines(m_connection, QStringLiteral("SatilanUrunler"));
    db::Filter filter = db::eq(QStringLiteral("SatisNo"), satisNo);
    if (musteriNo)
        filter &= db::eq(QStringLiteral("MusteriNo"), *musteriNo);
    lines.setFilter(filter);
    lines.setOrder(QStringLiteral("UrunSatisNo"));
    if (lines.isEmpty())
        return notThere;
    db::DataSet shop(m_connection, QStringLiteral("ayarlar"));
    shop.open();
    report::DataSetSource paymentRows(payment), lineRows(lines), shopRows(shop);
    m_report.bind(paymentSource(), paymentRows);
    m_report.bind(linesSource(), lineRows);
    m_report.bind(shopSource(), shopRows);
    m_report.prepare();
    for (const QString *name : {&paymentSource(), &linesSource(), &shopSource()})
        m_report.unbind(*name);
    return QString();
}

void ReceiptCopy::preview(QWidget *parent) const { frame::reportOutput().preview(m_report, parent); }

void showReceiptCopy(db::Connection &connection, int satisNo, std::optional<int> musteriNo, QWidget *parent)
{
    ReceiptCopy copy(connection);
    const QString message = copy.prepare(satisNo, musteriNo);
    if (!message.isEmpty()) {
        dialogs::information(message, {}, parent);
        return;
    }
    copy.preview(parent);
}

} // namespace accounts
