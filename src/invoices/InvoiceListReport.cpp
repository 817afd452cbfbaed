#include "InvoiceListReport.h"

#include "db/DataSet.h"
#include "frame/MainWindowServices.h"
#include "platform/Dialogs.h"
#include "report/DataSetSource.h"
#include "report/DesignBuilder.h"
#include "report/ReportOutput.h"

namespace invoices {

namespace {

struct Column {
    const char *title;
    double x, width;
};

// "TARİH" holds the document date and time side by side
const Column kColumns[] = {
    {"FATURA\nNO", 0, 20},   {"İŞLEM TİPİ", 20, 26}, {"TARİH", 46, 30},  {"HESAP\nKODU", 76, 13}, {"HESAP ADI", 89, 34},
    {"ARA TOPLAM", 123, 18}, {"İND", 141, 15},       {"KDV", 156, 15},  {"TOPLAM", 171, 19},
};
const char *const kAmounts[] = {"AraToplam", "iskonto", "KDV", "GenelToplam"};
constexpr int kFirstAmount = 5;
constexpr double kWidth = 190; // A4 less 10 mm on each side
constexpr double kType = 7;    // points

} // namespace

const QString &InvoiceListReport::source()
{
    static const QString name = QStringLiteral("frxDBDatasetfatura");
    return name;
}

report::Design invoiceListDesign()
{
    using namespace report;
    const QString &src = InvoiceListReport::source();
    PageSetup page = PageSetup::a4Portrait(10);
    page.name = QStringLiteral("Fatura Listesi");
    DesignBuilder b(page);
    b.printer(QStringLiteral("Default"));

    b.title(12).text(0, 0, kWidth, 10, QStringLiteral("FATURA LİSTESİ")).name(QStringLiteral("baslik")).centre()
        .valign(VAlign::Centre).bold().size(14).colour(Qt::white).fill(Qt::gray);

    BandBuilder header = b.pageHeader(10);
    for (const Column &c : kColumns)
        header.text(c.x, 0, c.width, 9, QString::fromUtf8(c.title)).size(kType).bold().centre().valign(VAlign::Centre);
    header.line(0, 9.5, kWidth, 9.5);

    BandBuilder row = b.data(src, 5);
    auto cell = [&row](const Column &c, const QString &text) {
        return row.text(c.x, 0, c.width, 5, text).size(kType).valign(VAlign::Centre).frame();
    };
    auto field = [&src](const char *name) { return report::fieldText(src, name); };
    cell(kColumns[0], field("belgeNo")).centre().name(QStringLiteral("belgeNo"));
    cell(kColumns[1], field("FaturaTipi")).centre().name(QStringLiteral("FaturaTipi"));
    const Column &date = kColumns[2];
    row.text(date.x, 0, date.width / 2, 5, field("Belgetarihi")).size(kType).valign(VAlign::Centre).centre()
        .format(QStringLiteral("dd.mm.yyyy")).frame(FrameLeft | FrameTop | FrameBottom).name(QStringLiteral("Belgetarihi"));
    row.text(date.x + date.width / 2, 0, date.width / 2, 5, field("BelgeSaat")).size(kType).valign(VAlign::Centre)
        .centre().format(QStringLiteral("hh:nn:ss")).frame(FrameTop | FrameRight | FrameBottom)
        .name(QStringLiteral("BelgeSaat"));
    cell(kColumns[3], field("CariNo")).centre().name(QStringLiteral("CariNo"));
    cell(kColumns[4], field("CariAdi")).centre().name(QStringLiteral("CariAdi"));
    for (int i = 0; i < 4; ++i)
        cell(kColumns[kFirstAmount + i], field(kAmounts[i])).money().right().name(QLatin1String(kAmounts[i]));

    BandBuilder totals = b.summary(8);
    const Column &first = kColumns[kFirstAmount];
    totals.text(first.x - 30, 1, 30, 5, QStringLiteral("Toplamlar :")).size(kType).bold().right()
        .valign(VAlign::Centre);
    for (int i = 0; i < 4; ++i) {
        const Column &c = kColumns[kFirstAmount + i];
        totals.text(c.x, 1, c.width, 5, QStringLiteral("[%1]").arg(report::sumOf(src, kAmounts[i])))
            .size(kType).bold().money().right().valign(VAlign::Centre)
            .name(QStringLiteral("toplam") + QLatin1String(kAmounts[i]));
    }

    BandBuilder footer = b.pageFooter(6);
    footer.text(0, 1, 80, 5, QStringLiteral("[Date] [Time]")).size(kType).name(QStringLiteral("tarihSaat"));
    footer.text(kWidth - 40, 1, 40, 5, QStringLiteral("* [Page#]")).size(kType).right().name(QStringLiteral("sayfa"));
    return b.design();
}

InvoiceListReport::InvoiceListReport() : m_report(invoiceListDesign()) {}

InvoiceListReport::~InvoiceListReport() = default;

const report::PreparedReport &InvoiceListReport::prepare(db::DataSet &headers, int firstPages)
{
    // The layout walks its rows a page at a time while the preview is open;
    // the shared table may move or be read again meanwhile, a view of its own
    // does neither.
    auto rows = std::make_unique<db::DataSet>(headers.connection(), headers.tableName());
    rows->setFilter(headers.filter());
    rows->setSearch(headers.search(), headers.order());
    rows->open();
    auto walk = std::make_unique<report::DataSetSource>(*rows);
    m_report.bind(source(), *walk);
    if (firstPages > 0)
        m_report.prepareFirst(firstPages);
    else
        m_report.prepare();
    m_report.unbind(source());
    m_source = std::move(walk);
    m_rows = std::move(rows);
    return m_report.prepared();
}

void InvoiceListReport::preview(QWidget *parent) const { frame::reportOutput().preview(m_report, parent); }

void previewInvoiceList(db::DataSet &headers, QWidget *parent)
{
    dialogs::guarded([&headers, parent] {
        InvoiceListReport list;
        // a year of invoices runs to a thousand pages: the preview opens on
        // the first and lays out the rest while it is open
        list.prepare(headers, 1);
        list.preview(parent);
    });
}

} // namespace invoices
