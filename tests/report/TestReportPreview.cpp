#include "TestRegistry.h"

#include "ExternalTools.h"
#include "LoopGaps.h"
#include "SampleDesigns.h"

#include "report/PageRenderer.h"
#include "report/PreviewPages.h"
#include "report/PreviewDialog.h"
#include "report/Report.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPicture>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

using namespace report;

namespace {

// The sample product list over `rows` products: about 55 rows a page.
struct ListRun {
    MemoryDataSource shop = samples::shopRow();
    MemoryDataSource products;
    Report report{samples::productList()};

    explicit ListRun(int rows) : products(samples::products(rows))
    {
        report.bind(QStringLiteral("frxDBDatasetAyarlar"), shop);
        report.bind(QStringLiteral("frxDBDatasetURUNLER"), products);
        report.setPrintTime(QDateTime(QDate(2024, 2, 5), QTime(9, 8, 7)));
    }
};

// runs work on the preview once it is up, then closes it unless work did
void whenPreviewOpens(const std::function<void(PreviewDialog &)> &work)
{
    QTimer::singleShot(0, [work] {
        auto *dialog = qobject_cast<PreviewDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        work(*dialog);
        if (dialog->isVisible() && dialog->result() == QDialog::Rejected)
            dialog->reject();
    });
}

// what drawing every page once costs, as a preview that draws them all in one go does
double drawEveryPageMs(const PreparedReport &pages)
{
    QElapsedTimer clock;
    clock.start();
    for (const PreparedPage &page : pages.pages) {
        QPicture picture;
        QPainter painter(&picture);
        PageRenderer::paint(painter, page);
    }
    return clock.nsecsElapsed() / 1e6;
}

} // namespace

