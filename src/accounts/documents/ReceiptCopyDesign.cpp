#include "ReceiptCopyDesign.h"

#include "report/DesignBuilder.h"
#include "report/ReceiptRoll.h"

namespace accounts {

namespace {

constexpr double kWidth = report::kRollWidth;
constexpr double kPoints = report::kRollPoints;

} // namespace

const QString &ReceiptCopyDesign::paymentSource()
{
    static const QString name = QStringLiteral("frxDBDatasetSatisHareketleri");
    return name;
}

const QString &ReceiptCopyDesign::linesSource()
{
    static const QString name = QStringLiteral("frxDBSatilanUrunler");
    return name;
}

const QString &ReceiptCopyDesign::shopSource()
{
    static const QString name = QStringLiteral("frxDBDatasetAyarlar");
    return name;
}

report::Design ReceiptCopyDesign::builtIn()
{
    report::DesignBuilder b(report::receiptPage(QStringLiteral("GeriyeDonukFis")));
    const QString &lines = linesSource();
    const QString &pay = paymentSource();
    const QString &shop = shopSource();
    // the sale's own day and time, from its lines (there also when the payment row is not)
    report::addReceiptHead(b, shop, lines,
                           {QStringLiteral("Tarih : ") + report::fieldText(lines, "SatisTarihi"),
                            QStringLiteral("Saat : ") + report::fieldText(lines, "DetayliTarih"), QStringLiteral("dd.mm.yyyy"),
                            QStringLiteral("hh:nn"), report::HAlign::Right});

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
    double y = 0;
    for (const char *field : {"notlar", "magazaAdresi", "InternetAdresi"}) {
        footer.field(0, y, kWidth, 4.5, shop, QLatin1String(field)).name(QLatin1String(field)).size(kPoints).centre();
        y += 4.5;
    }
    report::addRollSignature(footer, 14.5, kWidth, QStringLiteral("D O R N I K A"),
                             QStringLiteral("Geriye dönük fiş kopyasıdır, mali değeri yoktur."));
    return b.design();
}

} // namespace accounts
