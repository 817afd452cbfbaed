/*
 * Builds the report design that lists customers with their current debt. One DesignBuilder hands
 * out a BandBuilder per band: a title with the shop name and print date, a page header of column
 * headings, one data row per customer record, a summary with the debt total, and a footer with the
 * page number. b.design() returns the result.
 */
#include "PaymentsDueReport.h"

#include "report/DesignBuilder.h"

namespace shell {

report::Design paymentsDueDesign()
{
    using namespace report;
    const QString shop = QStringLiteral("frxDBDatasetAyarlar");
    const QString customers = QStringLiteral("frxDBDatasetMusteriler");
    const double w = 190;

    PageSetup page = PageSetup::a4Portrait(10);
    page.name = QStringLiteral("odemesigelenMusteri");
    DesignBuilder b(page);
    b.printer(QStringLiteral("Default"));

    BandBuilder title = b.title(20);
    title.field(0, 0, w, 9, shop, QStringLiteral("magazaAdi")).centre().bold().size(14).valign(VAlign::Centre)
        .name(QStringLiteral("magazaAdi"));
    title.text(0, 9, 60, 4, QStringLiteral("[Date] [Time]")).size(8).name(QStringLiteral("tarih"));
    title.text(0, 13, w, 7, QStringLiteral("CARİ/MÜŞTERİ LİSTESİ")).centre().bold().size(12)
        .fill(QColor(225, 225, 225)).valign(VAlign::Centre);

    const char *headings[] = {"No", "Cari / Müşteri Adı", "Telefon Numarası", "Grubu", "Tipi", "Güncel Borç"};
    const char *fields[] = {"MusteriNo", "AdiSoyadi", "TelefonNumarasi", "MusteriGrubAdi", "MusteriTipi", "ToplamBorc"};
    // Seven edges bound six columns, and column i spans xs[i] to xs[i+1]: the name column is 70 −
    // 15 = 55 wide and the debt column is 190 − 160 = 30.
    const double xs[] = {0, 15, 70, 105, 135, 160, 190};
    BandBuilder header = b.pageHeader(7);
    BandBuilder row = b.data(customers, 6);
    // headings, fields and xs are read by the same index, so adding or removing a column means
    // changing all three arrays and this bound of 6 together.
    for (int i = 0; i < 6; ++i) {
        const double x = xs[i];
        const double cw = xs[i + 1] - xs[i];
        header.text(x, 0, cw, 7, QString::fromUtf8(headings[i])).bold().size(8).fill(QColor(225, 225, 225))
            .valign(VAlign::Centre).frame();
        auto cell = row.field(x, 0, cw, 6, customers, QString::fromLatin1(fields[i])).size(8).valign(VAlign::Centre)
                        .frame().name(QString::fromLatin1(fields[i]));
        if (i == 5)
            cell.money().right();
    }

    BandBuilder footer = b.summary(8);
    footer.text(0, 1, 150, 6, QStringLiteral("TOPLAM CARİ/MÜŞTERİ GÜNCEL BORÇ")).right().bold();
    footer.text(150, 1, 4, 6, QStringLiteral(":")).bold().centre();
    // 154 + 36 = 190, so the total ends at the band's right edge, under the debt column, and is
    // formatted as money like that column.
    footer.text(154, 1, 36, 6, QStringLiteral("[%1]").arg(report::sumOf(customers, "ToplamBorc"))).money().right().bold()
        .name(QStringLiteral("toplamBorc"));

    BandBuilder pageFooter = b.pageFooter(8);
    pageFooter.line(0, 1, w, 1);
    pageFooter.text(150, 2, 40, 5, QStringLiteral("[Page#]")).right().size(8).name(QStringLiteral("sayfa"));
    return b.design();
}

} // namespace shell
