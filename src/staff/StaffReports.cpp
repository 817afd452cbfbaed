#include "StaffReports.h"

#include "frame/MainWindowServices.h"
#include "report/DesignBuilder.h"
#include "report/ReportOutput.h"

namespace staff {

namespace {

struct ReportColumn {
    const char *title;
    const char *field;
    double from, width;
    bool money = false;
};

constexpr double TitlePoints = 8;
constexpr double CellPoints = 7;

// title, column heads, one row per record and the page footer every list shares
void addList(report::DesignBuilder &b, const QString &title, double width, const QString &source,
             std::initializer_list<ReportColumn> columns)
{
    b.printer(QStringLiteral("Varsayılan"));
    b.title(10).text(0, 0, width, 8, title).name(QStringLiteral("Baslik")).size(12).bold().centre();
    report::BandBuilder head = b.pageHeader(9);
    report::BandBuilder row = b.data(source, 5);
    for (const ReportColumn &c : columns) {
        head.text(c.from, 0, c.width, 8, QString::fromUtf8(c.title)).size(TitlePoints).bold().centre().wrap().frame();
        auto cell = row.field(c.from, 0, c.width, 5, source, QLatin1String(c.field));
        cell.name(QLatin1String(c.field)).size(CellPoints).frame().grow();
        if (c.money)
            cell.money().right();
        else
            cell.centre();
    }
    report::BandBuilder footer = b.pageFooter(6);
    footer.text(0, 1, width / 2, 5, QStringLiteral("[Date] [Time]")).size(CellPoints);
    footer.text(width / 2, 1, width / 2, 5, QStringLiteral("* [Page#]")).size(CellPoints).right();
}

} // namespace

const QString &StaffReport::staffSource()
{
    static const QString name = QStringLiteral("TfrxDBPERSONELLER");
    return name;
}

const QString &StaffReport::paymentSource()
{
    static const QString name = QStringLiteral("TfrxDBPERSONELODEMELERI");
    return name;
}

report::Design StaffReport::staffListDesign()
{
    report::PageSetup page = report::PageSetup::a4Landscape(10);
    page.name = QStringLiteral("frxPersoneller");
    report::DesignBuilder b(page);
    addList(b, QStringLiteral("PERSONEL LİSTESİ"), 277, staffSource(),
            {{"PERSONEL ADI", "AdiSoyadi", 0, 32},
             {"CİNSİYET", "cinsiyet", 32, 14},
             {"DOĞUM\nTARİHİ", "DogumTarihi", 46, 16},
             {"T.C NO", "TcNo", 62, 22},
             {"SGK NO", "SGKno", 84, 31},
             {"VERGİ NO", "VergiNo", 115, 23},
             {"ÇALIŞMA SAATLERİ", "CalismaSaatleri", 138, 25},
             {"ÖDEME ARALIĞI", "OdemeAraligi", 163, 20},
             {"BAŞLAMA\nTARİHİ", "BaslamaTarihi", 183, 17},
             {"TELEFON\nNUMARASI", "tel1", 200, 22},
             {"E-MAIL", "mail", 222, 28},
             {"ADRES", "adres", 250, 27}});
    return b.design();
}

report::Design StaffReport::paymentListDesign()
{
    report::PageSetup page = report::PageSetup::a4Portrait(10);
    page.name = QStringLiteral("frxPersonelOdemeleri");
    report::DesignBuilder b(page);
    const QString &source = paymentSource();
    addList(b, QStringLiteral("PERSONEL ÖDEMELERİ"), 190, source,
            {{"PERSONEL ADI", "PersonelAdi", 0, 32},
             {"ÖDEME\nTARİHİ", "OdenenTarih", 32, 16},
             // wide enough for "BANKA TRANSFER(IBAN)", whose "TRANSFER(IBAN)" cannot wrap
             {"ÖDEME\nTİPİ", "OdemeTuru", 48, 30},
             {"ÖDENEN HESAP", "HesapNo", 78, 27},
             {"AÇIKLAMA - NOT", "Not", 105, 25},
             {"TOPLAM ÖDENEN", "ToplamTutar", 130, 20, true},
             {"KESİNTİ VERGİ", "Vergi", 150, 20, true},
             {"NET ÖDENEN", "NetOdenen", 170, 20, true}});
    report::BandBuilder sums = b.summary(7);
    sums.text(101, 1, 29, 5, QStringLiteral("TOPLAM :")).size(TitlePoints).bold().right();
    double x = 130;
    for (const char *field : {"ToplamTutar", "Vergi", "NetOdenen"}) {
        sums.text(x, 1, 20, 5, QStringLiteral("[%1]").arg(report::sumOf(source, field)))
            .name(QStringLiteral("Toplam") + QLatin1String(field))
            .size(TitlePoints)
            .bold()
            .money()
            .right();
        x += 20;
    }
    return b.design();
}

StaffReport StaffReport::staffList(db::DataSet &personel)
{
    return StaffReport(staffListDesign(), staffSource(), personel);
}

StaffReport StaffReport::paymentList(db::DataSet &odemeler)
{
    return StaffReport(paymentListDesign(), paymentSource(), odemeler);
}

StaffReport::StaffReport(report::Design design, const QString &source, db::DataSet &dataSet)
    : m_source(dataSet), m_report(std::move(design))
{
    m_report.bind(source, m_source);
}

void StaffReport::preview(QWidget *parent) const { frame::reportOutput().preview(m_report, parent); }

} // namespace staff
