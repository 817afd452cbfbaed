/*
 * Checks the program's document catalogue against its users. Each document must preview its
 * built-in design over a sample shop and show set texts, and never rows named "Başka" from another
 * till or customer. The catalogue must list documents in a set order and read the last sale under
 * the open-sale columns. The dornika-report command-line tool must list and write built-in
 * designs, and a name registered again in another case must replace the first. The program
 * catalogue is shared, so each test that registers into it clears it again before the next test.
 */
#include "DesignerFixture.h"
#include "TestRegistry.h"

#include "frame/PrintedDocuments.h"
#include "report/DesignCheck.h"
#include "report/DesignFile.h"
#include "report/Report.h"
#include "sales/documents/LastSaleRows.h"

namespace {

// runs dornika-report in the working directory; its exit code, standard output and errors
struct ToolRun {
    // -1 when the tool did not finish within the wait.
    int exitCode;
    QString output, errors;
};
ToolRun runTool(const QStringList &arguments)
{
    QProcess tool;
    // DORNIKA_REPORT_COMMAND is a build-time macro naming the tool to start.
    tool.start(QStringLiteral(DORNIKA_REPORT_COMMAND), arguments);
    // After 60 seconds without exit, the run is reported with exit code -1 and the text "did not
    // finish" as its errors.
    if (!tool.waitForFinished(60000))
        return {-1, {}, QStringLiteral("did not finish")};
    return {tool.exitCode(), QString::fromUtf8(tool.readAllStandardOutput()), QString::fromUtf8(tool.readAllStandardError())};
}

// a completed sale of two lines, paid in cash, as the sales screen leaves it
int recordSale(db::Connection &c)
{
    // The stored total, 52,5, is the sum of the two lines below: 42,5 × 1 plus 5 × 2.
    const int satisNo = c.insert(QStringLiteral("Satislar"), {{QStringLiteral("HareketTipi"), QStringLiteral("Nakit")},
                                                              {QStringLiteral("ToplamTutar"), QVariant::fromValue(testshop::m("52,5"))}});
    const struct { const char *name, *barcode, *quantity, *price; } lines[] = {
        {"Çay 500 g", "8690123456789", "1", "42,5"}, {"Simit", "2000001", "2", "5"}};
    for (const auto &l : lines) {
        const Money quantity = testshop::m(l.quantity), price = testshop::m(l.price);
        c.insert(QStringLiteral("SatilanUrunler"), {{QStringLiteral("SatisNo"), satisNo},
                                                    {QStringLiteral("UrunAdi"), QString::fromUtf8(l.name)},
                                                    {QStringLiteral("barkod"), QString::fromLatin1(l.barcode)},
                                                    {QStringLiteral("BirimAdedi"), QVariant::fromValue(quantity)},
                                                    {QStringLiteral("BirimSatisFiyati"), QVariant::fromValue(price)},
                                                    {QStringLiteral("UrunSatisTutari"), QVariant::fromValue(price.times(quantity))}});
    }
    // The sale number is stored as text here. The cash paid and the change match the total: 60 −
    // 52,5 = 7,5.
    c.insert(QStringLiteral("satisHareketleri"), {{QStringLiteral("satisNo"), QString::number(satisNo)},
                                                  {QStringLiteral("alinanPara"), QVariant::fromValue(testshop::m("60"))},
                                                  {QStringLiteral("paraUstu"), QVariant::fromValue(testshop::m("7,5"))},
                                                  {QStringLiteral("KullaniciTuru"), QStringLiteral("Yönetici")}});
    return satisNo;
}

// every document of the catalogue in its order, with texts its first page shows over sampleShop()
QList<std::pair<QString, QStringList>> expectedDocuments()
{
    // The order matters: theCatalogueHoldsEveryDocument compares the catalogue's names() to this
    // list in sequence. The amounts appear as the documents print them, with a decimal comma and a
    // dot between thousands.
    return {
        {"frxReportbarkod", {"Çay 500 g", "42,50"}},
        {"frxReportuRUNLER", {"STOK/ÜRÜN LİSTESİ", "Lokanta", "Grup Adı : İçecek", "Çay 500 g", "42,50"}},
        {"frxReportFisim", {"Fiş No : 2", "Çay 500 g", "Simit", "52,50 TL", "Nakit", "Yönetici", "60,00", "7,50", "Lokanta"}},
        {"frxReportiade", {"Simit", "52,50", "Lokanta"}},
        {"frxReportAnlikFatura", {"Lokanta", "Ayşe Kaya", "F-17", "Çay 500 g", "85,00"}},
        {"frxReportFaturaListesi", {"FATURA LİSTESİ", "F-9", "Ayşe Kaya", "118,00"}},
        {"frxReportMASRAFGIDERLER", {"GİDERLER LİSTESİ", "Kira", "1.250,00"}},
        {"frxPersoneller", {"PERSONEL LİSTESİ", "Ali Veli"}},
        {"frxPersonelOdemeleri", {"PERSONEL ÖDEMELERİ", "Ali Veli", "9.000,00"}},
        {"frxReportgunozeti", {"GÜN ÖZETİ", "Lokanta", "TOPLAM CİRO :", "1.500,00", "ÇEK TAHSİLAT :", "75,00"}},
        {"frxReportodemesigelenMusteri", {"CARİ/MÜŞTERİ LİSTESİ", "Ayşe Kaya", "320,00"}},
        {"frxReportMusteriler", {"CARİ/MÜŞTERİ LİSTESİ", "GRUP ADI : Komşu", "Ayşe Kaya", "320,00"}},
        {"frxCariFinans", {"CARİ/MÜŞTERİ TAHSİLAT-ÖDEME RAPORU", "Müşteri Adı :Ayşe Kaya", "Tahsilat", "40,00"}},
        {"MdiForm.frxReportIade", {"CARİ/MÜŞTERİ İADE RAPORU", "Müşteri Adı :Ayşe Kaya", "Bozuk süt", "12,00"}},
        {"frxReportSatisRaporu", {"CARİ/MÜŞTERİ SATIŞ RAPORU", "Müşteri Adı :Ayşe Kaya", "Peynir"}},
        {"frxCariHesapEkstresi", {"CARİ/MÜŞTERİ HESAP EKSTRESİ", "Müşteri Adı : Ayşe Kaya", "Veresiye", "320,00"}},
        {"frxGeriyeDonukFis", {"Fiş No : 2", "Çay 500 g", "Simit", "52,50 TL", "Yönetici", "Lokanta"}},
    };
}

// a shop with a little of everything the documents print; what must not show is named "Başka"
void sampleShop(db::Connection &c)
{
    using testshop::m;
    auto money = [](const char *text) { return QVariant::fromValue(testshop::m(text)); };
    testshop::addProduct(c, QStringLiteral("Çay 500 g"),
                         {{QStringLiteral("BirimSatisFiyati"), money("42,5")}, {QStringLiteral("GrupAdi"), QStringLiteral("İçecek")}});
    testshop::addProduct(c, QStringLiteral("Simit"));
    c.insert(QStringLiteral("ayarlar"), {{QStringLiteral("magazaAdi"), QStringLiteral("Lokanta")}});
    recordSale(c);
    // Two sales are recorded, and the second must get number 2, which is the number the receipt
    // documents expect to show.
    QCOMPARE(recordSale(c), 2); // the last one is shown
    const int musteriNo = testshop::addCustomer(c, QStringLiteral("Ayşe Kaya"),
                                                {{QStringLiteral("MusteriGrubAdi"), QStringLiteral("Komşu")},
                                                 {QStringLiteral("ToplamBorc"), money("320")}});
    const int other = testshop::addCustomer(c, QStringLiteral("Öteki Müşteri"));
    // an invoice being entered at this till, and one at another
    for (const QString &till : {QStringLiteral("Kasa 2"), c.station()}) {
        c.insert(QStringLiteral("GeciciFaturahizli"), {{QStringLiteral("belgeNo"), QStringLiteral("F-17")},
                                                       {QStringLiteral("CariNo"), musteriNo},
                                                       {QStringLiteral("Istasyon"), till}});
        c.insert(QStringLiteral("GeciciFatura"), {{QStringLiteral("UrunAdi"), till == c.station() ? QStringLiteral("Çay 500 g")
                                                                                                  : QStringLiteral("Başka")},
                                                  {QStringLiteral("Miktar"), 2},
                                                  {QStringLiteral("tutar"), money("85")},
                                                  {QStringLiteral("Istasyon"), till}});
    }
    c.insert(QStringLiteral("Fatura"), {{QStringLiteral("belgeNo"), QStringLiteral("F-9")},
                                        {QStringLiteral("CariAdi"), QStringLiteral("Ayşe Kaya")},
                                        {QStringLiteral("GenelToplam"), money("118")}});
    c.insert(QStringLiteral("MasrafGiderler"), {{QStringLiteral("GiderAdi"), QStringLiteral("Kira")},
                                                {QStringLiteral("Miktar"), money("1250")}});
    c.insert(QStringLiteral("Personel"), {{QStringLiteral("AdiSoyadi"), QStringLiteral("Ali Veli")}});
    c.insert(QStringLiteral("PersonelOdemeler"), {{QStringLiteral("PersonelAdi"), QStringLiteral("Ali Veli")},
                                                  {QStringLiteral("ToplamTutar"), money("9000")}});
    QVariantMap first, second;
    // Tablo1 gets fields Alan1 to Alan10 and Tablo2 gets Alan1 to Alan5; only the first field of
    // each holds an amount, and the rest are "0".
    for (int i = 1; i <= 10; ++i)
        first.insert(QStringLiteral("Alan%1").arg(i), i == 1 ? QStringLiteral("1.500,00") : QStringLiteral("0"));
    for (int i = 1; i <= 5; ++i)
        second.insert(QStringLiteral("Alan%1").arg(i), i == 1 ? QStringLiteral("75,00") : QStringLiteral("0"));
    c.insert(QStringLiteral("Tablo1"), first);
    c.insert(QStringLiteral("Tablo2"), second);
    // one row of each of the customer's own, and one of another customer
    for (const int who : {musteriNo, other}) {
        // Rows of the other customer carry "Başka", so a document that fails to filter by customer
        // shows them and the test fails.
        const bool own = who == musteriNo;
        c.insert(QStringLiteral("Finans"), {{QStringLiteral("MusteriNo"), who},
                                            {QStringLiteral("islemTipi"), own ? QStringLiteral("Tahsilat") : QStringLiteral("Başka")},
                                            {QStringLiteral("TahsilatMiktari"), money("40")}});
        c.insert(QStringLiteral("Uruniade"), {{QStringLiteral("MusteriNo"), QString::number(who)},
                                              {QStringLiteral("UrunAdi"), own ? QStringLiteral("Bozuk süt") : QStringLiteral("Başka")},
                                              {QStringLiteral("Tutar"), money("12")}});
        // This sold line is tied to sale 1 and to a customer, which gives the customer sales
        // report a product to show.
        c.insert(QStringLiteral("SatilanUrunler"), {{QStringLiteral("MusteriNo"), who},
                                                    {QStringLiteral("SatisNo"), 1},
                                                    {QStringLiteral("UrunAdi"), own ? QStringLiteral("Peynir") : QStringLiteral("Başka")}});
        c.insert(QStringLiteral("cariHareketleri"), {{QStringLiteral("MusteriNo"), QString::number(who)},
                                                     {QStringLiteral("MusteriAdi"), own ? QStringLiteral("Ayşe Kaya") : QStringLiteral("Başka")},
                                                     {QStringLiteral("islemTipi"), QStringLiteral("Veresiye")},
                                                     {QStringLiteral("Borc"), money("320")}});
    }
}

} // namespace

