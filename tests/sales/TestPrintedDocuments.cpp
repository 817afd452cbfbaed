/*
 * Checks that each printed document kind takes its printer and design from the shared printing
 * settings. For every kind, the test writes a design file and the stored settings, and may keep a
 * design for the run in the program's `DocumentCatalogue`. It then builds the report through that
 * document's own `fromSettings` path. The page name of the printed design shows which design won:
 * the file, the kept one or the built-in one. The test also checks the printer used and any notice
 * dialog shown.
 */
#include "TestEnvironment.h"
#include "TestRegistry.h"

#include "frame/PrintedDocuments.h"
#include "invoices/InvoiceDocument.h"
#include "invoices/documents/InvoiceDesign.h"
#include "products/BarcodeLabel.h"
#include "report/DesignFile.h"
#include "report/DocumentCatalogue.h"
#include "sales/Receipt.h"
#include "sales/ReturnReceipt.h"

#include <QScopeGuard>
#include <QTest>

using frame::PrintedDocument;

// Lets `Kind` be used as a `QTest` data column.
Q_DECLARE_METATYPE(frame::PrintedDocument::Kind)

namespace {

// The document's built-in design, and its report as the document takes it
// from the settings.
report::Design builtIn(PrintedDocument::Kind kind)
{
    // Each of the four kinds maps to its built-in design; a value outside the switch gets an empty
    // `Design`.
    switch (kind) {
    case PrintedDocument::Receipt: return sales::Receipt::builtInDesign();
    case PrintedDocument::BarcodeLabel: return products::BarcodeLabel::builtInDesign();
    case PrintedDocument::ReturnReceipt: return sales::ReturnReceipt::builtInDesign();
    case PrintedDocument::Invoice: return invoices::InvoiceDesign::builtIn();
    }
    return {};
}

// Builds each report through the document's own settings entry point, so every kind is checked
// through the path it really uses.
report::Report fromSettings(PrintedDocument::Kind kind)
{
    switch (kind) {
    case PrintedDocument::Receipt: return sales::Receipt::fromSettings().report();
    case PrintedDocument::BarcodeLabel: return products::BarcodeLabel::fromSettings().report();
    case PrintedDocument::ReturnReceipt: return sales::ReturnReceipt::fromSettings().report();
    case PrintedDocument::Invoice: return invoices::InvoiceDocument::fromSettings().report();
    }
    return {};
}

} // namespace

