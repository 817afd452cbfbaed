#include "StatementDocument.h"

#include "db/DataSet.h"
#include "frame/MainWindowServices.h"
#include "report/DataSetSource.h"
#include "report/DesignBuilder.h"
#include "report/ReportOutput.h"

namespace accounts {

namespace {

const QString kShop = QStringLiteral("frxDBDatasetAyarlar");
constexpr double kWidth = 190; // A4 less 10 mm margins

QString sum(const char *field)
{
    return report::sumOf(StatementDocument::rowsSource(), field);
}

} // namespace

const QString &StatementDocument::rowsSource()
{
    static const QString name = QStringLiteral("frxDBDatasetcarihareketleri");
    return name;
}

report::Design StatementDocument::builtInDesign()
{
    report::DesignBuilder b(report::PageSetup::a4Portrait(10));
    b.printer(QStringLiteral("Default"));
    const QString &rows = rowsSource();

    report::BandBuilder title = b.title(30);
    title.text(0, 0, 60, 5, QStringLiteral("[Date] [Time]")).name(QStringLiteral("Zaman")).size(8);
    title.field(0, 5, kWidth, 8, kShop, QStringLiteral("magazaAdi")).name(QStringLiteral("magazaAdi")).size(14).bold().centre();
    title.text(0, 13, kWidth, 7, QStringLiteral("CARİ/MÜŞTERİ HESAP EKSTRESİ")).name(QStringLiteral("Baslik")).size(12).bold().centre();
    title.text(0, 22, kWidth, 6, QStringLiteral("Müşteri Adı : ") + report::fieldText(rows, "MusteriAdi"))
        .name(QStringLiteral("MusteriAdi"))
        .size(10)
        .bold();

    // date, kinds, description, the two sides and the balance
    const double x[] = {0, 28, 48, 68, 115, 140, 165, kWidth};
    const QString heads[] = {QStringLiteral("Tarih"),
                             QStringLiteral("İşlem Tipi"),
                             QStringLiteral("Hareket Tipi"),
                             QStringLiteral("Açıklama"),
                             QStringLiteral("Tahsilat\n(Alınan Borç)\nTutar"),
                             QStringLiteral("Ödeme\n(Verilen Alacak)\nTutar"),
                             QStringLiteral("Güncel Bakiye")};
    report::BandBuilder header = b.pageHeader(14);
    for (int i = 0; i < 7; ++i)
        header.text(x[i], 0, x[i + 1] - x[i], 13, heads[i]).size(7.5).bold().centre().wrap().frame();

    report::BandBuilder row = b.data(rows, 5);
    const char *fields[] = {"DetayliTarih", "islemTipi", "HareketTipi", "Aciklama", "Alacak", "Borc", "Bakiye"};
    for (int i = 0; i < 7; ++i) {
        auto item = row.field(x[i], 0, x[i + 1] - x[i], 5, rows, QLatin1String(fields[i]));
        item.name(QLatin1String(fields[i])).size(8).frame(report::FrameLeft | report::FrameRight | report::FrameBottom);
        if (i == 0)
            item.format(QStringLiteral("dd.mm.yyyy hh:nn"));
        else if (i == 3)
            item.grow();
        else if (i >= 4)
            item.money().right();
    }

    report::BandBuilder footer = b.summary(8);
    footer.text(x[3], 1, x[4] - x[3], 6, QStringLiteral("TOPLAM :")).size(9).bold().right();
    footer.text(x[4], 1, x[5] - x[4], 6, QStringLiteral("[%1]").arg(sum("Alacak")))
        .name(QStringLiteral("TahsilatToplam"))
        .size(9)
        .bold()
        .money()
        .right();
    footer.text(x[5], 1, x[6] - x[5], 6, QStringLiteral("[%1]").arg(sum("Borc")))
        .name(QStringLiteral("OdemeToplam"))
        .size(9)
        .bold()
        .money()
        .right();
    footer.text(x[6], 1, x[7] - x[6], 6, QStringLiteral("[%1 - %2]").arg(sum("Borc"), sum("Alacak")))
        .name(QStringLiteral("BakiyeToplam"))
        .size(9)
        .bold()
        .money()
        .right();
    b.pageFooter(6).text(0, 0, kWidth, 5, QStringLiteral("[Page#]")).size(9).right();
    return b.design();
}

StatementDocument::StatementDocument(db::Connection &connection) : m_connection(connection), m_report(builtInDesign())
{
}

const report::PreparedReport &StatementDocument::prepare(int musteriNo, std::optional<Range> range)
{
    db::DataSet rows(m_connection, QStringLiteral("cariHareketleri"));
    db::Filter filter = db::eq(QStringLiteral("MusteriNo"), QString::number(musteriNo));
    if (range)
        filter &= db::daysBetween(QStringLiteral("Tarih"), range->from, range->to);
    rows.setFilter(filter);
    rows.setOrder(QStringLiteral("no"));
    rows.open();
    db::DataSet shop(m_connection, QStringLiteral("ayarlar"));
    shop.open();
    report::DataSetSource rowSource(rows), shopSource(shop);
    m_report.bind(rowsSource(), rowSource);
    m_report.bind(kShop, shopSource);
    m_report.prepare();
    m_report.unbind(rowsSource());
    m_report.unbind(kShop);
    return m_report.prepared();
}

void StatementDocument::preview(QWidget *parent) const { frame::reportOutput().preview(m_report, parent); }

} // namespace accounts
