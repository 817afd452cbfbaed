/*
 * Builds three report designs in code, shaped like a shop's receipt, shelf label and stock list,
 * and memory data sources to fill them. Each design is made through a DesignBuilder: bands are
 * added and items placed on them in millimetres, then design() returns the finished result. Items
 * pull data through "[source."column"]" texts naming one of the source names below, so the data
 * sources a test binds must use those names and columns. The row generators give known amounts and
 * group runs that tests can count and sum against.
 */
#include "SampleDesigns.h"

#include "report/DesignBuilder.h"

#include "core/TurkishText.h"

#include <QPainter>

using namespace report;

namespace samples {

namespace {

// Source names that the designs' field texts refer to; a report must bind data under exactly these
// names.
const QString Lines = QStringLiteral("frxDBDatasetGeciciSatilanUrunler");
const QString Payment = QStringLiteral("frxDBDatasetgecicisatishareketleri");
const QString Shop = QStringLiteral("frxDBDatasetAyarlar");
const QString Products = QStringLiteral("frxDBDatasetURUNLER");

// Parses a Turkish-formatted amount such as "1.000,25", where the dot groups thousands and the
// comma marks decimals, and dereferences the result, so the text must be a well-formed amount.
Money amount(const char *text) { return *trtext::parseAmount(QString::fromUtf8(text)); }
QVariant money(Money m) { return QVariant::fromValue(m); }

// The badge of the label: a small red plate reading YERLİ ÜRETİM.
QImage badge()
{
    // The plate is 123 × 58 pixels; the rounded rectangle leaves a 2-pixel white edge on each
    // side.
    QImage image(123, 58, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(200, 16, 46));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(2, 2, 119, 54), 10, 10);
    p.setPen(Qt::white);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(17);
    f.setBold(true);
    p.setFont(f);
    // The newline splits the caption over two centred lines inside the plate.
    p.drawText(QRectF(2, 2, 119, 54), Qt::AlignCenter, QStringLiteral("YERLİ\nÜRETİM"));
    return image;
}

} // namespace