class TestDocumentCatalogue : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Every printed document of the program, each with what a page of it
    // shows over the sample shop: a document missing here or in the catalogue fails.
    void eachDocumentPreviewsItsBuiltInDesign_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QStringList>("shown");
        // One row per expected document, named after it, so a document missing from the catalogue
        // fails the lookup below.
        for (const auto &[document, shown] : expectedDocuments())
            QTest::newRow(qPrintable(document)) << document << shown;
    }

    void eachDocumentPreviewsItsBuiltInDesign()
    {
        QFETCH(QString, document);
        QFETCH(QStringList, shown);
        ShopFixture f;
        DesignerFixture::registerAll();
        db::Connection &c = *f.connection;
        sampleShop(c);

        const report::DocumentKind *kind = report::DocumentCatalogue::program().find(document);
        QVERIFY(kind);
        QCOMPARE(kind->name, document);
        const report::DocumentRows rows = kind->rows(c);
        // what the designer offers is what the built-in design reads
        QCOMPARE(report::DesignCheck::problem(kind->builtInDesign(), rows.columns()), QString());
        report::Report preview(kind->builtInDesign());
        rows.bindTo(preview);
        // QList::value gives an empty page when nothing was prepared, so the checks below fail
        // instead of reading out of range. Texts are joined with '|' so each expected text is
        // searched in one string.
        const QString texts = preview.prepare().pages.value(0).texts().join(u'|');
        for (const QString &text : shown)
            QVERIFY2(texts.contains(text), qPrintable(text + QStringLiteral(" not in ") + texts));
        QVERIFY(!texts.contains(QStringLiteral("Başka"))); // another till's or customer's rows are not these
        // Cleared again so the next row, which registers anew, starts from an empty shared
        // catalogue.
        report::DocumentCatalogue::program().clear();
    }

    void theCatalogueHoldsEveryDocument()
    {
        DesignerFixture::registerAll();
        QStringList expected;
        for (const auto &[document, shown] : expectedDocuments())
            expected << document;
        // Both the set of names and their order must match.
        QCOMPARE(report::DocumentCatalogue::program().names(), expected);
        report::DocumentCatalogue::program().clear();
    }

    void theLastSaleUnderTheOpenSalesColumns()
    {
        ShopFixture f;
        db::Connection &c = *f.connection;
        // no sale yet: the columns are there without rows
        const sales::LastSaleRows none(c);
        // With no sale yet, the sale number is 0 and both row sets are already at their end.
        QCOMPARE(none.saleNumber(), 0);
        QVERIFY(none.lines()->eof());
        QVERIFY(none.payment()->eof());
        QStringList open;
        for (const db::Column &column : c.table(QStringLiteral("GeciciSatilanUrunler")).columns)
            open << column.name;
        // The line rows offer the same field names, in the same order, as the table
        // GeciciSatilanUrunler.
        QCOMPARE(none.lines()->fieldNames(), open);

        recordSale(c);
        const sales::LastSaleRows sale(c);
        const auto lines = sale.lines();
        // The barcode was stored in the barkod column of the sold line, but it comes back under
        // SeriNumarasi, the open-sale column name.
        QCOMPARE(lines->value(QStringLiteral("SeriNumarasi")).toString(), QStringLiteral("8690123456789"));
        lines->next();
        // The second line has a quantity of 2, read back as a Money value.
        QCOMPARE(lines->value(QStringLiteral("BirimAdedi")).value<Money>(), testshop::m("2"));
        QCOMPARE(sale.payment()->value(QStringLiteral("HareketTipi")).toString(), QStringLiteral("Nakit"));
    }

    // The command-line tool knows the program's documents without its windows:
    // it lists each, and every printing setting's document is among them.
    void theToolListsEveryDocument()
    {
        TestEnvironment env;
        DesignerFixture::registerAll();
        const report::DocumentCatalogue &program = report::DocumentCatalogue::program();
        QStringList expected;
        for (const QString &name : program.names()) {
            const report::DocumentKind &kind = *program.find(name);
            QVERIFY2(!kind.shortName.isEmpty(), qPrintable(name));
            // Each expected line is the short name, the name and the title, separated by tabs, in
            // catalogue order.
            expected << kind.shortName + u'\t' + kind.name + u'\t' + kind.title;
        }
        for (const frame::PrintedDocument &document : frame::PrintedDocument::all())
            QVERIFY2(program.find(document.reportName), qPrintable(document.reportName));
        // The tool is a separate process with its own catalogue; this process's registrations are
        // cleared before it runs.
        report::DocumentCatalogue::program().clear();

        const ToolRun run = runTool({QStringLiteral("--list")});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.output.split(u'\n', Qt::SkipEmptyParts), expected);
    }

    void theToolWritesEachBuiltInDesign_data()
    {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("document"); // empty: none, refused
        DesignerFixture::registerAll();
        const report::DocumentCatalogue &program = report::DocumentCatalogue::program();
        for (const QString &name : program.names()) {
            const report::DocumentKind &kind = *program.find(name);
            // Two rows per document, one asking by short name and one by full name; both must
            // write that document's design.
            QTest::addRow("%s", qPrintable(kind.shortName)) << kind.shortName << kind.name;
            QTest::addRow("%s", qPrintable(kind.name)) << kind.name << kind.name;
        }
        report::DocumentCatalogue::program().clear();
        // The tool's lookup is expected to ignore case, so the upper-case short name finds the
        // invoice.
        QTest::newRow("upper case") << "FATURA" << "frxReportAnlikFatura";
        QTest::newRow("no such document") << "makbuz" << "";
    }
    void theToolWritesEachBuiltInDesign()
    {
        QFETCH(QString, asked);
        QFETCH(QString, document);
        TestEnvironment env;
        // The tool writes into the working directory that TestEnvironment sets up, which is where
        // env.path looks below.
        const ToolRun run = runTool({QStringLiteral("--built-in"), asked, QStringLiteral("yerlesik.fr3")});
        if (document.isEmpty()) {
            QCOMPARE(run.exitCode, 1);
            QVERIFY2(run.errors.contains(asked), qPrintable(run.errors));
            // the message names every document that could have been meant
            DesignerFixture::registerAll();
            QStringList shortNames;
            for (const QString &name : report::DocumentCatalogue::program().names())
                shortNames << report::DocumentCatalogue::program().find(name)->shortName;
            report::DocumentCatalogue::program().clear();
            // The error lists every short name joined with '|', in catalogue order.
            QVERIFY2(run.errors.contains(shortNames.join(u'|')), qPrintable(run.errors));
            QVERIFY(!QFile::exists(env.path(QStringLiteral("yerlesik.fr3"))));
            return;
        }
        QCOMPARE(run.exitCode, 0);
        DesignerFixture::registerAll();
        const report::Design builtIn = report::DocumentCatalogue::program().find(document)->builtInDesign();
        report::DocumentCatalogue::program().clear();
        // The loaded file must equal the built-in design exactly, so writing and reading it back
        // loses nothing.
        QCOMPARE(report::DesignFile::load(env.path(QStringLiteral("yerlesik.fr3"))), builtIn);
    }

    void aKindRegisteredAgainReplacesTheFirst()
    {
        report::DocumentCatalogue catalogue;
        report::DocumentKind invoice;
        invoice.name = QStringLiteral("frxReportAnlikFatura");
        invoice.title = QStringLiteral("Fatura");
        catalogue.add(invoice);
        invoice.name = QStringLiteral("FRXREPORTANLIKFATURA");
        invoice.title = QStringLiteral("Fatura 2");
        // The second name differs from the first only in case.
        catalogue.add(invoice);
        // Adding a name that differs only in case replaces the earlier kind instead of adding a
        // second.
        QCOMPARE(catalogue.names().size(), 1);
        // The lookup ignores case, and it finds the later title.
        QCOMPARE(catalogue.find(QStringLiteral("frxreportanlikfatura"))->title, QStringLiteral("Fatura 2"));
    }
};

DORNIKA_TEST(TestDocumentCatalogue)
#include "TestDocumentCatalogue.moc"
