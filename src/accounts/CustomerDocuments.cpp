#include "CustomerDocuments.h"

#include "core/TurkishText.h"
#include "db/DataSet.h"
#include "frame/MainWindowServices.h"
#include "platform/SheetExport.h"
#include "report/DataSetSource.h"
#include "report/DesignBuilder.h"
#include "report/ReportOutput.h"

namespace accounts {

namespace {

const QString kShop = QStringLiteral("frxDBDatasetAyarlar");
const QString kCustomers = QStringLiteral("frxDBDatasetMusteriler");
const QString kFinance = QStringLiteral("frxDBDatasetFinans");
const QString kReturns = QStringLiteral("frxDBDatasetiade");
const QString kSold = QStringLiteral("frxDBSatilanUrunler");

constexpr double kWidth = 190; // A4 less 10 mm margins
const QColor kGrey(192, 192, 192);

// shop name centred on grey, date and time at the left, the title centred
// and, for one customer's documents, "Müşteri Adı :" and the name
void titleBand(report::DesignBuilder &b, const QString &title, bool withCustomer)
{
    report::BandBuilder band = b.title(withCustomer ? 30 : 24);
    band.field(0, 0, kWidth, 8, kShop, QStringLiteral("magazaAdi")).name(QStringLiteral("magazaAdi")).size(14).bold().centre().fill(kGrey);
    band.text(0, 9, 60, 5, QStringLiteral("[Date]")).size(9);
    band.text(0, 14, 60, 5, QStringLiteral("[Time]")).size(9);
    band.text(0, 10, kWidth, 8, title).name(QStringLiteral("Baslik")).size(13).bold().centre();
    if (withCustomer)
        band.text(0, 22, kWidth, 6, QStringLiteral("Müşteri Adı :") + report::fieldText(kCustomers, "AdiSoyadi"))
            .name(QStringLiteral("MusteriAdi"))
            .size(10)
            .bold();
}

struct Column {
    const char *title;
    const char *field;
    double width;
    enum Kind { Text, Amount, Date, Line } kind;
};

void titles(report::BandBuilder &band, double top, const QList<Column> &columns)
{
    double x = 0;
    for (const Column &c : columns) {
        band.text(x, top, c.width, 6, QString::fromUtf8(c.title)).size(9).bold().frame().fill(kGrey);
        x += c.width;
    }
}

void rowBand(report::DesignBuilder &b, const QString &source, const QList<Column> &columns)
{
    report::BandBuilder row = b.data(source, 5);
    double x = 0;
    for (const Column &c : columns) {
        auto item = c.kind == Column::Line ? row.text(x, 0, c.width, 5, QStringLiteral("[Line]"))
                                           : row.field(x, 0, c.width, 5, source, QLatin1String(c.field));
        item.size(9).frame(report::FrameLeft | report::FrameRight | report::FrameBottom).name(QLatin1String(c.field));
        if (c.kind == Column::Amount)
            item.money().right();
        else if (c.kind == Column::Date)
            item.format(QStringLiteral("dd.mm.yyyy")).blankWhenZero();
        x += c.width;
    }
}

// the caption, then ":" and the amount at the right
void totalLine(report::BandBuilder &band, double top, const QString &caption, const QString &value, const char *name)
{
    band.text(60, top, 90, 6, caption).size(10).bold().right();
    band.text(150, top, 4, 6, QStringLiteral(":")).size(10).bold();
    band.text(154, top, kWidth - 154, 6, value).name(QLatin1String(name)).size(10).bold().money().right();
}

report::Design oneCustomerLines(const QString &title, const QString &source, const QString &groupTitle,
                                const char *groupField, const char *dateField, const QList<Column> &columns,
                                const char *amountField, bool groupCaption)
{
    report::DesignBuilder b(report::PageSetup::a4Portrait(10));
    titleBand(b, title, true);
    report::BandBuilder header =
        b.groupHeader(report::fieldText(source, groupField), 14);
    header.text(0, 1, 90, 6, groupTitle + report::fieldText(source, groupField)).name(QStringLiteral("GrupBaslik")).size(10).bold();
    header.text(90, 1, kWidth - 90, 6, QStringLiteral("TARİH : ") + report::fieldText(source, dateField)).size(10).bold();
    titles(header, 8, columns);
    rowBand(b, source, columns);
    report::BandBuilder footer = b.groupFooter(8);
    footer.text(100, 1, kWidth - 100, 6,
                (groupCaption ? QStringLiteral("FİŞ TUTAR : ") : QString()) + QStringLiteral("[%1]").arg(report::sumOf(source, amountField)))
        .name(QStringLiteral("GrupToplam"))
        .size(10)
        .bold()
        .money()
        .right();
    report::BandBuilder summary = b.summary(10);
    totalLine(summary, 2, QStringLiteral("GENEL FİŞ TOPLAM  "), QStringLiteral("[%1]").arg(report::sumOf(source, amountField)),
              "GenelToplam");
    b.pageFooter(6).text(0, 0, kWidth, 5, QStringLiteral("[Page#]")).size(9).right();
    return b.design();
}

} // namespace

report::Design CustomerDocuments::customerListDesign()
{
    report::DesignBuilder b(report::PageSetup::a4Portrait(10));
    titleBand(b, QStringLiteral("CARİ/MÜŞTERİ LİSTESİ"), false);
    const QList<Column> columns = {
        {"S.N", "Line", 12, Column::Line},
        {"Cari No", "MusteriNo", 16, Column::Text},
        {"Cari / Müşteri Adı", "AdiSoyadi", 50, Column::Text},
        {"Ödeme Tarihi", "OdemeTarihi", 22, Column::Date},
        {"Telefon Numarası", "TelefonNumarasi", 30, Column::Text},
        {"Tipi", "MusteriTipi", 25, Column::Text},
        {"Güncel Borç", "ToplamBorc", 35, Column::Amount},
    };
    report::BandBuilder header = b.groupHeader(report::fieldText(kCustomers, "MusteriGrubAdi"), 15);
    header.text(0, 1, kWidth, 6, QStringLiteral("GRUP ADI : ") + report::fieldText(kCustomers, "MusteriGrubAdi"))
        .name(QStringLiteral("GrupAdi"))
        .size(10)
        .bold();
    titles(header, 8, columns);
    rowBand(b, kCustomers, columns);
    report::BandBuilder groupFooter = b.groupFooter(8);
    totalLine(groupFooter, 1, QStringLiteral("GRUP TOPLAM CARİ/MÜŞTERİ GÜNCEL BORÇ"),
              QStringLiteral("[%1]").arg(report::sumOf(kCustomers, "ToplamBorc")), "GrupToplam");
    report::BandBuilder summary = b.summary(16);
    totalLine(summary, 2, QStringLiteral("GENEL TOPLAM CARİ/MÜŞTERİ GÜNCEL BORÇ"),
              QStringLiteral("[%1]").arg(report::sumOf(kCustomers, "ToplamBorc")), "GenelToplam");
    summary.text(60, 9, 90, 6, QStringLiteral("TOPLAM CARİ/MÜŞTERİ SAYISI")).size(10).bold().right();
    summary.text(150, 9, 4, 6, QStringLiteral(":")).size(10).bold();
    summary.text(154, 9, kWidth - 154, 6, QStringLiteral("[Line#]")).name(QStringLiteral("Sayi")).size(10).bold().right();
    b.pageFooter(6).text(0, 0, kWidth, 5, QStringLiteral("[Page#]")).size(9).right();
    return b.design();
}

report::Design CustomerDocuments::financeDesign()
{
    report::DesignBuilder b(report::PageSetup::a4Portrait(10));
    titleBand(b, QStringLiteral("CARİ/MÜŞTERİ TAHSİLAT-ÖDEME RAPORU"), true);
    const double x[] = {0, 24, 50, 110, 136, 162, kWidth};
    report::BandBuilder header = b.pageHeader(16);
    const QString heads[] = {QStringLiteral("Tarih"),
                             QStringLiteral("İşlem Tipi"),
                             QStringLiteral("Açıklama"),
                             QStringLiteral("Tahsilat\n(Alınan Borç) \nTutar"),
                             QStringLiteral("Ödeme \n(Verilen Alacak)\nTutar"),
                             QStringLiteral("Güncel Bakiye")};
    for (int i = 0; i < 6; ++i)
        header.text(x[i], 0, x[i + 1] - x[i], 15, heads[i]).size(8).bold().centre().wrap().frame().fill(kGrey);
    report::BandBuilder row = b.data(kFinance, 5);
    const char *fields[] = {"Tarih", "islemTipi", "Aciklama", "TahsilatMiktari", "OdemeMiktari", "bakiye"};
    for (int i = 0; i < 6; ++i) {
        auto item = row.field(x[i], 0, x[i + 1] - x[i], 5, kFinance, QLatin1String(fields[i]));
        item.name(QLatin1String(fields[i])).size(8).frame(report::FrameLeft | report::FrameRight | report::FrameBottom);
        if (i == 0)
            item.format(QStringLiteral("dd.mm.yyyy"));
        if (i >= 3)
            item.money().right();
    }
    report::BandBuilder summary = b.summary(8);
    summary.text(x[2], 1, x[3] - x[2], 6, QStringLiteral("TOPLAM :")).size(9).bold().right();
    summary.text(x[3], 1, x[4] - x[3], 6, QStringLiteral("[%1]").arg(report::sumOf(kFinance, "TahsilatMiktari")))
        .name(QStringLiteral("TahsilatToplam"))
        .size(9)
        .bold()
        .money()
        .right();
    summary.text(x[4], 1, x[5] - x[4], 6, QStringLiteral("[%1]").arg(report::sumOf(kFinance, "OdemeMiktari")))
        .name(QStringLiteral("OdemeToplam"))
        .size(9)
        .bold()
        .money()
        .right();
    summary.text(x[5], 1, x[6] - x[5], 6,
                 QStringLiteral("[%1 - %2]").arg(report::sumOf(kFinance, "OdemeMiktari"), report::sumOf(kFinance, "TahsilatMiktari")))
        .name(QStringLiteral("GuncelBakiye"))
        .size(9)
        .bold()
        .colour(Qt::red)
        .money()
        .right();
    b.pageFooter(6).text(0, 0, kWidth, 5, QStringLiteral("[Page]")).size(9).right();
    return b.design();
}

report::Design CustomerDocuments::returnsDesign()
{
    return oneCustomerLines(QStringLiteral("CARİ/MÜŞTERİ İADE RAPORU"), kReturns, QStringLiteral("İADE NO : "), "No",
                            "DetayliTarih",
                            {{"ÜRÜN ADI", "UrunAdi", 70, Column::Text},
                             {"GRUP", "KategoriAdi", 40, Column::Text},
                             {"MİKTAR", "AlisAdedi", 20, Column::Text},
                             {"BİRİM FİYAT", "fiyat", 30, Column::Amount},
                             {"TUTAR", "Tutar", 30, Column::Amount}},
                            "Tutar", false);
}

report::Design CustomerDocuments::salesDesign()
{
    report::Design design = oneCustomerLines(QStringLiteral("CARİ/MÜŞTERİ SATIŞ RAPORU"), kSold, QStringLiteral("FİŞ NO : "),
                                             "SatisNo", "SatisTarihi",
                                             {{"ÜRÜN ADI", "UrunAdi", 70, Column::Text},
                                              {"GRUP", "GrupAdi", 40, Column::Text},
                                              {"MİKTAR", "BirimAdedi", 20, Column::Text},
                                              {"BİRİM FİYAT", "BirimSatisFiyati", 30, Column::Text},
                                              {"TUTAR", "UrunSatisTutari", 30, Column::Text}},
                                             "UrunSatisTutari", true);
    // price and amount stand unformatted on the lines, as the sales screen stored them
    for (report::Item &item : design.data->band.items)
        if (item.name == QLatin1String("BirimSatisFiyati") || item.name == QLatin1String("UrunSatisTutari"))
            item.align = report::HAlign::Right;
    return design;
}

CustomerDocuments::CustomerDocuments(db::Connection &connection) : m_connection(connection) {}

void CustomerDocuments::prepare(report::Design design, db::DataSet &rows, const QString &source,
                                   db::DataSet *customer)
{
    rows.open();
    db::DataSet shop(m_connection, QStringLiteral("ayarlar"));
    shop.open();
    report::DataSetSource rowSource(rows), shopSource(shop);
    m_report = report::Report(std::move(design));
    m_report.bind(source, rowSource);
    m_report.bind(kShop, shopSource);
    std::optional<report::DataSetSource> customerSource;
    if (customer) {
        customer->open();
        customerSource.emplace(*customer);
        m_report.bind(kCustomers, *customerSource);
    }
    m_report.prepare();
    m_report.unbind(source);
    m_report.unbind(kShop);
    if (customer)
        m_report.unbind(kCustomers);
}

QString CustomerDocuments::prepareCustomerList(const db::Filter &filter, const db::Search &search)
{
    db::DataSet rows(m_connection, QStringLiteral("Musteriler"));
    rows.setFilter(filter);
    rows.setSearch(search);
    rows.setOrder({{QStringLiteral("MusteriGrubAdi")}, {QStringLiteral("AdiSoyadi")}});
    if (rows.isEmpty())
        return QStringLiteral("Lütfen Önce Müşteri Ekleyiniz.");
    prepare(customerListDesign(), rows, kCustomers, nullptr);
    return QString();
}

QString CustomerDocuments::prepareFinance(int musteriNo)
{
    db::DataSet customer(m_connection, QStringLiteral("Musteriler"));
    customer.setFilter(db::eq(QStringLiteral("MusteriNo"), musteriNo));
    db::DataSet rows(m_connection, QStringLiteral("Finans"));
    rows.setFilter(db::eq(QStringLiteral("MusteriNo"), musteriNo));
    if (rows.isEmpty())
        return QStringLiteral("Ödeme/Tahsilat ") + customer.text(QStringLiteral("AdiSoyadi"))
               + QStringLiteral(" için veri bulunmamaktadır. ");
    prepare(financeDesign(), rows, kFinance, &customer);
    return QString();
}

QString CustomerDocuments::prepareReturns(int musteriNo)
{
    db::DataSet customer(m_connection, QStringLiteral("Musteriler"));
    customer.setFilter(db::eq(QStringLiteral("MusteriNo"), musteriNo));
    db::DataSet rows(m_connection, QStringLiteral("Uruniade"));
    rows.setFilter(db::eq(QStringLiteral("MusteriNo"), QString::number(musteriNo)));
    rows.setOrder(QStringLiteral("No"));
    if (rows.isEmpty())
        return QStringLiteral("İade alınan Ürün bulunmamaktadır.");
    prepare(returnsDesign(), rows, kReturns, &customer);
    return QString();
}

QString CustomerDocuments::prepareSales(int musteriNo)
{
    db::DataSet customer(m_connection, QStringLiteral("Musteriler"));
    customer.setFilter(db::eq(QStringLiteral("MusteriNo"), musteriNo));
    db::DataSet rows(m_connection, QStringLiteral("SatilanUrunler"));
    rows.setFilter(db::eq(QStringLiteral("MusteriNo"), musteriNo));
    rows.setOrder({{QStringLiteral("SatisNo")}, {QStringLiteral("UrunSatisNo")}});
    if (rows.isEmpty())
        return QStringLiteral("Satışı Gerçekleşen Ürün bulunmamaktadır.");
    prepare(salesDesign(), rows, kSold, &customer);
    return QString();
}

void CustomerDocuments::preview(QWidget *parent) const { frame::reportOutput().preview(m_report, parent); }

void CustomerDocuments::exportList(db::DataSet &list, platform::SheetExport &sheet)
{
    sheet.text(1, 1, QStringLiteral("DORNIKA"));
    const char *heads[] = {"Müşteri No", "Müşteri Adı", "Telefon No", "Adres", "Müşteri Tipi", "Müşteri Grubu",
                           "Toplam Borç"};
    for (int c = 0; c < 7; ++c)
        sheet.text(2, c + 1, QString::fromUtf8(heads[c]));
    const db::TableSchema &schema = list.schema();
    const auto at = [&](int row, const char *column) { return list.rowValue(row, schema.indexOf(QLatin1String(column))); };
    const int n = list.recordCount();
    Money total;
    for (int i = 0; i < n; ++i) {
        const int row = i + 3;
        sheet.number(row, 1, qint64(at(i, "MusteriNo").toLongLong()));
        sheet.text(row, 2, at(i, "AdiSoyadi").toString());
        sheet.text(row, 3, at(i, "TelefonNumarasi").toString());
        sheet.text(row, 4, at(i, "FaturaAdresi").toString());
        sheet.text(row, 5, at(i, "MusteriTipi").toString());
        sheet.text(row, 6, at(i, "MusteriGrubAdi").toString());
        const Money balance = at(i, "ToplamBorc").value<Money>();
        sheet.number(row, 7, balance);
        total += balance;
    }
    sheet.text(n + 3, 6, QStringLiteral("TOPLAM :"));
    sheet.amount(n + 3, 7, total);
}

} // namespace accounts