class TestReportPreview : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void previewShowsThePreparedPages()
    {
        ListRun run(120);
        const int pages = int(run.report.prepare().pages.size());
        int shown = -1;
        QString title;
        QStringList keys; // the toolbar's first keys, shown ones only
        bool fitsScreen = false;
        whenPreviewOpens([&](PreviewDialog &dialog) {
            title = dialog.windowTitle();
            shown = dialog.pages()->pageCount();
            // print and KAPAT lead, so no narrow screen folds them away
            for (QAction *a : dialog.tools()->actions().mid(0, 2)) {
                if (QWidget *key = dialog.tools()->widgetForAction(a); key && key->isVisible())
                    keys << a->objectName();
            }
            QTest::qWait(20); // the dialog fits its frame once shown
            const QRect area = dialog.screen()->availableGeometry();
            fitsScreen = area.contains(dialog.frameGeometry()) && dialog.frameGeometry().width() == area.width();
        });
        QVERIFY(!run.report.showPreview()); // closed, not printed
        QCOMPARE(title, QStringLiteral("Önizleme"));
        QCOMPARE(shown, pages);
        QCOMPARE(keys, (QStringList{"yazdir", "kapat"}));
        QVERIFY(fitsScreen);
    }

    // the page keys, the page number box and the zoom keys
    void keysMoveThroughThePages_data()
    {
        QTest::addColumn<QStringList>("keys"); // actions by name, "=N" types N into the page box
        QTest::addColumn<int>("page");         // the page then across the middle
        QTest::addColumn<QString>("fit");      // the fit key then checked, if any
        QTest::newRow("opened") << QStringList() << 1 << "genislik";
        QTest::newRow("last") << QStringList{"sonSayfa"} << 7 << "genislik";
        QTest::newRow("last, back one") << QStringList{"sonSayfa", "oncekiSayfa"} << 6 << "genislik";
        QTest::newRow("first stays first") << QStringList{"oncekiSayfa", "ilkSayfa"} << 1 << "genislik";
        QTest::newRow("next twice") << QStringList{"sonrakiSayfa", "sonrakiSayfa"} << 3 << "genislik";
        QTest::newRow("typed") << QStringList{"=4"} << 4 << "genislik";
        QTest::newRow("typed past the end") << QStringList{"=99"} << 7 << "genislik";
        QTest::newRow("zoomed in on a page") << QStringList{"=3", "yakinlastir", "yakinlastir"} << 3 << "";
        QTest::newRow("whole page") << QStringList{"=2", "tamSayfa"} << 2 << "tamSayfa";
    }
    void keysMoveThroughThePages()
    {
        QFETCH(QStringList, keys);
        QFETCH(int, page);
        QFETCH(QString, fit);
        ListRun run(300);
        QCOMPARE(run.report.prepare().pages.size(), 7);
        int current = -1;
        QString numbers, checked;
        bool whole = false;
        whenPreviewOpens([&](PreviewDialog &dialog) {
            QTest::qWait(20);
            for (const QString &key : keys) {
                if (key.startsWith(u'=')) {
                    auto *box = dialog.findChild<QLineEdit *>(QStringLiteral("sayfaNo"));
                    box->setFocus();
                    box->setText(key.mid(1));
                    QTest::keyClick(box, Qt::Key_Return);
                } else {
                    dialog.tools()->findChild<QAction *>(key)->trigger();
                }
            }
            QTest::qWait(20);
            PreviewPages &view = *dialog.pages();
            current = view.currentPage();
            numbers = dialog.findChild<QLineEdit *>(QStringLiteral("sayfaNo"))->text() + u'|'
                      + dialog.findChild<QLabel *>(QStringLiteral("sayfaSayisi"))->text().trimmed();
            for (const char *name : {"genislik", "tamSayfa"})
                if (dialog.tools()->findChild<QAction *>(QLatin1String(name))->isChecked())
                    checked = QLatin1String(name);
            whole = view.viewport()->rect().contains(view.pageRect(current));
        });
        QVERIFY(!run.report.showPreview());
        QCOMPARE(current, page);
        QCOMPARE(numbers, QStringLiteral("%1|/ 7").arg(page));
        QCOMPARE(checked, fit);
        if (fit == u"tamSayfa")
            QVERIFY(whole);
    }

    void previewShowsTheFirstPageAtOnceAndPrintsEveryPage()
    {
        ListRun run(3000);
        const PreparedReport all = run.report.prepare();
        QVERIFY2(all.pages.size() > 40, qPrintable(QString::number(all.pages.size())));
        const QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("onizleme.pdf"));

        // closed before the rest is laid out: only the first page was shown
        run.report.prepareFirst(1);
        int shownAtOnce = -1;
        whenPreviewOpens([&](PreviewDialog &dialog) { shownAtOnce = dialog.pages()->pageCount(); });
        QVERIFY(!run.report.showPreview());
        QCOMPARE(shownAtOnce, 1);

        // left open, it comes to every page
        run.report.prepareFirst(1);
        int shownLater = -1;
        whenPreviewOpens([&](PreviewDialog &dialog) {
            QTRY_VERIFY(run.report.isComplete());
            shownLater = dialog.pages()->pageCount();
        });
        QVERIFY(!run.report.showPreview());
        QCOMPARE(shownLater, int(all.pages.size()));

        // printed from it before the rest is laid out: every page is printed
        run.report.prepareFirst(1);
        whenPreviewOpens([&](PreviewDialog &dialog) {
            QTimer::singleShot(0, [&pdf] {
                auto *choose = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
                if (!choose)
                    return;
                // into a file whatever printer the dialog chose: nothing reaches paper
                QObject::connect(choose, &QDialog::accepted, choose, [choose, &pdf] {
                    choose->printer()->setOutputFormat(QPrinter::PdfFormat);
                    choose->printer()->setOutputFileName(pdf);
                });
                choose->accept();
            });
            dialog.tools()->findChild<QAction *>(QStringLiteral("yazdir"))->trigger();
        });
        QVERIFY(run.report.showPreview());
        QVERIFY(run.report.isComplete());
        const QString text = externaltools::pdfText(pdf);
        QCOMPARE(text.count(QLatin1Char('\f')), int(all.pages.size()));
        QVERIFY(text.contains(QStringLiteral("GENEL TOPLAM")));
    }

    // Hundreds of pages laid out while the preview is open, scrolled all the
    // while and then from end to end: the window never stops answering for
    // longer than a small part of what drawing every page once takes (a
    // preview that draws them all in one event stops for all of it).
    void theWindowAnswersWhileHundredsOfPagesComeAndScroll()
    {
        ListRun run(24000);
        const int pages = int(run.report.prepare().pages.size());
        QVERIFY2(pages > 400, qPrintable(QString::number(pages)));
        const double everyPageMs = drawEveryPageMs(run.report.prepared());

        run.report.prepareFirst(1);
        LoopGaps gaps;
        int shown = -1, atEnd = -1;
        whenPreviewOpens([&](PreviewDialog &dialog) {
            gaps.start();
            PreviewPages &view = *dialog.pages();
            QTimer scroll;
            QObject::connect(&scroll, &QTimer::timeout, &view, [&view] { QTest::keyClick(&view, Qt::Key_PageDown); });
            scroll.start(10);
            QTRY_VERIFY_WITH_TIMEOUT(run.report.isComplete(), 300000);
            scroll.stop();
            for (const Qt::Key key : {Qt::Key_End, Qt::Key_PageUp, Qt::Key_Home, Qt::Key_PageDown}) {
                QTest::keyClick(&view, key);
                QTest::qWait(30);
                if (key == Qt::Key_End)
                    atEnd = view.currentPage();
            }
            shown = view.pageCount();
            gaps.stop();
        });
        QVERIFY(!run.report.showPreview());
        qInfo("%d pages; longest stop %.0f ms; every page drawn once %.0f ms", pages, gaps.longestMs(), everyPageMs);
        QVERIFY2(gaps.longestMs() * 4 < everyPageMs,
                 qPrintable(QStringLiteral("the window stopped for %1 ms; drawing every page once takes %2 ms")
                                .arg(gaps.longestMs(), 0, 'f', 0).arg(everyPageMs, 0, 'f', 0)));
        QCOMPARE(shown, pages);
        QCOMPARE(atEnd, pages);
    }
};

DORNIKA_TEST(TestReportPreview)
#include "TestReportPreview.moc"
