#include "ExpenseReport.h"

#include "frame/MainWindowServices.h"
#include "report/DesignBuilder.h"
#include "report/ReportOutput.h"

namespace expenses {

namespace {
constexpr double Width = 190;
constexpr double TitlePoints = 8;
constexpr double CellPoints = 8;

struct Column {
    const char *title;
    const char *field;
    double from, width;
};
constexpr Column kColumns[] = {
    {"GİDER\nTARİH", "Tarih", 0, 21},          {"GİDERİN NE OLDUĞU", "GiderAdi", 21, 50},
    {"GİDER NOTU", "GiderAciklamasi", 71, 65}, {"GİDER\nGRUP", "GrupAdi", 136, 34},
    {"TUTAR", "Miktar", 170, 19},
};
} // namespace

const QString &ExpenseReport::source()
{
    static const QString name = QStringLiteral("frxDBMASRAFGIDERLERI");
    return name;
}

report::Design ExpenseReport::design()
{
    report::PageSetup page = report::PageSetup::a4Portrait(10);
    page.name = QStringLiteral("frxReportMASRAFGIDERLER");
    report::DesignBuilder b(page);
    b.printer(QStringLiteral("Varsayılan"));
    b.title(10).text(0, 0, Width, 8, QStringLiteral("GİDERLER LİSTESİ")).name(QStringLiteral("Baslik")).size(12).bold().centre();
    report::BandBuilder head = b.pageHeader(9);
    report::BandBuilder row = b.data(source(), 5);
    for (const Column &c : kColumns) {
        head.text(c.from, 0, c.width, 8, QString::fromUtf8(c.title)).size(TitlePoints).bold().centre().wrap();
        auto cell = row.field(c.from, 0, c.width, 5, source(), QLatin1String(c.field));
        cell.name(QLatin1String(c.field)).size(CellPoints).grow();
        if (QLatin1String(c.field) == QLatin1String("Miktar"))
            cell.money().right();
        else
            cell.centre();
    }
    report::BandBuilder footer = b.summary(8);
    footer.text(100, 1, 50, 6, QStringLiteral("TOPLAM TUTAR:")).size(TitlePoints).bold().right();
    footer.text(150, 1, 39, 6, QStringLiteral("[%1]").arg(report::sumOf(source(), "Miktar")))
        .name(QStringLiteral("ToplamTutar"))
        .size(TitlePoints)
        .bold()
        .money()
        .right();
    report::BandBuilder pageFooter = b.pageFooter(6);
    pageFooter.text(0, 1, Width / 2, 5, QStringLiteral("[Date] [Time]")).size(CellPoints);
    pageFooter.text(Width / 2, 1, Width / 2, 5, QStringLiteral("* [Page#]")).size(CellPoints).right();
    return b.design();
}

ExpenseReport::ExpenseReport(db::DataSet &masrafGiderler) : m_source(masrafGiderler), m_report(design())
{
    m_report.bind(source(), m_source);
}

void ExpenseReport::preview(QWidget *parent) const { frame::reportOutput().preview(m_report, parent); }

} // namespace expenses
