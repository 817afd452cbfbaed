/*
 * Tests the documents part of the staff window: checks on the document name, and choosing a file,
 * which is copied into BELGE/PERSONEL under the document name only when BitBtn11 ("KAYDET") is
 * clicked. It also covers the question before replacing another row's copy, no row when the copy
 * fails, filtering the list, and opening or deleting only files inside that folder. The file
 * dialog is answered from a zero-delay timer queued before the click, because the dialog runs its
 * own event loop inside the click. Dialog texts and desktop opens are read from the environment's
 * recorders.
 */
#include "StaffFixture.h"
#include "TestRegistry.h"

#include "platform/ClickLabel.h"
#include "platform/DesktopOpen.h"
#include "staff/StaffDocuments.h"

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <memory>

using staff::StaffDocuments;
using staff::TFormInsanKaynaklari;

namespace {

// Makes the parent folders and returns the path. It returns an empty string when the file can't be
// opened, and chooseDocument then treats that as a cancel.
QString writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(content);
    return path;
}

// Gives an empty array both for a missing file and for an empty one.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// answers the document dialog once it is shown: this file, or cancel for an
// empty path; gives up when the click is over
void answerFileDialog(TFormInsanKaynaklari *w, const QString &path, std::shared_ptr<bool> over)
{
    // The timer fires inside the event loop that the dialog runs during the click. It queues
    // itself again until the dialog is visible.
    QTimer::singleShot(0, w, [w, path, over] {
        // over is set once the click returns. A timer still queued then, because no dialog was
        // shown (for example, the name was refused first), stops here instead of queuing itself
        // forever.
        if (*over)
            return;
        if (!w->OpenDialog1 || !w->OpenDialog1->isVisible()) {
            answerFileDialog(w, path, over); // the click has not reached the dialog yet
            return;
        }
        if (path.isEmpty()) {
            w->OpenDialog1->reject();
            return;
        }
        // typed into the name box, as a user would (selectFile leaves a focused box alone)
        auto *name = w->OpenDialog1->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(path);
        static_cast<QDialog *>(w->OpenDialog1)->accept();
    });
}

// "BELGE SEÇ" with this file chosen in the dialog (an empty path cancels it)
void chooseDocument(TFormInsanKaynaklari *w, const QString &path)
{
    // Shared, so the queued lambdas still see the flag after this function has returned.
    auto over = std::make_shared<bool>(false);
    answerFileDialog(w, path, over);
    QTest::mouseClick(w->sLabelFX3, Qt::LeftButton);
    *over = true;
}

} // namespace

