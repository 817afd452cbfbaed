/*
 * Builds the designs of the staff list and the wage payments. Both go through framedList, which
 * sets the printer and lays out a titled, framed list of columns placed by x and width over one
 * data source. The payment design also gets a summary band that sums its three amount fields under
 * their columns.
 */
#include "StaffListDesigns.h"

#include "report/BandPieces.h"

namespace staff {

namespace {

// The one value both lists pass to addPlainList, so their cells match.
constexpr double kCellPoints = 7;

void framedList(report::DesignBuilder &b, const QString &title, double width, const QString &source,
                const QList<report::Column> &columns)
{
    // Both lists name the printer "Varsayılan".
    b.printer(QStringLiteral("Varsayılan"));
    report::addPlainList(b, {title, width, source, columns, kCellPoints, true});
}

report::Column column(const QString &source, const char *title, const char *field, double x, double width)
{
    // Titles are read as UTF-8 because they hold Turkish letters such as İ and Ş. Field names are
    // plain ASCII and go through QLatin1String.
    return report::Column::field(QString::fromUtf8(title), source, QLatin1String(field), x, width);
}

} // namespace

const QString &StaffListDesigns::staffSource()
{
    // Built on the first call and kept, so the returned reference stays valid for the whole run.
    static const QString name = QStringLiteral("TfrxDBPERSONELLER");
    return name;
}

const QString &StaffListDesigns::paymentSource()
{
    static const QString name = QStringLiteral("TfrxDBPERSONELODEMELERI");
    return name;
}

report::Design StaffListDesigns::staffList()
{
    using report::Column;
    report::PageSetup page = report::PageSetup::a4Landscape(10);
    page.name = QStringLiteral("frxPersoneller");
    report::DesignBuilder b(page);
    const QString &s = staffSource();
    // The columns run back to back, each x being the previous x plus its width: 0+32=32, 32+14=46,
    // and so on up to 250+27=277, the list width passed here.
    framedList(b, QStringLiteral("PERSONEL LİSTESİ"), 277, s,
               {column(s, "PERSONEL ADI", "AdiSoyadi", 0, 32),
                column(s, "CİNSİYET", "cinsiyet", 32, 14),
                column(s, "DOĞUM\nTARİHİ", "DogumTarihi", 46, 16),
                column(s, "T.C NO", "TcNo", 62, 22),
                column(s, "SGK NO", "SGKno", 84, 31),
                column(s, "VERGİ NO", "VergiNo", 115, 23),
                column(s, "ÇALIŞMA SAATLERİ", "CalismaSaatleri", 138, 25),
                column(s, "ÖDEME ARALIĞI", "OdemeAraligi", 163, 20),
                column(s, "BAŞLAMA\nTARİHİ", "BaslamaTarihi", 183, 17),
                column(s, "TELEFON\nNUMARASI", "tel1", 200, 22),
                column(s, "E-MAIL", "mail", 222, 28),
                column(s, "ADRES", "adres", 250, 27)});
    return b.design();
}

report::Design StaffListDesigns::paymentList()
{
    using report::Column;
    report::PageSetup page = report::PageSetup::a4Portrait(10);
    page.name = QStringLiteral("frxPersonelOdemeleri");
    report::DesignBuilder b(page);
    const QString &s = paymentSource();
    auto amount = [&s](const char *title, const char *field, double x) {
        return Column::money(QString::fromUtf8(title), s, QLatin1String(field), x, 20);
    };
    // Here too the columns join up: the last amount starts at 170 and ends at 170+20=190, the list
    // width.
    framedList(b, QStringLiteral("PERSONEL ÖDEMELERİ"), 190, s,
               {column(s, "PERSONEL ADI", "PersonelAdi", 0, 32),
                column(s, "ÖDEME\nTARİHİ", "OdenenTarih", 32, 16),
                // wide enough for "BANKA TRANSFER(IBAN)", whose "TRANSFER(IBAN)" cannot wrap
                column(s, "ÖDEME\nTİPİ", "OdemeTuru", 48, 30),
                column(s, "ÖDENEN HESAP", "HesapNo", 78, 27),
                column(s, "AÇIKLAMA - NOT", "Not", 105, 25),
                amount("TOPLAM ÖDENEN", "ToplamTutar", 130),
                amount("KESİNTİ VERGİ", "Vergi", 150),
                amount("NET ÖDENEN", "NetOdenen", 170)});
    QList<Column> sums;
    // Starting at 130 and stepping by 20 puts each sum at 130, 150 and 170, under ToplamTutar,
    // Vergi and NetOdenen. Each is named "Toplam" plus its field, for example ToplamVergi.
    double x = 130;
    for (const char *field : {"ToplamTutar", "Vergi", "NetOdenen"}) {
        sums.append({.text = report::bracketed(report::sumOf(s, field)), .name = QStringLiteral("Toplam") + QLatin1String(field),
                     .x = x, .width = 20});
        x += 20;
    }
    report::BandBuilder totals = b.summary(7);
    // The summary band is 7 high. The "TOPLAM :" label is right-aligned and bold in size 8, and
    // the sums use the same bold size 8.
    report::addTotalsRow(totals, 1, 5, {101, 0, 29, 0, QStringLiteral("TOPLAM :"), {.size = 8, .bold = true, .align = report::HAlign::Right}},
                         sums, {.size = 8, .bold = true});
    return b.design();
}

} // namespace staff