Design receipt()
{
    DesignBuilder b(PageSetup::roll(80, {1.5, 5, 5, 5}));
    // The printable width that the columns fill: 35 + 3 + 35.5 across the title, and 31 + 12 + 15
    // + 15.5 across the header, both add up to 73.5.
    const double w = 73.5;
    auto page = b.page();
    page.field(0, 0, w, 7, Shop, "magazaAdi").centre().bold().size(12).name("magazaAdi");
    page.field(0, 7, w, 5, Shop, "kisiAdi").centre();

    auto title = b.title(28);
    title.text(0, 13, 35, 5, "Tarih : [Date]");
    title.text(38, 13, 35.5, 5, "Saat : [Time]").right();
    // Fiş No is filled from the SatisNo column of the sale lines, read from the current row when
    // the title is printed.
    title.text(0, 19, w, 5, QStringLiteral("Fiş No : [%1.\"SatisNo\"]").arg(Lines)).name("fisNo");

    auto header = b.pageHeader(6);
    header.text(0, 0, 31, 5, "Ürün Adı").bold().size(9);
    header.text(31, 0, 12, 5, "Miktar").bold().size(9).centre();
    header.text(43, 0, 15, 5, "Fiyat").bold().size(9).right();
    header.text(58, 0, 15.5, 5, "Tutar").bold().size(9).right();
    header.line(0, 5.5, w, 5.5);

    // Repeated once for each row of Lines. Its height is the shared constant, so tests can work
    // out where rows fall.
    auto row = b.data(Lines, ReceiptLineHeight);
    row.field(0, 0, 31, ReceiptLineHeight, Lines, "UrunAdi").grow().size(9).name("UrunAdi");
    row.field(31, 0, 12, ReceiptLineHeight, Lines, "BirimAdedi").size(9).centre();
    row.field(43, 0, 15, ReceiptLineHeight, Lines, "BirimSatisFiyati").money().size(9).right();
    row.field(58, 0, 15.5, ReceiptLineHeight, Lines, "UrunSatisTutari").money().size(9).right().name("tutar");

    auto total = b.summary(36);
    total.line(0, 1, w, 1);
    // Sums UrunSatisTutari over all lines. With three generated lines that is 1,5 × 1.000,25 × (1
    // + 2 + 3) = 9.002,25.
    total.text(0, 2, w, 6, QStringLiteral("Toplam : [SUM(<%1.\"UrunSatisTutari\">)] TL").arg(Lines))
        .money().bold().size(11).right().name("toplam");
    const char *captions[] = {"Kasiyer :", "Ödeme :", "İndirim :", "AlınanPara :", "ParaÜstü :"};
    const char *fields[] = {"KullaniciTuru", "HareketTipi", "indirim", "alinanPara", "paraUstu"};
    // Five caption and value rows, 5 mm apart, starting at 9 mm; the last one ends at 34 mm, just
    // above the closing line at 35 mm in the 36 mm band.
    for (int i = 0; i < 5; ++i) {
        total.text(0, 9 + i * 5, 30, 5, QString::fromUtf8(captions[i]));
        auto value = total.field(30, 9 + i * 5, 43.5, 5, Payment, fields[i]).right();
        // Only indirim, alinanPara and paraUstu are amounts; the cashier and payment type are
        // plain text.
        if (i >= 2)
            value.money();
    }
    total.line(0, 35, w, 35);

    auto footer = b.pageFooter(26);
    // grow() lets a long address take more height than the 5 mm it is drawn with.
    footer.field(0, 0, w, 5, Shop, "magazaAdresi").centre().grow();
    footer.field(0, 5, w, 5, Shop, "InternetAdresi").centre();
    footer.field(0, 10, w, 5, Shop, "notlar").centre();
    footer.line(0, 16, w, 16);
    footer.text(0, 17, w, 4, "DORNIKA Satış Noktası").centre().size(7).name("marka");
    footer.text(0, 21, w, 4, "Bizi tercih ettiğiniz için teşekkürler").centre().size(7);
    return b.design();
}

Design label()
{
    // A 78 × 33 mm label with no bands other than the page, so every item prints once over the
    // product row.
    DesignBuilder b(PageSetup::custom(78, 33, {2.5, 3.3, 3.3, 2.7}));
    auto page = b.page();
    page.field(2, 0, 68, 8, Products, "UrunAdi").bold().pixels(13).name("UrunAdi");
    page.field(31, 8, 39, 14, Products, "BirimSatisFiyati").money().bold().pixels(36).centre()
        .valign(VAlign::Centre).name("fiyat");
    // The barcode encodes the product's SeriNumarasi, which is read when the label is printed.
    page.barcode(6, 9, 20.9, 14.9, QStringLiteral("[%1.\"SeriNumarasi\"]").arg(Products)).size(9).name("barkod");
    // The 123 × 58 pixel badge is placed in a 27 × 8 mm box.
    page.picture(53, 19, 27, 8, badge()).name("rozet");
    return b.design();
}

