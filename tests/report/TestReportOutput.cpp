/*
 * Tests the output side of reports: PDF export, a rendered label's barcode, saving and loading
 * design files, size bounds on those files, cleanup of temporary files left by saves, page layout
 * and printer choice. Most tests build a SampleRun, which sets a sample design, binds the four
 * sample sources and fixes the print time so printed dates stay the same on every run. A test then
 * calls prepare before exporting or printing. External tools read the produced PDF or image back,
 * and errorOf turns a thrown Error into its message so data rows can compare exact texts.
 */
#include "TestRegistry.h"
#include "TestEnvironment.h"

#include "ExternalTools.h"
#include "SampleDesigns.h"

#include "report/DesignFile.h"
#include "report/PageRenderer.h"
#include "report/PrinterChoice.h"
#include "report/Report.h"

#include "core/Error.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPrinterInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace report;

namespace {

// Returns the message of an Error thrown by action, or "<no error>" when action returns normally,
// so success and failure can both be compared as plain strings. Exceptions of other types are not
// caught here.
QString errorOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const Error &e) {
        return e.message();
    }
    return QStringLiteral("<no error>");
}

// Writes bytes to path; an empty array still creates an empty file. A failed QVERIFY returns only
// from this helper, so the calling test goes on but is already marked failed.
void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A report over the sample design and data of the given kind.
struct SampleRun {
    // The sources are members beside report, so they live as long as it does; members are built in
    // declaration order, so they exist before the constructor body binds them.
    std::unique_ptr<samples::ReceiptData> receipt = samples::receiptData(3);
    MemoryDataSource product = samples::productRow("8690000000017", "Süzme Bal 850 g", "1234,5");
    MemoryDataSource products = samples::products(120);
    Report report;

    // Any kind other than "receipt" or "label" gives the product list, so "list" and unknown kinds
    // get the same design.
    explicit SampleRun(const QString &kind)
    {
        if (kind == u"receipt")
            report.setDesign(samples::receipt());
        else if (kind == u"label")
            report.setDesign(samples::label());
        else
            report.setDesign(samples::productList());
        // All four sources are bound whatever the design, so every sample design finds what it
        // reads.
        bindAll();
        // The receipt row expects "Tarih : 05.02.2024" and "Saat : 09:08:07", which come from this
        // fixed time.
        report.setPrintTime(QDateTime(QDate(2024, 2, 5), QTime(9, 8, 7)));
    }
    // Kept separate from the constructor so a test that replaces the design can bind again
    // afterwards.
    void bindAll()
    {
        report.bind(QStringLiteral("frxDBDatasetGeciciSatilanUrunler"), receipt->lines);
        report.bind(QStringLiteral("frxDBDatasetgecicisatishareketleri"), receipt->payment);
        report.bind(QStringLiteral("frxDBDatasetAyarlar"), receipt->shop);
        // When the current design's data is set, the 120-row product source goes under this name;
        // otherwise the single product row does, as the label expects.
        report.bind(QStringLiteral("frxDBDatasetURUNLER"),
                    report.design().data ? static_cast<DataSource &>(products) : product);
    }
};

} // namespace

