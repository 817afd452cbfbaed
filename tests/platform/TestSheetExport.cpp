/*
 * Exercises platform::SheetExport end to end. Each test fills a sheet through 1-based (row,
 * column) calls, calls finish(), and then checks what reached the DesktopOpenRecorder,
 * TestEnvironment's dialog queue or a SheetRecorder. Written workbooks are checked by pulling
 * single XML parts out of the archive with the unzip tool and matching cells and column widths
 * with regular expressions. The open-failure test drives the modal save dialog from a zero-delay
 * timer. It checks that a copy lands only where the user chose and never over the registered live
 * database. Each test deletes the files its exports wrote.
 */
#include "TestEnvironment.h"
#include "TestRegistry.h"

#include "core/LiveDatabaseFiles.h"
#include "platform/DesktopOpen.h"
#include "platform/SheetExport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QStandardPaths>
#include <QTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

// One part of the workbook, read with the unzip tool. (QuaZip cannot share a
// process with libxlsxwriter: both export minizip's zip functions.)
QByteArray entry(const QString &xlsx, const QString &name)
{
    // Nothing is fed to the child's stdin; its output is read only after it exits, and
    // waitForFinished uses Qt's default timeout.
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), xlsx, name});
    // On failure it only warns and still returns whatever was printed, usually nothing, so the
    // callers' isEmpty and contains checks are what fail.
    if (!unzip.waitForFinished() || unzip.exitCode() != 0)
        qWarning("unzip -p %s %s failed (is unzip installed?)", qPrintable(xlsx), qPrintable(name));
    return unzip.readAllStandardOutput();
}

// a column's width as the sheet stores it
double columnWidth(const QByteArray &sheet, int column)
{
    const QRegularExpression col(QStringLiteral("<col min=\"%1\" max=\"%1\" width=\"([0-9.]+)\"").arg(column));
    return col.match(QString::fromUtf8(sheet)).captured(1).toDouble();
}

// the <c> element of one cell in the sheet's XML
QString cellXml(const QByteArray &sheet, const QString &ref)
{
    // The quote after the reference keeps "A1" from matching "A10", and the lazy .*? stops at the
    // cell's own </c>. Because . does not cross line breaks, the element must sit on one line.
    // With no match captured(0) is empty, which the A5 check relies on.
    const QRegularExpression cell(QStringLiteral("<c r=\"%1\"[^>]*>.*?</c>").arg(ref));
    return cell.match(QString::fromUtf8(sheet)).captured(0);
}

} // namespace