Design productList()
{
    DesignBuilder b(PageSetup::a4Portrait(10));
    // A4 is 210 mm wide; 10 mm margins on each side leave 190 mm.
    const double w = 190;
    const QString p = Products;
    // Makes a bare reference such as <frxDBDatasetURUNLER."UrunAdi"> that the cell texts wrap in
    // brackets, either alone or inside products and sums.
    auto f = [&p](const char *field) { return QStringLiteral("<%1.\"%2\">").arg(p, QLatin1String(field)); };

    auto title = b.title(18);
    title.field(0, 0, w, 9, Shop, "magazaAdi").centre().bold().size(14).colour(Qt::white).fill(Qt::gray)
        .valign(VAlign::Centre);
    title.text(1, 0.5, 40, 4, "[Date]").colour(Qt::white).size(8);
    title.text(1, 4.5, 40, 4, "[Time]").colour(Qt::white).size(8);
    title.text(0, 10, w, 7, "STOK/ÜRÜN LİSTESİ").centre().bold().size(12).fill(QColor(225, 225, 225))
        .valign(VAlign::Centre);

    // A new group starts whenever GrupAdi changes from one row to the next.
    auto group = b.groupHeader(QStringLiteral("[%1.\"GrupAdi\"]").arg(p), 13);
    group.text(0, 1, w, 6, QStringLiteral("Grup Adı : [%1.\"GrupAdi\"]").arg(p)).bold().name("grupBasi");
    const char *headings[] = {"S.N", "Barkod", "Stok Adı", "Son Kull. Tar.", "Miktar", "Alış Fiyatı",
                              "Alış Tutarı", "Satış Fiyatı", "Satış Tutarı"};
    // Column edges: column i runs from xs[i] to xs[i+1], so there are ten edges for nine columns.
    // S.N is 10 mm wide and Stok Adı 55 mm.
    const double xs[] = {0, 10, 40, 95, 115, 130, 145, 160, 175, 190};
    for (int i = 0; i < 9; ++i)
        group.text(xs[i], 7, xs[i + 1] - xs[i], 6, QString::fromUtf8(headings[i])).bold().size(7)
            .fill(QColor(225, 225, 225)).frame();

    auto row = b.data(p, ListRowHeight);
    // Alış Tutarı and Satış Tutarı are computed in each row as quantity times price; they are not
    // stored columns.
    const QString cells[] = {
        "[Line#]", "[" + f("SeriNumarasi") + "]", "[" + f("UrunAdi") + "]", "[" + f("SonKullanmaTarihi") + "]",
        "[" + f("StoktakiBirimMiktari2") + "]", "[" + f("BirimAlisFiyati") + "]",
        "[" + f("StoktakiBirimMiktari2") + " * " + f("BirimAlisFiyati") + "]", "[" + f("BirimSatisFiyati") + "]",
        "[" + f("StoktakiBirimMiktari2") + " * " + f("BirimSatisFiyati") + "]"};
    for (int i = 0; i < 9; ++i) {
        auto cell = row.text(xs[i], 0, xs[i + 1] - xs[i], ListRowHeight, cells[i]).size(8).frame()
                        .valign(VAlign::Centre).name(QStringLiteral("hucre%1").arg(i));
        // The expiry column shows dates in this format and prints nothing for rows that have no
        // date.
        if (i == 3)
            cell.format("mm.dd.yyyy").blankWhenZero();
        // Columns 5 to 8 are prices and totals, printed as money and aligned right.
        if (i >= 5)
            cell.money().right();
    }

    // Each group's footer sums quantity × sale price over that group's rows only.
    b.groupFooter(6).text(100, 0, 90, 6,
                          "Grup Satış Tutarı : [SUM(" + f("StoktakiBirimMiktari2") + " * " + f("BirimSatisFiyati") + ")]")
        .money().right().bold().size(8).name("grupToplam");

    auto summary = b.summary(24);
    summary.text(0, 1, 130, 6, "GENEL TOPLAM :").right().bold().colour(Qt::red);
    summary.text(130, 1, 15, 6, "[SUM(" + f("BirimAlisFiyati") + ")]").money().right().bold().size(8).colour(Qt::red);
    summary.text(145, 1, 45, 6, "[SUM(" + f("StoktakiBirimMiktari2") + " * " + f("BirimSatisFiyati") + ")]")
        .money().right().bold().size(8).colour(Qt::red).name("genelToplam");
    summary.text(100, 8, 90, 5, "OLMASI GEREKEN").bold().centre().frame(FrameLeft | FrameTop | FrameRight);
    // Profit is the sale total minus the purchase total, both worked out over every row.
    summary.text(100, 13, 90, 5,
                 " TOPLAM KÂR : [SUM(" + f("StoktakiBirimMiktari2") + " * " + f("BirimSatisFiyati") + ") - SUM("
                     + f("StoktakiBirimMiktari2") + " * " + f("BirimAlisFiyati") + ")]")
        .money().bold().colour(Qt::red).frame(FrameLeft | FrameRight).name("kar");
    summary.text(100, 18, 90, 5, " TOPLAM ÜRÜN SAYISI : [Line#]").bold().colour(Qt::red)
        .frame(FrameLeft | FrameRight | FrameBottom).name("urunSayisi");

    auto footer = b.pageFooter(8);
    footer.line(0, 1, w, 1);
    footer.text(0, 2, 60, 5, "[Line#] ürün").size(8).name("sayfaSonu");
    footer.text(150, 2, 40, 5, "Sayfa [Page#]").right().name("sayfa");
    return b.design();
}