// Every printed document reads its printer and design through the one table
// of printing settings, and chooses its design through the one shared rule.
class TestPrintedDocuments : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void designAndPrinterFromSettings_data()
    {
        QTest::addColumn<PrintedDocument::Kind>("kind");
        QTest::addColumn<QString>("design");   // stored; "bizim.fr3" exists, "yok.fr3" does not
        QTest::addColumn<QString>("printer");  // stored
        QTest::addColumn<QString>("keptWith"); // the designer kept a design for the run while the
                                               // settings named this file; null: none kept
        QTest::addColumn<bool>("own");         // the file's design prints, else the built-in one
        QTest::addColumn<QString>("printerUsed");
        QTest::addColumn<QString>("told");     // the end of the message shown; empty: none
        // Written as both design and printer; in that row the printer used is expected to be
        // empty.
        const QString bos = QString::fromUtf8("BOŞ");
        const struct {
            PrintedDocument::Kind kind;
            const char *name;
            const char *notice;
        } documents[] = {
            {PrintedDocument::Receipt, "receipt", "Fiş programın kendi tasarımı ile yazdırılacak."},
            {PrintedDocument::BarcodeLabel, "label", "Barkod etiketi programın kendi tasarımı ile yazdırılacak."},
            {PrintedDocument::Invoice, "invoice", "Fatura programın kendi tasarımı ile yazdırılacak."},
            {PrintedDocument::ReturnReceipt, "return receipt", "İade fişi programın kendi tasarımı ile yazdırılacak."},
        };
        // Each of the four documents gets seven rows. For example, "a missing file" expects one
        // dialog naming "yok.fr3" and ending with "\r" plus that document's notice.
        for (const auto &d : documents) {
            const QString none;
            QTest::addRow("%s, BOŞ", d.name) << d.kind << bos << bos << none << false << "" << "";
            QTest::addRow("%s, a file", d.name) << d.kind << "bizim.fr3" << "Kasa" << none << true << "Kasa" << "";
            QTest::addRow("%s, a missing file", d.name)
                << d.kind << "yok.fr3" << "Kasa" << none << false << "Kasa" << QString::fromUtf8("\r") + QString::fromUtf8(d.notice);
            QTest::addRow("%s, kept for the run before a file", d.name)
                << d.kind << "bizim.fr3" << "Kasa" << "bizim.fr3" << false << "Kasa" << "";
            QTest::addRow("%s, kept while BOŞ, the settings name a file since", d.name)
                << d.kind << "bizim.fr3" << "Kasa" << "" << true << "Kasa" << "";
            QTest::addRow("%s, kept while a file, the settings say BOŞ since", d.name)
                << d.kind << bos << "Kasa" << "bizim.fr3" << false << "Kasa" << "";
            QTest::addRow("%s, kept while a file, the settings name another since", d.name)
                << d.kind << "bizim.fr3" << "Kasa" << "eski.fr3" << true << "Kasa" << "";
        }
    }
    void designAndPrinterFromSettings()
    {
        QFETCH(PrintedDocument::Kind, kind);
        QFETCH(QString, design);
        QFETCH(QString, printer);
        QFETCH(QString, keptWith);
        // A null string means nothing was kept for the run. An empty but non-null one is a design
        // kept while the settings held no file name.
        const bool kept = !keptWith.isNull();
        QFETCH(bool, own);
        QFETCH(QString, printerUsed);
        QFETCH(QString, told);
        TestEnvironment env;
        report::Design mine = builtIn(kind);
        // The page name marks the source: "bizim" is the file, "tasarimci" is the kept design, and
        // anything else is the built-in one.
        mine.page.name = QStringLiteral("bizim");
        report::DesignFile::save(mine, env.path(QStringLiteral("bizim.fr3")));
        const PrintedDocument &doc = PrintedDocument::of(kind);
        QCOMPARE(doc.kind, kind);
        env.settings().write(doc.designValue, design);
        env.settings().write(doc.printerValue, printer);

        report::DocumentCatalogue &catalogue = report::DocumentCatalogue::program();
        // The catalogue is program-wide, so it is cleared on every exit, failed checks included,
        // to keep one row's kept design out of the next.
        auto forgotten = qScopeGuard([&catalogue] { catalogue.clear(); });
        if (kept) {
            report::Design run = builtIn(kind);
            run.page.name = QStringLiteral("tasarimci");
            catalogue.keepForRun(doc.reportName, run, keptWith);
        }
        // kept and still named by the settings: the kept design prints
        const bool keptPrints = kept && keptWith == doc.storedDesign();

        const report::Report report = fromSettings(kind);
        QCOMPARE(report.design().page.name,
                 keptPrints ? QStringLiteral("tasarimci") : own ? QStringLiteral("bizim") : builtIn(kind).page.name);
        // once given way, the kept design stays forgotten
        QCOMPARE(bool(catalogue.runDesign(doc.reportName)), keptPrints);
        QCOMPARE(report.printerName(), printerUsed);
        // An empty `told` means no dialog at all; otherwise exactly one dialog, naming the stored
        // design and ending with `told`.
        if (told.isEmpty()) {
            QCOMPARE(env.dialogs().texts(), QStringList());
        } else {
            QCOMPARE(env.dialogs().texts().size(), 1);
            QVERIFY(env.dialogs().lastText().contains(design));
            QVERIFY2(env.dialogs().lastText().endsWith(told), qPrintable(env.dialogs().lastText()));
        }
    }
};

DORNIKA_TEST(TestPrintedDocuments)
#include "TestPrintedDocuments.moc"