class TestReportOutput : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Each row lists strings that must all appear somewhere in the text pulled out of the exported
    // PDF.
    void pdfHoldsTheTexts_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("receipt") << "receipt"
                                 << QStringList{"ÇİÇEK MARKET", "Ayşe Öztürk", "Fiş No : 42", "Ürün Adı", "Ürün 3",
                                                "4.501,13", "Toplam : 9.002,25 TL", "İndirim :", "5,00", "20.000,00",
                                                "Tarih : 05.02.2024", "Saat : 09:08:07", "www.cicekmarket.com.tr"};
        QTest::newRow("label") << "label" << QStringList{"Süzme Bal 850 g", "1.234,50", "8690000000017"};
        QTest::newRow("list") << "list"
                              << QStringList{"STOK/ÜRÜN LİSTESİ", "Grup Adı : İÇECEK", "Ürün adı 120", "Sayfa 1",
                                             "TOPLAM ÜRÜN SAYISI : 120"};
    }
    // The PDF has to match the prepared pages in count and in first-page size, so prepare is
    // called before exportPdf and its result is kept for both checks.
    void pdfHoldsTheTexts()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, expected);
        TestEnvironment env;
        SampleRun run(kind);
        const PreparedReport &prepared = run.report.prepare();
        const QString pdf = env.path(kind + QStringLiteral(".pdf"));
        run.report.exportPdf(pdf);

        const QString text = externaltools::pdfText(pdf);
        for (const QString &s : expected)
            QVERIFY2(text.contains(s), qPrintable(s + QStringLiteral(" not in:\n") + text));
        // The extracted text is taken to end each page with a form feed, so counting '\f' gives
        // the PDF's page count.
        QCOMPARE(text.count(u'\f'), prepared.pages.size());
        // Paper as laid out: the roll as long as its content, the label 78 × 33 mm.
        const QSizeF paper = externaltools::pdfPageSizeMm(pdf, 1);
        // A tolerance of 0.5 mm allows for rounding in the PDF's page box.
        QVERIFY(qAbs(paper.width() - prepared.pages.first().size.width()) < 0.5);
        QVERIFY(qAbs(paper.height() - prepared.pages.first().size.height()) < 0.5);
    }

    // The rows cover a full shop barcode, a short in-store one and one whose leading zeros and
    // letters must come back unchanged.
    void labelBarcodeScansBack_data()
    {
        QTest::addColumn<QString>("barcode");
        QTest::newRow("shop barcode") << "8690000000017";
        QTest::newRow("in-store weighed barcode") << "2000001";
        QTest::newRow("letters and leading zeros kept") << "00ABC123";
    }
    // Paints the prepared label into a 600 dpi image and reads the barcode back from the saved
    // PNG, so the check covers what the renderer actually draws.
    void labelBarcodeScansBack()
    {
        QFETCH(QString, barcode);
        TestEnvironment env;
        MemoryDataSource product = samples::productRow(barcode, "Süzme Bal 850 g", "12,5");
        Report report(samples::label());
        report.bind(QStringLiteral("frxDBDatasetURUNLER"), product);
        const PreparedPage page = report.prepare().pages.first();

        const double dpi = 600;
        // Millimetres to pixels: for a 78 × 33 mm label, 78 / 25.4 × 600 ≈ 1842.5 gives 1843 px
        // and 33 / 25.4 × 600 ≈ 779.5 gives 780 px.
        QImage image(qRound(page.size.width() / 25.4 * dpi), qRound(page.size.height() / 25.4 * dpi),
                     QImage::Format_RGB32);
        // 600 / 0.0254 ≈ 23622 dots per metre, stored so the PNG records its 600 dpi.
        image.setDotsPerMeterX(qRound(dpi / 0.0254));
        image.setDotsPerMeterY(qRound(dpi / 0.0254));
        // A fresh QImage holds undefined pixels, so it is filled white before painting.
        image.fill(Qt::white);
        QPainter painter(&image);
        PageRenderer::paint(painter, page);
        painter.end();
        const QString png = env.path(QStringLiteral("label.png"));
        QVERIFY(image.save(png));

        // The decoder reports the symbology and value, so an exact match also proves the code is
        // Code 128.
        QCOMPARE(externaltools::barcodes(png), QStringLiteral("CODE-128:") + barcode);
    }

    void designFileKeepsTheDesign_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("receipt") << "receipt";
        QTest::newRow("label") << "label";
        QTest::newRow("list") << "list";
    }
    // Saves a design, loads it into a second run whose design was cleared first, and requires an
    // equal design that lays out the same pages and texts.
    void designFileKeepsTheDesign()
    {
        QFETCH(QString, kind);
        TestEnvironment env;
        SampleRun built(kind);
        built.report.saveDesign(QStringLiteral("tasarim.fr3"));   // the settings' file pattern

        SampleRun loaded(kind);
        // Clearing first means the equality below can only hold if loadDesign really replaced the
        // design.
        loaded.report.setDesign({});
        loaded.report.loadDesign(QStringLiteral("tasarim.fr3"));
        QVERIFY(loaded.report.design() == built.report.design());
        // Binds again so the choice made on the design's data follows the loaded design.
        loaded.bindAll();

        const PreparedReport &a = built.report.prepare();
        const PreparedReport &b = loaded.report.prepare();
        QCOMPARE(b.pages.size(), a.pages.size());
        for (int i = 0; i < a.pages.size(); ++i) {
            QCOMPARE(b.pages.at(i).size, a.pages.at(i).size);
            QCOMPARE(b.pages.at(i).texts(), a.pages.at(i).texts());
        }
    }

    // Every unreadable file gets the same first line, followed by the parse problem; most problems
    // name their line as "satır N". Expected bounds include 0 to 10000 for heights and widths and
    // 1 to 500 for font size, and nan and inf are refused as non-numbers.
    void unusableDesignFileIsAnErrorAndKeepsTheDesign_data()
    {
        QTest::addColumn<QByteArray>("content");   // empty: no file
        QTest::addColumn<QString>("message");
        const QString unreadable = QStringLiteral("Rapor tasarım dosyası okunamadı: tasarim.fr3\n");
        QTest::newRow("missing") << QByteArray() << "Rapor tasarım dosyası bulunamadı: tasarim.fr3";
        QTest::newRow("not xml") << QByteArray("\x01\x02 binary") << unreadable + "satır 1: Başlangıç etiketi bekleniyor.";
        QTest::newRow("someone else's xml") << QByteArray("<report><page/></report>")
                                            << unreadable + "satır 1: DORNIKA rapor tasarımı değil";
        QTest::newRow("newer version") << QByteArray("<dornika-report version=\"2\"/>")
                                       << unreadable + "satır 1: desteklenmeyen tasarım sürümü";
        QTest::newRow("unknown element")
            << QByteArray("<dornika-report version=\"1\"><page/>\n<script>run()</script></dornika-report>")
            << unreadable + "satır 2: bilinmeyen öğe: <script>";
        QTest::newRow("bad number")
            << QByteArray("<dornika-report version=\"1\"><page width=\"geniş\"/></dornika-report>")
            << unreadable + "satır 1: \"width\" bir sayı değil: geniş";
        QTest::newRow("not a finite number")
            << QByteArray("<dornika-report version=\"1\"><page height=\"nan\"/></dornika-report>")
            << unreadable + "satır 1: \"height\" bir sayı değil: nan";
        QTest::newRow("infinite")
            << QByteArray("<dornika-report version=\"1\"><page width=\"inf\"/></dornika-report>")
            << unreadable + "satır 1: \"width\" bir sayı değil: inf";
        QTest::newRow("absurd band")
            << QByteArray("<dornika-report version=\"1\"><page/><summary height=\"1e12\"/></dornika-report>")
            << unreadable + "satır 1: \"height\" 0 ile 10000 arasında olmalı: 1e12";
        QTest::newRow("negative item width")
            << QByteArray("<dornika-report version=\"1\"><page/><summary><text width=\"-5\">a</text></summary></dornika-report>")
            << unreadable + "satır 1: \"width\" 0 ile 10000 arasında olmalı: -5";
        QTest::newRow("absurd font")
            << QByteArray("<dornika-report version=\"1\"><page/><summary><text size=\"100000\">a</text></summary></dornika-report>")
            << unreadable + "satır 1: \"size\" 1 ile 500 arasında olmalı: 100000";
        QTest::newRow("bad expression")
            << QByteArray("<dornika-report version=\"1\"><page/><page-items><text>[SUM(]</text></page-items></dornika-report>")
            << unreadable + "Rapor tasarımındaki ifade okunamadı: [SUM(]";
        QTest::newRow("cut short") << QByteArray("<dornika-report version=\"1\"><page/><summary height=\"5\">")
                                   << unreadable + "satır 1: Belgenin erken sonu.";
    }
    // Each failing load must throw the expected message and leave the label design in place.
    void unusableDesignFileIsAnErrorAndKeepsTheDesign()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        TestEnvironment env;
        if (!content.isEmpty())
            write(QStringLiteral("tasarim.fr3"), content);
        Report report(samples::label());
        QCOMPARE(errorOf([&] { report.loadDesign(QStringLiteral("tasarim.fr3")); }), message);
        QVERIFY(report.design() == samples::label());
    }

    // A file over the bound is refused before it is read: a huge one costs
    // nothing (sparse here, so the test writes nothing), and the design is kept.
    void designFilesAreBoundedInSize_data()
    {
        // A row at exactly MaxBytes must load, and a row one byte over must be refused.
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("message");   // empty: read
        const QString unreadable = QStringLiteral("Rapor tasarım dosyası okunamadı: tasarim.fr3\n");
        QTest::newRow("at the bound") << DesignFile::MaxBytes << QString();
        QTest::newRow("a byte over") << DesignFile::MaxBytes + 1
                                     << unreadable + "Dosya çok büyük: 8,1 MB (bir tasarım en çok 8 MB olabilir).";
        // The LL suffix makes the value a qint64, matching the column type that QFETCH requires
        // exactly.
        QTest::newRow("546 MB") << 546LL * 1024 * 1024 << unreadable + "Dosya çok büyük: 546 MB (bir tasarım en çok 8 MB olabilir).";
    }
    void designFilesAreBoundedInSize()
    {
        QFETCH(qint64, size);
        QFETCH(QString, message);
        TestEnvironment env;
        // Receipt XML is the start of the file; for sizes within the bound it is padded with
        // spaces to exactly size, so the file is still a readable design of that length. This
        // relies on the receipt XML being no larger than the size asked for.
        QByteArray xml = DesignFile::toXml(samples::receipt());
        if (size <= DesignFile::MaxBytes)
            xml.append(QByteArray(size - xml.size(), ' '));
        write(QStringLiteral("tasarim.fr3"), xml);
        QVERIFY(QFile::resize(QStringLiteral("tasarim.fr3"), size)); // the rest a hole
        // Confirms the file has the intended length before the load is tried.
        QCOMPARE(QFileInfo(QStringLiteral("tasarim.fr3")).size(), size);

        Report report(samples::label());
        QCOMPARE(errorOf([&] { report.loadDesign(QStringLiteral("tasarim.fr3")); }),
                 message.isEmpty() ? QStringLiteral("<no error>") : message);
        // Success replaces the label with the receipt; a refused file keeps the label.
        QVERIFY(report.design() == (message.isEmpty() ? samples::receipt() : samples::label()));
    }

    // the designer cannot write what no print could read back
    void aDesignOverTheBoundIsNotWritten()
    {
        // A label design is written first, so the test can check that a refused save leaves the
        // earlier file untouched.
        TestEnvironment env;
        write(QStringLiteral("tasarim.fr3"), DesignFile::toXml(samples::label()));
        Design huge = samples::label();
        Item picture;
        picture.kind = ItemKind::Picture;
        picture.rect = QRectF(0, 0, 30, 30);
        // 1800 × 1800 pixels at 4 bytes each is 12,960,000 bytes of raw pixels, above the 8 MB the
        // size messages name.
        picture.picture = QImage(1800, 1800, QImage::Format_ARGB32);
        QRandomGenerator noise(7); // a picture that does not compress
        for (int y = 0; y < picture.picture.height(); ++y) {
            auto *line = reinterpret_cast<quint32 *>(picture.picture.scanLine(y));
            for (int x = 0; x < picture.picture.width(); ++x)
                line[x] = noise.generate() | 0xff000000;
        }
        huge.pageItems << picture;
        QVERIFY(errorOf([&] { DesignFile::save(huge, QStringLiteral("tasarim.fr3")); })
                    .startsWith(QStringLiteral("Rapor tasarım dosyası yazılamadı: tasarim.fr3\nDosya çok büyük: ")));
        // The earlier file must still load as the label after the refused save.
        QVERIFY(DesignFile::load(QStringLiteral("tasarim.fr3")) == samples::label());
    }

    // A save killed midway leaves its temporary file ("tasarim.fr3.AbCdEf");
    // the next save removes such files, and nothing else.
    void savesLeaveNoTemporaryFilesBehind()
    {
        TestEnvironment env;
        // The first 2000 bytes of a real design, as a save stopped partway would leave.
        const QByteArray begun = DesignFile::toXml(samples::label()).left(2000);
        // These must be removed. The second, with an upper-case extension, a six-letter tail and
        // no content, shows that the extension's case is ignored and that an empty file counts as
        // removable.
        const QList<std::pair<QString, QByteArray>> left = {{QStringLiteral("tasarim.fr3.AbCdEf"), begun},
                                                            {QStringLiteral("etiket.FR3.qwerty"), QByteArray()}};
        // These must survive byte for byte. Between them they cover a five-letter and a
        // seven-letter tail, a tail containing a digit, a different extension, content that does
        // not start like a design, and the plain design name.
        const QList<std::pair<QString, QByteArray>> kept = {
            {QStringLiteral("tasarim.fr3"), DesignFile::toXml(samples::label())},
            {QStringLiteral("fis.fr3.backup"), "kendi notlarım"},   // the shape, but not a design's start
            {QStringLiteral("fis.fr3.yedek1"), begun},             // a digit: not our name
            {QStringLiteral("fis.fr3.AbCdE"), begun},
            {QStringLiteral("fis.fr3.AbCdEfG"), begun},
            {QStringLiteral("fis.txt.AbCdEf"), begun},
            {QStringLiteral("fis.fr3"), begun},
        };
        for (const auto &[name, bytes] : left + kept)
            write(name, bytes);
        // A symbolic link and a folder with temporary-shaped names must also survive.
        QVERIFY(QFile::link(env.path(QStringLiteral("fis.fr3")), QStringLiteral("bag.fr3.AbCdEf")));
        QVERIFY(QDir().mkdir(QStringLiteral("klasor.fr3.AbCdEf")));

        // Saving under another name still clears the leftovers of other names, so the cleanup
        // covers the whole folder, not only files named after this save.
        DesignFile::save(samples::receipt(), QStringLiteral("yeni.fr3"));
        for (const auto &[name, bytes] : left)
            QVERIFY2(!QFile::exists(name), qPrintable(name));
        for (const auto &[name, bytes] : kept) {
            QFile file(name);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
            QCOMPARE(file.readAll(), bytes);
        }
        QVERIFY(QFileInfo(QStringLiteral("bag.fr3.AbCdEf")).isSymLink());
        QVERIFY(QFileInfo(QStringLiteral("klasor.fr3.AbCdEf")).isDir());
        // Only the finished file remains under the saved name; the save's own temporary file is
        // gone.
        QCOMPARE(QDir().entryList({QStringLiteral("yeni.fr3*")}, QDir::Files), QStringList{QStringLiteral("yeni.fr3")});
    }

    // Writing into a folder that does not exist must raise an error naming the file, both for a
    // PDF and for a design.
    void unwritableFilesAreErrors()
    {
        TestEnvironment env;
        SampleRun run(QStringLiteral("label"));
        run.report.prepare();
        const QString missingFolder = env.path(QStringLiteral("yok/cikti.pdf"));
        QVERIFY(errorOf([&] { run.report.exportPdf(missingFolder); })
                    .startsWith(QStringLiteral("PDF dosyası yazılamadı: ") + missingFolder));
        QVERIFY(errorOf([&] { run.report.saveDesign(env.path(QStringLiteral("yok/tasarim.fr3"))); })
                    .startsWith(QStringLiteral("Rapor tasarım dosyası yazılamadı: ")));
    }

    // Sizes that match A4 in either orientation get the standard page id with matching
    // orientation; any other size is Custom and portrait.
    void paperAsLaidOut_data()
    {
        QTest::addColumn<QSizeF>("page");
        QTest::addColumn<QPageSize::PageSizeId>("paper");
        QTest::addColumn<QPageLayout::Orientation>("orientation");
        QTest::newRow("A4 portrait") << QSizeF(210, 297) << QPageSize::A4 << QPageLayout::Portrait;
        QTest::newRow("A4 landscape") << QSizeF(297, 210) << QPageSize::A4 << QPageLayout::Landscape;
        QTest::newRow("label") << QSizeF(78, 33) << QPageSize::Custom << QPageLayout::Portrait;
        QTest::newRow("day report") << QSizeF(72, 125) << QPageSize::Custom << QPageLayout::Portrait;
        // The roll's fractional length of 163.25 must come back within 0.1 mm.
        QTest::newRow("roll") << QSizeF(80, 163.25) << QPageSize::Custom << QPageLayout::Portrait;
    }
    void paperAsLaidOut()
    {
        QFETCH(QSizeF, page);
        QFETCH(QPageSize::PageSizeId, paper);
        QFETCH(QPageLayout::Orientation, orientation);
        const QPageLayout layout = PageRenderer::pageLayout(page);
        QCOMPARE(layout.pageSize().id(), paper);
        QCOMPARE(layout.orientation(), orientation);
        // Full-page mode means no margins are added around the laid-out page.
        QCOMPARE(layout.mode(), QPageLayout::FullPageMode);
        const QSizeF full = layout.fullRect(QPageLayout::Millimeter).size();
        QVERIFY(qAbs(full.width() - page.width()) < 0.1 && qAbs(full.height() - page.height()) < 0.1);
    }

    // Columns: the name asked for, the printers present, the system default, and the printer
    // expected.
    void printerByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("available");
        QTest::addColumn<QString>("systemDefault");
        QTest::addColumn<QString>("expected");
        const QStringList two{"Fis_Yazicisi", "Etiket"};
        // An empty name, "Default" and "Varsayılan" all mean the system default.
        QTest::newRow("empty") << "" << two << "Etiket" << "Etiket";
        QTest::newRow("Default") << "Default" << two << "Etiket" << "Etiket";
        QTest::newRow("Varsayılan") << "Varsayılan" << two << "Etiket" << "Etiket";
        QTest::newRow("by name") << "Fis_Yazicisi" << two << "Etiket" << "Fis_Yazicisi";
        // Names are matched regardless of case, but the printer's own spelling is what comes back.
        QTest::newRow("name in another case") << "fis_yazicisi" << two << "Etiket" << "Fis_Yazicisi";
        QTest::newRow("unknown name falls back") << "Ofis HP" << two << "Etiket" << "Etiket";
        // With an unknown name and no system default, the first printer present is chosen; with no
        // printers at all, the result is empty.
        QTest::newRow("no default set: the first") << "Ofis HP" << two << "" << "Fis_Yazicisi";
        QTest::newRow("no printer at all") << "Default" << QStringList() << "" << "";
    }
    void printerByName()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, available);
        QFETCH(QString, systemDefault);
        QFETCH(QString, expected);
        QCOMPARE(PrinterChoice::resolve(name, available, systemDefault), expected);
    }

    // Runs only where no printer is installed, so it never sends a job to a real device.
    void printingWithoutAnyPrinterIsAnError()
    {
        if (!QPrinterInfo::availablePrinterNames().isEmpty())
            QSKIP("this computer has printers; the test prints nothing on them");
        SampleRun run(QStringLiteral("label"));
        run.report.prepare();
        QCOMPARE(errorOf([&] { run.report.print(); }), QStringLiteral("Yazıcı bulunamadı. Lütfen bir yazıcı kurun."));
    }
};

DORNIKA_TEST(TestReportOutput)
#include "TestReportOutput.moc"
