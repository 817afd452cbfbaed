#include "TestEnvironment.h"
#include "TestRegistry.h"

#include "platform/DesktopOpen.h"
#include "platform/SheetExport.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

// One part of the workbook, read with the unzip tool. (QuaZip cannot share a
// process with libxlsxwriter: both export minizip's zip functions.)
QByteArray entry(const QString &xlsx, const QString &name)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), xlsx, name});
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
        platform::DesktopOpenRecorder desktop;
        platform::SheetExport sheet(QStringLiteral("Cari Listesi"));
        sheet.text(1, 1, QStringLiteral("DORNIKA"));
        sheet.text(2, 2, QStringLiteral("Müşteri Adı"));
        sheet.number(3, 1, qint64(7));
        sheet.text(3, 2, QStringLiteral("ÇİĞDEM ŞAHİN Gıda Pazarlama Ltd. Şti."));
        sheet.number(3, 7, Money::fromParts(20, 5000));
        sheet.number(4, 7, -Money::fromInt(5));
        sheet.date(3, 3, QDate(2026, 12, 12));
        sheet.date(3, 4, QDateTime(QDate(2026, 12, 12), QTime(14, 30)));
        sheet.text(5, 1, QString()); // an empty text leaves the cell empty
        QVERIFY(sheet.finish());

        QCOMPARE(desktop.opened().size(), 1);
        const QString path = desktop.opened().first();
        const QFileInfo info(path);
        QVERIFY(info.fileName().startsWith(QStringLiteral("Cari Listesi-")));
        QVERIFY(info.fileName().endsWith(QStringLiteral(".xlsx")));
        // a folder of this user's alone
        QCOMPARE(QFile::permissions(info.absolutePath()) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());

        const QByteArray xml = entry(path, QStringLiteral("xl/worksheets/sheet1.xml"));
        const QByteArray strings = entry(path, QStringLiteral("xl/sharedStrings.xml"));
        QVERIFY(!xml.isEmpty());
        QVERIFY(cellXml(xml, QStringLiteral("A1")).contains(QStringLiteral("t=\"s\"")));
        QVERIFY(strings.contains(QStringLiteral("Müşteri Adı").toUtf8()));
        QVERIFY(strings.contains(QStringLiteral("ÇİĞDEM ŞAHİN").toUtf8()));
        QCOMPARE(cellXml(xml, QStringLiteral("A3")), QStringLiteral("<c r=\"A3\"><v>7</v></c>"));
        QCOMPARE(cellXml(xml, QStringLiteral("G3")), QStringLiteral("<c r=\"G3\"><v>20.5</v></c>"));
        QCOMPARE(cellXml(xml, QStringLiteral("G4")), QStringLiteral("<c r=\"G4\"><v>-5</v></c>"));
        // dates are serial numbers with a date format (style index 1 and 2)
        QCOMPARE(cellXml(xml, QStringLiteral("C3")), QStringLiteral("<c r=\"C3\" s=\"1\"><v>46368</v></c>"));
        QVERIFY(cellXml(xml, QStringLiteral("D3")).contains(QStringLiteral("s=\"2\"><v>46368.604166")));
        QVERIFY(cellXml(xml, QStringLiteral("A5")).isEmpty());
        QVERIFY(entry(path, QStringLiteral("xl/styles.xml")).contains("formatCode=\"dd.mm.yyyy\""));
        // the long name widens its column; a column of short values keeps the default width
        QVERIFY(columnWidth(xml, 2) > 37);
        QVERIFY(columnWidth(xml, 1) >= 8.43 && columnWidth(xml, 1) < 12);
        QFile::remove(path);
    }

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

    void noProgramToOpenItLeavesNoFile()
    {
        TestEnvironment env;
        platform::DesktopOpenRecorder desktop;
        desktop.setAnswer(false);
        platform::SheetExport sheet(QStringLiteral("Cari Listesi"));
        sheet.text(1, 1, QStringLiteral("DORNIKA"));
        QVERIFY(!sheet.finish());
        QCOMPARE(env.dialogs().lastText(), QStringLiteral("Excel Dosyasını Açacak Bir Program Bulunamadı."));
        QCOMPARE(desktop.opened().size(), 1);
        QVERIFY(!QFile::exists(desktop.opened().first()));
    }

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
