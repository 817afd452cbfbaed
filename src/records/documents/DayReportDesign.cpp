/*
 * Builds the built-in day report design in code: one page band with the person, date and time, the
 * title and the shop name, then fifteen caption and value rows between rules. The three source
 * functions return the same static strings on every call, so the design's field texts and the
 * document registration use identical source names.
 */
#include "DayReportDesign.h"

#include "report/BandPieces.h"

namespace records {

const QString &DayReportDesign::shopSource()
{
    static const QString name = QStringLiteral("frxDBDatasetAyarlar");
    return name;
}

const QString &DayReportDesign::firstSource()
{
    static const QString name = QStringLiteral("frxDBDatasetGunOzeti");
    return name;
}

const QString &DayReportDesign::secondSource()
{
    static const QString name = QStringLiteral("frxDBDatasetGunOzeti2");
    return name;
}

report::Design DayReportDesign::builtIn()
{
    using namespace report;
    // the person, date and time stand in the top 7.5 mm, the closing rules
    // in the bottom 7.5 mm: inside the printable area, as a design must be
    PageSetup page = PageSetup::custom(72, 125, Margins{10, 2.5, 10, 12.5});
    // registerDocuments registers the document under this same page name.
    page.name = QStringLiteral("frxReportgunozeti");
    DesignBuilder b(page);
    b.printer(QStringLiteral("Default"));
    const double w = page.printableWidth();
    const Look small{.size = 8};
    const Look right{.size = 8, .align = HAlign::Right};
    BandBuilder p = b.page();
    addTexts(p, {{0, 0, 35, 5, fieldText(shopSource(), "kisiAdi"), small},
                 {35, 0, w - 35, 5, QStringLiteral("[Date]"), right},
                 {35, 5, w - 35, 5, QStringLiteral("[Time]"), right},
                 {0, 9.5, w, 6, QStringLiteral("GÜN ÖZETİ"), {.size = 12, .bold = true, .align = HAlign::Centre}},
                 {0, 15.5, w, 10, fieldText(shopSource(), "magazaAdi"), {.size = 12, .align = HAlign::Centre}}});
    p.line(0, 25.5, w, 25.5);
    const std::pair<const char *, const char *> rows[] = {
        {"TOPLAM CİRO :", "Alan1"},     {"SATIŞ SAYISI :", "Alan2"},   {"TOPLAM KAR :", "Alan3"},
        {"TOPLAM İNİDİRİM :", "Alan4"}, {"MASRAF & GİDER :", "Alan5"}, {"NAKİT SATIŞ :", "Alan6"},
        {"KARTLI SATIŞ :", "Alan7"},    {"BORÇLU SATIŞ :", "Alan8"},   {"NAKİT TAHSİLAT :", "Alan9"},
        {"KART TAHSİLAT :", "Alan10"},  {"ÇEK TAHSİLAT :", "Alan1"},   {"NAKİT ÖDEME :", "Alan2"},
        {"KART ÖDEME :", "Alan3"},      {"ÇEK ÖDEME :", "Alan4"},      {"TOPLAM İADE :", "Alan5"}};
    double y = 27.5;
    // The index picks the source: rows 0–9 read from the first source and rows 10–14 from the
    // second, so the last five rows read that source's Alan1–Alan5. Each value item is named
    // value1 to value15.
    int i = 0;
    for (const auto &[caption, field] : rows) {
        // 8 points: the longest caption fits its 30 mm whole
        addTexts(p, {{0, y, 30, 5, QString::fromUtf8(caption), right},
                     {30, y, w - 30, 5, fieldText(i < 10 ? firstSource() : secondSource(), QLatin1String(field)), {},
                      QStringLiteral("value%1").arg(i + 1)}});
        y += 5;
        ++i;
    }
    // Fifteen 5 mm rows from 27.5 mm end at 27.5 + 75 = 102.5 mm, so this rule sits 1 mm below the
    // last row.
    p.line(0, 103.5, w, 103.5);
    p.line(0, 107.5, w, 107.5);
    return b.design();
}

} // namespace records