std::unique_ptr<ReceiptData> receiptData(int lineCount)
{
    auto data = std::make_unique<ReceiptData>();
    for (int i = 1; i <= lineCount; ++i) {
        // Line i costs i × 1.000,25. For i = 2 the price is 2.000,50 and the line total at 1,5
        // units is 3.000,75.
        const Money price = amount("1.000,25").times(Money::fromInt(i));
        const Money quantity = amount("1,5");
        // Values are in the same order as the columns of ReceiptData::lines; 42 fills SatisNo on
        // every line.
        data->lines.addRow({42, QStringLiteral("Ürün %1").arg(i), money(quantity), money(price),
                            money(price.times(quantity))});
    }
    data->payment.addRow({QStringLiteral("Kullanıcı 1"), QStringLiteral("Nakit"), money(amount("5")),
                          money(amount("20.000")), money(amount("12,5"))});
    data->shop = shopRow();
    return data;
}

MemoryDataSource shopRow()
{
    MemoryDataSource shop({"magazaAdi", "kisiAdi", "magazaAdresi", "InternetAdresi", "notlar"});
    shop.addRow({QStringLiteral("ÇİÇEK MARKET"), QStringLiteral("Ayşe Öztürk"),
                 QStringLiteral("Gül Sokak No: 5, Şişli / İstanbul"), QStringLiteral("www.cicekmarket.com.tr"),
                 QStringLiteral("İade için fişinizi saklayınız.")});
    return shop;
}

MemoryDataSource productRow(const QString &barcode, const QString &name, const char *price)
{
    MemoryDataSource product({"UrunNo", "SeriNumarasi", "UrunAdi", "BirimSatisFiyati"});
    product.addRow({7, barcode, name, money(amount(price))});
    return product;
}

// Rows 0–39 are GENEL, 40–74 İÇECEK, 75–89 GENEL again, and 90 onwards MEYVE-SEBZE. GENEL
// therefore comes back after another group instead of being sorted together.
QString groupOfRow(int row)
{
    if (row < 40)
        return QStringLiteral("GENEL");
    if (row < 75)
        return QStringLiteral("İÇECEK");
    if (row < 90)
        return QStringLiteral("GENEL");
    return QStringLiteral("MEYVE-SEBZE");
}

MemoryDataSource products(int rowCount)
{
    MemoryDataSource rows({"UrunNo", "SeriNumarasi", "UrunAdi", "GrupAdi", "SonKullanmaTarihi",
                           "StoktakiBirimMiktari", "StoktakiBirimMiktari2", "BirimAlisFiyati", "BirimSatisFiyati"});
    for (int i = 0; i < rowCount; ++i) {
        // Every third row, starting with row 0, has no expiry date. Row 1, for example, expires on
        // 2 February 2025.
        const QVariant expiry = i % 3 == 0 ? QVariant() : QVariant(QDateTime(QDate(2025, 1 + i % 12, 1 + i % 28), QTime()));
        // The barcode is 869 followed by the row index padded to ten digits, so row 5 gives
        // 8690000000005. StoktakiBirimMiktari2 cycles through 1 to 5 and is never zero.
        rows.addRow({i + 1, QStringLiteral("869%1").arg(i, 10, 10, QLatin1Char('0')),
                     QStringLiteral("Ürün adı %1").arg(i + 1), groupOfRow(i), expiry,
                     money(Money::fromInt(i % 7)), money(Money::fromInt(i % 5 + 1)),
                     money(Money::fromParts(i + 1, 2500)), money(Money::fromParts(2 * i + 3, 5000))});
    }
    return rows;
}

} // namespace samples
