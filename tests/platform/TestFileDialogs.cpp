/*
 * Opens the program's file dialog on a temporary folder, then checks the text in its list and what
 * happens to its name completer. rowOf scans the dialog's tree view under its root for a name. It
 * returns an invalid index until the file is listed, so callers poll it while the folder's
 * contents load.
 */
#include "TestEnvironment.h"
#include "TestRegistry.h"

#include "platform/FileDialogs.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QDateTime>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>

namespace {

// the shown row of a file in the dialog's list, by its name
QModelIndex rowOf(QFileDialog *dialog, const QString &name)
{
    // The widget-based dialog's list, found by its object name; its root index is the folder being
    // shown.
    const QAbstractItemModel *list = dialog->findChild<QTreeView *>(QStringLiteral("treeView"))->model();
    const QModelIndex folder = dialog->findChild<QTreeView *>(QStringLiteral("treeView"))->rootIndex();
    for (int row = 0; row < list->rowCount(folder); ++row)
        if (list->index(row, 0, folder).data().toString() == name)
            return list->index(row, 0, folder);
    return {};
}

} // namespace

// The program's file dialog on a machine set to English: its sizes and dates
// in Turkish, and nothing of it left on the screen once it is answered.
class TestFileDialogs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sizesAndDatesInTurkish()
    {
        TestEnvironment env;
        QFile file(env.path(QStringLiteral("liste.xlsx")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(5580, 'x'));
        file.close();
        // Reopened read-only because setFileTime works on an open file.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.setFileTime(QDateTime(QDate(2026, 12, 13), QTime(10, 29)), QFileDevice::FileModificationTime));
        file.close();

        std::unique_ptr<QFileDialog> dialog(filedialogs::create(nullptr, QStringLiteral("OpenDialog1"), QStringLiteral("Aç"),
                                                                QFileDialog::AcceptOpen));
        dialog->setDirectory(env.path());
        dialog->show();
        QTRY_VERIFY(rowOf(dialog.get(), QStringLiteral("liste.xlsx")).isValid());
        const QModelIndex row = rowOf(dialog.get(), QStringLiteral("liste.xlsx"));
        // 5580 bytes / 1024 = 5.449, shown to two places as 5,45 with a comma as the decimal
        // point.
        QCOMPARE(row.siblingAtColumn(1).data().toString(), QStringLiteral("5,45 KiB"));
        // Column 3 is the modified time, expected as day.month.year hour:minute.
        QCOMPARE(row.siblingAtColumn(3).data().toString(), QStringLiteral("13.12.2026 10:29"));
    }

    void theNameListGoesWithTheDialog()
    {
        TestEnvironment env;
        // Two names start with lis, so the completer has something to offer; each QFile closes as
        // it leaves scope, leaving an empty file.
        for (const char *name : {"liste.xlsx", "liste2.xlsx"}) {
            QFile file(env.path(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        std::unique_ptr<QFileDialog> dialog(filedialogs::create(nullptr, QStringLiteral("OpenDialog1"), QStringLiteral("Aç"),
                                                                QFileDialog::AcceptOpen));
        dialog->setDirectory(env.path());
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QTRY_VERIFY(rowOf(dialog.get(), QStringLiteral("liste2.xlsx")).isValid());
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        name->setFocus();
        QTest::keyClicks(name, QStringLiteral("lis"));
        QAbstractItemView *names = name->completer()->popup();
        QTRY_VERIFY(names->isVisible());
        name->setText(QStringLiteral("liste.xlsx"));
        // Accepting must hide the completer popup along with the dialog.
        QMetaObject::invokeMethod(dialog.get(), &QDialog::accept); // as its "Aç" key does
        QVERIFY(!dialog->isVisible());
        QVERIFY(!names->isVisible());
    }
};

DORNIKA_TEST(TestFileDialogs)
#include "TestFileDialogs.moc"