class TestStaffDocuments : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // refused before any copy: most before a file is asked for, a name that
    // only the chosen file's extension makes too long once it is chosen;
    // "KAYDET" refuses the names refused alone
    void namesThatAreNoPlainFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("asked"); // the file dialog was shown
        const QString invalid = QStringLiteral("Belge Adı Geçersiz.");
        const QString tooLong = QStringLiteral("Belge Adı Çok Uzun.");
        // Each name holds a path separator, a parent reference, a leading dot, a drive colon or a
        // control character.
        for (const char *name : {"../x", "a/b", "..", ".gizli", "C:x", "a\\b", "sat\tır", "/etc/passwd"})
            QTest::newRow(name) << QString::fromUtf8(name) << invalid << false;
        QTest::newRow("empty") << QString() << QStringLiteral("Lütfen Belge Adı Giriniz.") << false;
        QTest::newRow("blank") << QStringLiteral("   ") << QStringLiteral("Lütfen Belge Adı Giriniz.") << false;
        // 128 'ş' take 256 bytes in UTF-8, so the name is refused before any file is asked for.
        QTest::newRow("128 Turkish letters") << QString(128, QChar(u'ş')) << tooLong << false;
        // 252 'a' pass alone, but with the chosen ".pdf" they come to 256 characters, so they are
        // refused only after the dialog.
        QTest::newRow("too long with .pdf") << QString(252, QLatin1Char('a')) << tooLong << true;
    }
    void namesThatAreNoPlainFileName()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        QFETCH(bool, asked);
        StaffFixture f;
        f.addStaff(QStringLiteral("Ali Veli"));
        TFormInsanKaynaklari *w = f.openStaff();
        const QString chosen = writeFile(f.env.path(QStringLiteral("belge.pdf")), "pdf");
        w->ComboBox5->setCurrentIndex(0);
        w->Edit12->setText(name);
        chooseDocument(w, chosen);
        QVERIFY2(f.env.dialogs().lastText().startsWith(message), qPrintable(f.env.dialogs().lastText()));
        // OpenDialog1 exists only once the dialog has been asked for, so its presence tells
        // whether a file was asked.
        QCOMPARE(bool(w->OpenDialog1), asked);
        QVERIFY(!QDir(f.env.path(QStringLiteral("BELGE"))).exists());
        // Rows that were asked for a file have names that are valid without an extension, so a
        // "KAYDET" check would pass.
        if (asked)
            return; // without a file the name alone would do
        QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
        QVERIFY(f.env.dialogs().lastText().startsWith(message));
        QCOMPARE(f.rows(QStringLiteral("SELECT COUNT(*) FROM [PersonelDosyalari]"), 1), QStringList{"0"});
    }

    void documentCopiedAtSaveOpenedAndFiltered()
    {
        StaffFixture f;
        f.addStaff(QStringLiteral("Ali Veli"));
        TFormInsanKaynaklari *w = f.openStaff();
        const QString folder = f.env.path(QStringLiteral("BELGE/PERSONEL"));

        // No staff member is chosen in ComboBox5 yet, so the click is refused first.
        QTest::mouseClick(w->sLabelFX3, Qt::LeftButton);
        QCOMPARE(f.env.dialogs().lastText(), QStringLiteral("Lütfen Personel Seçiniz"));
        w->ComboBox5->setCurrentIndex(0);
        QTest::mouseClick(w->sLabelFX3, Qt::LeftButton);
        QCOMPARE(f.env.dialogs().lastText(), QStringLiteral("Lütfen Belge Adı Giriniz."));
        w->Edit12->setText(QStringLiteral("Sözleşme"));
        chooseDocument(w, QString()); // cancelled: nothing
        // A cancelled dialog shows no message: the count stays at the two refusals.
        QCOMPARE(f.env.dialogs().shown().size(), 2);

        // chosen: nothing copied yet, so stopping here leaves no file without a row
        const QString chosen = writeFile(f.env.path(QStringLiteral("tarama.v2/belge.pdf")), "ilk");
        // Choosing only puts the path into Edit14; nothing is copied until "KAYDET".
        chooseDocument(w, chosen);
        QCOMPARE(f.env.dialogs().shown().size(), 2);
        QCOMPARE(w->Edit14->text(), chosen);
        QVERIFY(!QDir(f.env.path(QStringLiteral("BELGE"))).exists());
        // copied at "KAYDET", as it then is, under the name it is saved by; the
        // folder is made when missing; the extension is the chosen file's own
        writeFile(chosen, "ikinci");
        w->Edit12->setText(QStringLiteral("Sözleşme"));
        const QString copy = folder + QStringLiteral("/Sözleşme.pdf");
        w->DateTimePicker8->setDate(QDate(2024, 2, 15));
        w->Memo4->setPlainText(QStringLiteral("imzalı"));
        QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
        QCOMPARE(f.env.dialogs().lastText(), QStringLiteral("Veritabanına başarıyla kaydedildi. "));
        QCOMPARE(f.env.dialogs().shown().size(), 3);
        QCOMPARE(contentOf(copy), QByteArray("ikinci"));
        QVERIFY(w->chosenDocument().isEmpty() && w->Edit14->text().isEmpty() && w->Edit12->text().isEmpty());
        // DosyaKonumu holds the copy and DosyaKonumu2 the chosen original; the date is stored as
        // dd.MM.yyyy.
        QCOMPARE(f.rows(QStringLiteral("SELECT [CalisanAdi], [CalisanNo], [DosyaAdi], [DosyaAciklamasi], [DosyaTarihi], "
                                       "[DosyaKonumu], [DosyaKonumu2] FROM [PersonelDosyalari]"),
                        7),
                 QStringList{(QStringList{QStringLiteral("Ali Veli"), QStringLiteral("1"), QStringLiteral("Sözleşme"),
                                          QStringLiteral("imzalı"), QStringLiteral("15.02.2024"), copy, chosen})
                                 .join(QLatin1Char('|'))});

        // a file without an extension is copied under the document name alone;
        // saved without a file, a row keeps empty paths
        w->ComboBox5->setCurrentIndex(0);
        w->Edit12->setText(QStringLiteral("Kimlik"));
        // The dot in "arsiv.eski" belongs to the folder, so the file has no extension and the copy
        // is named "Kimlik".
        chooseDocument(w, writeFile(f.env.path(QStringLiteral("arsiv.eski/kimlik")), "kimlik"));
        w->DateTimePicker8->setDate(QDate(2024, 3, 15));
        QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/Kimlik")));
        w->ComboBox5->setCurrentIndex(0);
        w->Edit12->setText(QStringLiteral("Boş"));
        w->DateTimePicker8->setDate(QDate(2023, 2, 15));
        QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
        QCOMPARE(f.rows(QStringLiteral("SELECT [DosyaKonumu] FROM [PersonelDosyalari] WHERE [DosyaAdi] = 'Boş'"), 1),
                 QStringList{QString()});

        // the list by date: February 2024 alone
        w->DateTimePicker9->setDate(QDate(2024, 2, 1));
        w->DateTimePicker10->setDate(QDate(2024, 2, 28));
        QTest::mouseClick(w->BitBtn15, Qt::LeftButton);
        QCOMPARE(WindowFixture::column(w->DBGrid3, 2), QStringList{QStringLiteral("Sözleşme")});
        // After BitBtn14, the search in Edit15 matches "SÖZ" against "Sözleşme" whatever the
        // letter case. Typing in Edit13 then replaces that search, and all three rows belong to
        // Ali Veli.
        QTest::mouseClick(w->BitBtn14, Qt::LeftButton);
        WindowFixture::type(w->Edit15, QStringLiteral("SÖZ"));
        QCOMPARE(WindowFixture::column(w->DBGrid3, 2), QStringList{QStringLiteral("Sözleşme")});
        WindowFixture::type(w->Edit13, QStringLiteral("veli"));
        QCOMPARE(WindowFixture::column(w->DBGrid3, 2).size(), 3);

        // a double click opens the copy with the desktop's program
        platform::DesktopOpenRecorder opened;
        w->Edit13->clear();
        WindowFixture::type(w->Edit15, QString()); // nothing typed: the list as it is
        // The row is found by name, since the order of the list is not fixed here.
        const int row = int(WindowFixture::column(w->DBGrid3, 2).indexOf(QStringLiteral("Sözleşme")));
        const QRect cell = w->DBGrid3->visualRect(w->DBGrid3->model()->index(row, 0));
        // The single click selects the row, so that the double click acts on it.
        QTest::mouseClick(w->DBGrid3->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(w->DBGrid3->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(opened.opened(), QStringList{copy});
    }

    void anotherDocumentsCopyIsReplacedOnlyWhenAsked()
    {
        StaffFixture f;
        f.addStaff(QStringLiteral("Ali Veli"));
        TFormInsanKaynaklari *w = f.openStaff();
        const QString copy = f.env.path(QStringLiteral("BELGE/PERSONEL/Rapor.pdf"));
        writeFile(copy, "saklı");
        f.connection->insert(QStringLiteral("PersonelDosyalari"),
                             {{QStringLiteral("DosyaAdi"), QStringLiteral("Rapor")}, {QStringLiteral("DosyaKonumu"), copy}});
        w->ComboBox5->setCurrentIndex(0);
        w->Edit12->setText(QStringLiteral("Rapor"));
        const QString chosen = writeFile(f.env.path(QStringLiteral("yeni.pdf")), "yeni");
        chooseDocument(w, chosen);
        QTest::mouseClick(w->BitBtn11, Qt::LeftButton); // answered No: no copy, no row
        QCOMPARE(f.env.dialogs().shown().last().buttons, dialogs::Buttons::YesNo);
        QCOMPARE(f.env.dialogs().lastText(), StaffDocuments::replaceQuestion());
        QCOMPARE(contentOf(copy), QByteArray("saklı"));
        QCOMPARE(f.rows(QStringLiteral("SELECT COUNT(*) FROM [PersonelDosyalari]"), 1), QStringList{"1"});
        // The chosen file is kept after the No, so the second try needs no new choice.
        QCOMPARE(w->chosenDocument(), chosen);
        // Yes is queued for the next question; the copy is then overwritten and a second row is
        // added.
        f.env.dialogs().queue(dialogs::Answer::Yes);
        QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
        QCOMPARE(contentOf(copy), QByteArray("yeni"));
        QCOMPARE(f.rows(QStringLiteral("SELECT COUNT(*) FROM [PersonelDosyalari]"), 1), QStringList{"2"});
    }

    // a copy that cannot be made at "KAYDET" is told and saves no row
    void failedCopySavesNoRow()
    {
        StaffFixture f;
        f.addStaff(QStringLiteral("Ali Veli"));
        TFormInsanKaynaklari *w = f.openStaff();
        // A plain file named BELGE keeps the folder from being made, so the copy fails.
        writeFile(f.env.path(QStringLiteral("BELGE")), "bir dosya, klasör değil");
        w->ComboBox5->setCurrentIndex(0);
        w->Edit12->setText(QStringLiteral("Rapor"));
        chooseDocument(w, writeFile(f.env.path(QStringLiteral("yeni.pdf")), "yeni"));
        QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
        QCOMPARE(f.env.dialogs().lastText(), StaffDocuments::copyFailedMessage());
        QCOMPARE(f.rows(QStringLiteral("SELECT COUNT(*) FROM [PersonelDosyalari]"), 1), QStringList{"0"});
        QCOMPARE(w->Edit12->text(), QStringLiteral("Rapor")); // the entries stay for another try
    }

    // open() refuses a file outside the folder, a link inside it that points outside, a missing
    // file, a path that climbs out with "..", and an empty path. Only the real file inside is
    // opened.
    void openAndDeleteOnlyInsideTheFolder()
    {
        StaffFixture f;
        TFormInsanKaynaklari *w = f.openStaff();
        const QString folder = f.env.path(QStringLiteral("BELGE/PERSONEL"));
        const QString inside = writeFile(folder + QStringLiteral("/Sözleşme.pdf"), "x");
        const QString outside = writeFile(f.env.path(QStringLiteral("veritabani.yedek")), "önemli");
        const QString link = folder + QStringLiteral("/bağ.pdf");
        QVERIFY(QFile::link(outside, link));
        const QString gone = folder + QStringLiteral("/Gitti.pdf");
        const QString climbing = folder + QStringLiteral("/../../veritabani.yedek");
        StaffDocuments docs(*f.connection, f.env.path());
        {
            platform::DesktopOpenRecorder opened;
            for (const QString &path : {outside, link, gone, climbing, QString()})
                QVERIFY2(!docs.open(path), qPrintable(path));
            QVERIFY(docs.open(inside));
            QCOMPARE(opened.opened(), QStringList{inside});
        }

        // "Delete" on the list: the row goes in every case; only the file inside is removed
        for (const QString &path : {outside, link, climbing, gone, inside})
            f.connection->insert(QStringLiteral("PersonelDosyalari"), {{QStringLiteral("CalisanAdi"), path}, {QStringLiteral("DosyaKonumu"), path}});
        // Ordered by "no", so row 0 is always the earliest insert left, matching the order of
        // said.
        w->qDosyalar.setOrder(QStringLiteral("no"));
        const QString kept = QStringLiteral(" BELGE/PERSONEL klasöründe olmadığından silinmedi; yalnızca kaydı silindi.");
        const QStringList said{outside + kept, link + kept, climbing + kept, gone + QStringLiteral(" silinemedi."),
                               inside + QStringLiteral(" başarıyla silindi.")};
        StaffFixture::deleteRow(w->DBGrid3, 0, w->PopupMenu3); // answered No
        QCOMPARE(f.env.dialogs().lastText(), QStringLiteral("Seçilen kaydı silmek istediğinizden emin misiniz??"));
        // Each queued Yes deletes the top row and checks its message. The missing file gets
        // "silinemedi", and only the file inside is reported as removed.
        for (const QString &message : said) {
            f.env.dialogs().queue(dialogs::Answer::Yes);
            StaffFixture::deleteRow(w->DBGrid3, 0, w->PopupMenu3);
            QCOMPARE(f.env.dialogs().lastText(), message);
        }
        // The rows are all gone, yet the file outside is untouched, whether reached directly,
        // through the link or by climbing.
        QVERIFY(f.dump(QStringLiteral("PersonelDosyalari")).isEmpty());
        QCOMPARE(contentOf(outside), QByteArray("önemli"));
        QVERIFY(!QFileInfo::exists(inside));
    }
};

DORNIKA_TEST(TestStaffDocuments)
#include "TestStaffDocuments.moc"