class TestSheetExport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void workbookHoldsTypedCellsAndOpens()
    {
        TestEnvironment env;
        // While alive, the recorder receives the paths finish() would open, so the test sees the
        // written file without starting any program.
        platform::DesktopOpenRecorder desktop;
        // The title becomes the start of the file name, not the sheet's name, which the
        // workbook.xml check expects to be Sayfa1.
        platform::SheetExport sheet(QStringLiteral("Cari Listesi"));
        sheet.text(1, 1, QStringLiteral("DORNIKA"));
        sheet.text(2, 2, QStringLiteral("Müşteri Adı"));
        sheet.number(3, 1, qint64(7));
        sheet.text(3, 2, QStringLiteral("ÇİĞDEM ŞAHİN Gıda Pazarlama Ltd. Şti."));
        // As the G3 check shows, fromParts(20, 5000) is written as 20.5; likewise fromParts(1234,
        // 5000) below becomes 1234.5.
        sheet.number(3, 7, Money::fromParts(20, 5000));
        sheet.number(4, 7, -Money::fromInt(5));
        sheet.date(3, 3, QDate(2026, 12, 12));
        sheet.date(3, 4, QDateTime(QDate(2026, 12, 12), QTime(14, 30)));
        sheet.text(5, 1, QString()); // an empty text leaves the cell empty
        sheet.amount(6, 7, Money::fromParts(1234, 5000));
        // finish() is true here; in noProgramToOpenItOffersToSave, where the recorder is told to
        // refuse the open, it is false.
        QVERIFY(sheet.finish());

        QCOMPARE(desktop.opened().size(), 1);
        const QString path = desktop.opened().first();
        const QFileInfo info(path);
        // A dash follows the title and then a part that keeps repeated exports apart, as
        // eachExportGetsItsOwnFile checks.
        QVERIFY(info.fileName().startsWith(QStringLiteral("Cari Listesi-")));
        QVERIFY(info.fileName().endsWith(QStringLiteral(".xlsx")));
        // a folder of this user's alone
        QCOMPARE(QFile::permissions(info.absolutePath()) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());

        // The parts are read after finish(), from the path handed to the recorder.
        const QByteArray xml = entry(path, QStringLiteral("xl/worksheets/sheet1.xml"));
        const QByteArray strings = entry(path, QStringLiteral("xl/sharedStrings.xml"));
        QVERIFY(!xml.isEmpty());
        // t="s" marks a shared-string cell: its text lives in sharedStrings.xml, which is why the
        // Turkish texts are searched for there and not in the sheet.
        QVERIFY(cellXml(xml, QStringLiteral("A1")).contains(QStringLiteral("t=\"s\"")));
        QVERIFY(strings.contains(QStringLiteral("Müşteri Adı").toUtf8()));
        QVERIFY(strings.contains(QStringLiteral("ÇİĞDEM ŞAHİN").toUtf8()));
        // Whole numbers and negative amounts carry neither a style nor a type attribute, so they
        // read as plain numbers.
        QCOMPARE(cellXml(xml, QStringLiteral("A3")), QStringLiteral("<c r=\"A3\"><v>7</v></c>"));
        QCOMPARE(cellXml(xml, QStringLiteral("G3")), QStringLiteral("<c r=\"G3\"><v>20.5</v></c>"));
        QCOMPARE(cellXml(xml, QStringLiteral("G4")), QStringLiteral("<c r=\"G4\"><v>-5</v></c>"));
        // dates are serial numbers with a date format (style index 1 and 2)
        QCOMPARE(cellXml(xml, QStringLiteral("C3")), QStringLiteral("<c r=\"C3\" s=\"1\"><v>46368</v></c>"));
        // The time of day is the fraction 14.5 / 24 ≈ 0.604166 added to the date's serial, so only
        // the leading digits are compared.
        QVERIFY(cellXml(xml, QStringLiteral("D3")).contains(QStringLiteral("s=\"2\"><v>46368.604166")));
        QVERIFY(cellXml(xml, QStringLiteral("A5")).isEmpty());
        QVERIFY(entry(path, QStringLiteral("xl/styles.xml")).contains("formatCode=\"dd.mm.yyyy\""));
        // a total: a number with two decimals
        QCOMPARE(cellXml(xml, QStringLiteral("G6")), QStringLiteral("<c r=\"G6\" s=\"3\"><v>1234.5</v></c>"));
        // amount() differs from number() only by style 3, whose format is this two-decimal
        // pattern.
        QVERIFY(entry(path, QStringLiteral("xl/styles.xml")).contains("formatCode=\"#,##0.00\""));
        // the sheet the product import reads
        QVERIFY(entry(path, QStringLiteral("xl/workbook.xml")).contains("<sheet name=\"Sayfa1\""));
        // the long name widens its column; a column of short values keeps the default width
        QVERIFY(columnWidth(xml, 2) > 37);
        // The first column holds only short values, so its width must stay from 8.43 up to below
        // 12.
        QVERIFY(columnWidth(xml, 1) >= 8.43 && columnWidth(xml, 1) < 12);
        QFile::remove(path);
    }

    // Two exports with the same title, one after the other, must be handed two different paths;
    // both files are deleted afterwards.
    void eachExportGetsItsOwnFile()
    {
        TestEnvironment env;
        platform::DesktopOpenRecorder desktop;
        for (int i = 0; i < 2; ++i) {
            platform::SheetExport sheet(QStringLiteral("Cari Listesi"));
            sheet.text(1, 1, QStringLiteral("DORNIKA"));
            QVERIFY(sheet.finish());
        }
        QCOMPARE(desktop.opened().size(), 2);
        QVERIFY(desktop.opened().at(0) != desktop.opened().at(1));
        for (const QString &path : desktop.opened())
            QFile::remove(path);
    }

    // No program opens the workbook: it stays where it was written, and the user
    // may keep a copy in their documents, never over the open shop database.
    void noProgramToOpenItOffersToSave_data()
    {
        QTest::addColumn<bool>("wantsCopy");
        QTest::addColumn<QString>("chosen"); // under the test's folder; empty: the dialog is cancelled
        QTest::addColumn<QStringList>("texts");
        // \r is the message's line break. The %1 in the "saved" confirmation is filled with the
        // test folder in the test body.
        const QString notOpened = QStringLiteral("Excel Dosyasını Açacak Bir Program Bulunamadı.\rDosyayı "
                                                 "bilgisayarınıza kaydetmek ister misiniz?");
        // "no copy" declines, so no file dialog appears; "cancelled" opens the dialog and rejects
        // it; "saved" accepts liste.xlsx; the last row picks the live database's path, which is
        // refused with a second message.
        QTest::newRow("no copy") << false << QString() << QStringList{notOpened};
        QTest::newRow("cancelled") << true << QString() << QStringList{notOpened};
        QTest::newRow("saved") << true << QStringLiteral("liste.xlsx")
                               << QStringList{notOpened, QStringLiteral("Dosya kaydedildi:\r%1/liste.xlsx")};
        QTest::newRow("the shop database refused")
            << true << QStringLiteral("veritabani.db")
            << QStringList{notOpened, QStringLiteral("Bu dosya dükkânın kullanımdaki veritabanına ait")};
    }
    void noProgramToOpenItOffersToSave()
    {
        QFETCH(bool, wantsCopy);
        QFETCH(QString, chosen);
        QFETCH(QStringList, texts);
        TestEnvironment env;
        // An empty file at veritabani.db in the test folder is registered as the live shop
        // database, so the dialog must refuse it; its size is checked to be still 0 at the end.
        const QString live = env.path(QStringLiteral("veritabani.db"));
        QFile(live).open(QIODevice::WriteOnly);
        livedb::add(live);
        platform::DesktopOpenRecorder desktop;
        // A refused open is what leads finish() to the yes/no question answered from the queue.
        desktop.setAnswer(false);
        env.dialogs().queue(wantsCopy ? dialogs::Answer::Yes : dialogs::Answer::No);
        QString openedIn, proposed;
        // The zero-delay timer fires once, on the first event-loop pass, which is the modal save
        // dialog's own loop when one opens; in the "no copy" row it finds no matching dialog and
        // does nothing.
        QTimer::singleShot(0, [&] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *dialog = qobject_cast<QFileDialog *>(w);
                if (!dialog || dialog->objectName() != QLatin1String("SaveDialogInstead") || !dialog->isVisible())
                    continue;
                // Folder and proposed name are captured before selectFile changes the selection.
                openedIn = dialog->directory().absolutePath();
                proposed = dialog->selectedFiles().value(0);
                if (!chosen.isEmpty()) {
                    dialog->selectFile(env.path(chosen));
                    // accept() is protected in QFileDialog, so it is called through QDialog; being
                    // virtual, it still runs the file dialog's own override, which may refuse the
                    // name and leave the dialog up.
                    static_cast<QDialog *>(dialog)->accept();
                }
                if (dialog->isVisible()) // cancelled, or the name was refused
                    dialog->reject();
            }
        });
        platform::SheetExport sheet(QStringLiteral("Cari Listesi"));
        sheet.text(1, 1, QStringLiteral("DORNIKA"));
        // With no program to open the file, finish() reports failure even when a copy was saved.
        QVERIFY(!sheet.finish());
        livedb::remove(live);

        // The failed open is still recorded, and the file it named stays on disk.
        QCOMPARE(desktop.opened().size(), 1);
        const QString written = desktop.opened().first();
        QVERIFY(QFile::exists(written));
        const QStringList shown = env.dialogs().texts();
        // The count of messages tells whether a second one followed the question; the second is
        // matched by prefix because more may follow the expected start.
        QCOMPARE(shown.size(), texts.size());
        QCOMPARE(shown.value(0), texts.value(0));
        if (texts.size() > 1) {
            QString expected = texts.value(1);
            if (expected.contains(QStringLiteral("%1")))
                expected = expected.arg(env.path());
            QVERIFY2(shown.value(1).startsWith(expected), qPrintable(shown.value(1)));
        }
        if (wantsCopy) {
            // The dialog starts in the user's documents folder, or in the home folder when that
            // does not exist.
            QCOMPARE(openedIn, QFileInfo(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).exists()
                                   ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                   : QDir::homePath());
            // The proposed name is the bare title plus .xlsx, without the dash and the per-export
            // part the written file carries.
            QCOMPARE(QFileInfo(proposed).fileName(), QStringLiteral("Cari Listesi.xlsx"));
        }
        const QString copy = env.path(QStringLiteral("liste.xlsx"));
        // Only the "saved" row may leave a copy, and that copy must equal the written file byte
        // for byte.
        QCOMPARE(QFile::exists(copy), chosen == QLatin1String("liste.xlsx"));
        if (QFile::exists(copy)) {
            QFile a(copy), b(written);
            QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
            QCOMPARE(a.readAll(), b.readAll());
        }
        QCOMPARE(QFileInfo(live).size(), 0); // never written over
        QFile::remove(written);
    }

    // While a SheetRecorder is alive, finish() captures the sheet in memory: nothing reaches the
    // desktop recorder, cell (2, 3) holds the Money value itself, and lastRow is the highest row
    // written.
    void recorderStandsInForTheFile()
    {
        TestEnvironment env;
        platform::DesktopOpenRecorder desktop;
        platform::SheetRecorder recorder;
        platform::SheetExport sheet(QStringLiteral("Liste"));
        sheet.number(2, 3, Money::fromInt(4));
        QVERIFY(sheet.finish());
        QVERIFY(desktop.opened().isEmpty());
        QCOMPARE(recorder.sheets().size(), 1);
        QCOMPARE(recorder.sheets().first().at(2, 3).value<Money>(), Money::fromInt(4));
        QCOMPARE(recorder.sheets().first().lastRow(), 2);
    }
};

DORNIKA_TEST(TestSheetExport)
#include "TestSheetExport.moc"
