/*
 * Drives the settings window TFormFisAyar through an AccountFixture or ShopFixture and checks what
 * each control does. It covers how the window is opened and counted as a working window, and what
 * the shop, printer and design save buttons store. It also covers how the design, printer,
 * database and theme boxes are filled, what the designer keys open, how the database box ends the
 * program, and what closing deletes. Each test builds its own fixture. Tests that change
 * process-wide state restore it before returning: the document catalogue through a scope guard,
 * and the application style sheet by hand.
 */
#include "AccountFixture.h"
#include "TestRegistry.h"

#include "platform/SettingsNames.h"
#include "report/PrinterChoice.h"
#include "shell/DatabaseChoice.h"
#include "shell/ImmediateEnd.h"
#include "shell/SettingsCommands.h"
#include "shell/TFormFisAyar.h"
#include "shell/TMdiForm.h"

#include "designer/DesignModel.h"
#include "designer/ReportDesigner.h"
#include "products/BarcodeLabel.h"
#include "products/documents/ProductDocuments.h"
#include "report/DocumentCatalogue.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using shell::TFormFisAyar;

namespace {

// Text the boxes show when nothing is chosen; where a row types it as the design, the test expects
// an empty string stored, not this text.
const QString Bos = QString::fromUtf8("BOŞ");

// Creates or truncates the file with the given bytes; a failed open records a test failure and
// returns from this helper only, so the calling test goes on.
void touch(const QString &path, const QByteArray &content = "x")
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// Item texts in list order, so a test can compare a box's whole list at once, including an empty
// one.
QStringList items(const QComboBox *box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list << box->itemText(i);
    return list;
}

// The table name goes straight into the brackets, so this helper is only given the fixed names the
// tests use.
int rows(db::Connection &c, const QString &table)
{
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM [%1]").arg(table)).toInt();
}

// the database box as a user picks from its list
void choose(QComboBox *box, const QString &item)
{
    // Setting the index emits the change signal just as a user's pick does, which is what makes
    // the window react; a text not in the list gives -1 and clears the box.
    box->setCurrentIndex(box->findText(item));
}

} // namespace

class TestSettingsWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void openedFromTheMenuOrTheProductEditor()
    {
        // Fresh account per test, so settings, dialogs and working-window counts start empty.
        AccountFixture f;
        shell::installSettingsCommands(f.main);
        f.main.claimWorkingWindow(); // another working window is open
        // The command still reports itself handled; the refusal shows up only as the message and
        // the missing window.
        QVERIFY(f.main.run(QStringLiteral("MaazaFiAyar1")));
        QCOMPARE(f.env.dialogs().lastText(), QStringLiteral("Lütfen Önce Açık Olan Formu Kapatın."));
        QVERIFY(!f.main.widget.findChild<TFormFisAyar *>());

        // the product editor keeps its own claim and opens it anyway, on the import tab
        QPointer<QWidget> w = shell::openSettingsOnImport(f.main);
        // The product editor's call returns the window itself, kept in a QPointer so its later
        // deletion can be observed.
        auto *settings = qobject_cast<TFormFisAyar *>(w.data());
        QVERIFY(settings);
        QCOMPARE(settings->windowTitle(), QStringLiteral("AYARLAR"));
        QCOMPARE(settings->PageControl1->currentWidget(), settings->TabSheet3);
        // Two working windows: the one claimed above and this settings window, which was opened
        // past that claim.
        QCOMPARE(f.main.openWorkingWindows(), 2);
        settings->BitBtn21->click();
        // The close button's deletion is deferred, so the check waits for the event loop until the
        // QPointer turns null.
        QTRY_VERIFY(w.isNull());
        QCOMPARE(f.main.openWorkingWindows(), 1);

        f.main.releaseWorkingWindow();
        // With the claim released, the menu command now opens the window, this time on the first
        // tab.
        QVERIFY(f.main.run(QStringLiteral("MaazaFiAyar1")));
        settings = f.main.widget.findChild<TFormFisAyar *>();
        QVERIFY(settings);
        QCOMPARE(settings->PageControl1->currentIndex(), 0);
        QCOMPARE(settings->size(), QSize(959, 589));
        QVERIFY(settings->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(f.main.openWorkingWindows(), 1);
        // Deleting the window is enough to free its working-window count; no close button is
        // involved.
        delete settings;
        QCOMPARE(f.main.openWorkingWindows(), 0);
    }

    void shopDetailsMakeOneRowAndNameTheShop()
    {
        // ShopFixture gives a real connection, so the ayarlar table can be counted directly.
        ShopFixture f;
        shell::TMdiForm form(*f.shop);
        shell::installSettingsCommands(form);
        // Triggering the main form's action goes through the same command installed above.
        form.MaazaFiAyar1->trigger();
        auto *w = form.findChild<TFormFisAyar *>();
        QVERIFY(w);
        QVERIFY(w->Edit1->text().isEmpty());

        w->Edit1->setText(QStringLiteral("Çınar Market"));
        w->Edit8->setText(QStringLiteral("Pazar günü kapalıyız"));
        // The first save inserts the single ayarlar row and copies the shop name into the main
        // form's Label2.
        w->BitBtn1->click();
        QCOMPARE(f.env.dialogs().lastText(), QStringLiteral("Mağaza Bilgileriniz Başarılı Bir Şekilde Kaydedilmiştir."));
        QCOMPARE(form.Label2->text(), QStringLiteral("Çınar Market"));
        QCOMPARE(rows(*f.connection, QStringLiteral("ayarlar")), 1);

        w->Edit1->setText(QStringLiteral("Çınar Market 2"));
        // A second save updates that row instead of adding one, so the count stays 1.
        w->BitBtn1->click();
        QCOMPARE(rows(*f.connection, QStringLiteral("ayarlar")), 1);
        QCOMPARE(f.connection->scalar(QStringLiteral("SELECT [magazaAdi] FROM [ayarlar]")).toString(),
                 QStringLiteral("Çınar Market 2"));
        QCOMPARE(form.Label2->text(), QStringLiteral("Çınar Market 2"));

        // longer than its column: refused, naming the field, nothing stored
        w->Edit1->setText(QString(51, QChar(u'Ş')));
        w->Edit3->setText(QStringLiteral("Ayşe Kaya"));
        w->BitBtn1->click();
        QCOMPARE(f.env.dialogs().lastText(), QStringLiteral("Mağaza Adı en fazla 50 karakter olabilir."));
        // kisiAdi stays empty although Edit3 held a valid value, so the long name stops the whole
        // save, not just its own field.
        QVERIFY(f.connection->scalar(QStringLiteral("SELECT [kisiAdi] FROM [ayarlar]")).toString().isEmpty());
        // The label keeps the last stored name, not the refused one.
        QCOMPARE(form.Label2->text(), QStringLiteral("Çınar Market 2"));
        QPointer<TFormFisAyar> closed = w;
        w->close();
        QTRY_VERIFY(closed.isNull());

        // reopened, it shows what was stored
        form.MaazaFiAyar1->trigger();
        w = form.findChild<TFormFisAyar *>();
        QCOMPARE(w->Edit1->text(), QStringLiteral("Çınar Market 2"));
        QCOMPARE(w->Edit8->text(), QStringLiteral("Pazar günü kapalıyız"));
        delete w;
    }

    // Each row names a save button, its printer and design boxes, the text typed as design, the
    // two setting names the button writes and its message.
    void documentSaveButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("printerBox");
        QTest::addColumn<QString>("designBox");
        QTest::addColumn<QString>("design");       // typed into the design box
        QTest::addColumn<QString>("printerValue");
        QTest::addColumn<QString>("designValue");
        QTest::addColumn<QString>("message");
        QTest::newRow("receipt") << "BitBtn5" << "ComboBox1" << "ComboBox2" << "fis.fr3" << "FisYazicisi"
                                 << "FisTasarim" << "Fiş Ayarlarınız Başarılı Bir Şekilde Kaydedilmiştir.";
        // Typing BOŞ as the design means no design, which is stored as an empty value.
        QTest::newRow("label, no design") << "BitBtn6" << "ComboBox3" << "ComboBox4" << Bos << "BarkodYazicisi"
                                          << "BarkodTasarim" << "Barkod Ayarlarınız Başarılı Bir Şekilde Kaydedilmiştir.";
        // A full path is stored as typed, just like the bare file name in the receipt row.
        QTest::newRow("invoice") << "BitBtn7" << "ComboBox5" << "ComboBox6" << "/yol/fatura.fr3" << "FaturaYazicisi"
                                 << "FaturaTasarim" << "Fatura Ayarlarınız Başarılı Bir Şekilde Kaydedilmiştir.";
        QTest::newRow("return receipt, no design")
            << "BitBtn12" << "ComboBox7" << "ComboBox8" << Bos << "FisiadeYazicisi" << "FisiadeTasarim"
            << "Fiş İade Ayarlarınız Başarılı Bir Şekilde Kaydedilmiştir.";
    }
    void documentSaveButtons()
    {
        QFETCH(QString, button);
        QFETCH(QString, printerBox);
        QFETCH(QString, designBox);
        QFETCH(QString, design);
        QFETCH(QString, printerValue);
        QFETCH(QString, designValue);
        QFETCH(QString, message);
        AccountFixture f;
        // Two printers are installed, so index 1 picked below is the second one and every row
        // expects it stored.
        report::FakePrinters printers({QStringLiteral("Kasa"), QStringLiteral("Etiket")});
        auto *w = TFormFisAyar::openFromMenu(f.main);
        // With no design stored, the design box opens on BOŞ.
        QCOMPARE(w->findChild<QComboBox *>(designBox)->currentText(), Bos);
        w->findChild<QComboBox *>(printerBox)->setCurrentIndex(1);
        w->findChild<QComboBox *>(designBox)->setEditText(design);
        w->findChild<QPushButton *>(button)->click();

        QCOMPARE(f.env.dialogs().lastText(), message);
        QCOMPARE(f.value(printerValue), QStringLiteral("Etiket"));
        // BOŞ is turned into an empty string on saving; any other typed design is stored
        // unchanged.
        QCOMPARE(f.value(designValue), design == Bos ? QString() : design);
        // The design key is written even when its value is empty.
        QVERIFY(f.env.settings().contains(designValue));
        // Only the printer and design keys of the pressed button are written, two in all.
        QCOMPARE(f.env.settings().values().size(), 2); // nothing else is written
        // Saving leaves the window open, unlike the theme buttons.
        QVERIFY(w->isVisible());
        delete w;
    }

    // What the invoice's printer box shows, and what "Fatura Ayarlarını
    // Kaydet" stores when it is left so: no printer stored stays none, so the
    // invoice follows a later change of the default printer.
    void printerBoxes_data()
    {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("stored");
        // The text the box opens on, which may be absent from its list.
        QTest::addColumn<QString>("shown");
        // What BitBtn7 then stores; empty means no invoice printer is kept.
        QTest::addColumn<QString>("saved");
        // Both nothing stored and a stored BOŞ open on BOŞ and save as empty.
        QTest::newRow("none stored") << QStringList{"Kasa", "Etiket"} << QString() << Bos << "";
        QTest::newRow("stored BOŞ") << QStringList{"Kasa", "Etiket"} << Bos << Bos << "";
        QTest::newRow("stored, installed") << QStringList{"Kasa", "Etiket"} << "Etiket" << "Etiket" << "Etiket";
        // A printer no longer installed stays shown and is saved back unchanged rather than
        // replaced.
        QTest::newRow("stored, no longer installed") << QStringList{"Kasa"} << "Eski Yazıcı" << "Eski Yazıcı"
                                                     << "Eski Yazıcı";
        // With no printer installed, the list is empty and the box still shows BOŞ.
        QTest::newRow("no printer") << QStringList{} << QString() << Bos << "";
    }
    void printerBoxes()
    {
        QFETCH(QStringList, installed);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(QString, saved);
        AccountFixture f;
        // The first installed printer is the default; value(0) gives an empty name when the list
        // is empty.
        report::FakePrinters printers(installed, installed.value(0));
        f.write(setting::FaturaYazicisi, stored);
        auto *w = TFormFisAyar::openFromMenu(f.main);
        QCOMPARE(w->ComboBox5->currentText(), shown);
        // The list holds exactly the installed printers; BOŞ or an old name is shown as text, not
        // added as an item.
        QCOMPARE(items(w->ComboBox5), installed);
        w->BitBtn7->click();
        QCOMPARE(f.value(QStringLiteral("FaturaYazicisi")), saved);
        delete w;
    }

    void designFromTheListOrTheDialog()
    {
        AccountFixture f;
        // Files directly in the shop folder, plus one in a subfolder, so the test can check which
        // of them the design lists take.
        touch(f.env.path(QStringLiteral("fis.fr3")));
        touch(f.env.path(QStringLiteral("ETIKET.FR3")));
        touch(f.env.path(QStringLiteral("notlar.txt")));
        QDir().mkpath(f.env.path(QStringLiteral("tasarimlar")));
        const QString picked = f.env.path(QStringLiteral("tasarimlar/ozel.fr3"));
        touch(picked);
        // Only the label design is stored, so only ComboBox4 opens on a name.
        f.write(setting::BarkodTasarim, QStringLiteral("ETIKET.FR3"));

        auto *w = TFormFisAyar::openFromMenu(f.main);
        // Only .fr3 files directly in the folder are listed, the upper-case extension included;
        // notlar.txt and the file under tasarimlar are not.
        QCOMPARE(items(w->ComboBox2), (QStringList{"ETIKET.FR3", "fis.fr3"}));
        QCOMPARE(w->ComboBox2->currentText(), Bos);
        QCOMPARE(w->ComboBox4->currentText(), QStringLiteral("ETIKET.FR3"));

        // from the list: the bare name
        w->ComboBox2->setCurrentIndex(1);
        w->BitBtn5->click();
        QCOMPARE(f.value(setting::FisTasarim), QStringLiteral("fis.fr3"));

        // through the dialog: the full path
        QTimer::singleShot(0, w, [&] {
            w->OpenDialog1->selectFile(picked);
            static_cast<QDialog *>(w->OpenDialog1)->accept();
        });
        w->BitBtn8->click();
        // The dialog's pick goes into the box as a full path but is not stored until BitBtn5 is
        // pressed.
        QCOMPARE(w->ComboBox2->currentText(), picked);
        QCOMPARE(f.value(setting::FisTasarim), QStringLiteral("fis.fr3")); // nothing stored yet

        // cancelled after that pick: the box keeps it
        QTimer::singleShot(0, w, [&] { w->OpenDialog1->reject(); });
        w->BitBtn8->click();
        QCOMPARE(w->ComboBox2->currentText(), picked);
        w->BitBtn5->click();
        // The picked path is stored whole, unlike a pick from the list.
        QCOMPARE(f.value(setting::FisTasarim), picked);
        delete w;
    }

    void designerKeysOpenTheirOwnDocument_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("document");
        QTest::newRow("receipt") << "BitBtn2" << "frxReportFisim";
        QTest::newRow("label") << "BitBtn3" << "frxReportbarkod";
        QTest::newRow("invoice") << "BitBtn4" << "frxReportAnlikFatura";
        QTest::newRow("return receipt") << "BitBtn11" << "frxReportiade";
    }
    void designerKeysOpenTheirOwnDocument()
    {
        QFETCH(QString, key);
        QFETCH(QString, document);
        AccountFixture f;
        // The catalogue is shared by the whole process; the guard clears it when the test leaves,
        // even on a failed check.
        report::DocumentCatalogue &catalogue = report::DocumentCatalogue::program();
        auto cleared = qScopeGuard([&catalogue] { catalogue.clear(); });
        // a document not registered (not built) keeps its key disabled
        catalogue.clear();
        // The other three documents are registered by name only; the one under test is left out.
        for (const QString &name : {QStringLiteral("frxReportFisim"), QStringLiteral("frxReportbarkod"),
                                    QStringLiteral("frxReportAnlikFatura"), QStringLiteral("frxReportiade")}) {
            if (name == document)
                continue;
            report::DocumentKind kind;
            kind.name = name;
            catalogue.add(kind);
        }
        auto *w = TFormFisAyar::openFromMenu(f.main);
        // A key whose document is not in the catalogue opens disabled.
        QVERIFY(!w->findChild<QPushButton *>(key)->isEnabled());
        delete w;

        report::DocumentKind kind;
        kind.name = document;
        kind.title = QStringLiteral("Belge");
        // The built-in design carries the document's name as its page name, so the opened designer
        // can show which design it got.
        kind.builtInDesign = [document] {
            report::Design d;
            d.page.name = document;
            return d;
        };
        kind.rows = [](db::Connection &) { return report::DocumentRows(); };
        catalogue.add(kind);
        w = TFormFisAyar::openFromMenu(f.main);
        QString opened;
        // The designer runs modally when the key is clicked; this timer reads its kind and page
        // names from inside that loop, then cancels.
        QTimer::singleShot(0, w, [&opened] {
            auto *designer = qobject_cast<designer::ReportDesigner *>(QApplication::activeModalWidget());
            QVERIFY(designer);
            opened = designer->kind().name + QLatin1Char('/') + designer->model().design().page.name;
            designer->cancelButton->click();
        });
        QPushButton *designerKey = w->findChild<QPushButton *>(key);
        QVERIFY(designerKey->isEnabled());
        designerKey->click();
        // For example, BitBtn3 must give "frxReportbarkod/frxReportbarkod": the key's own kind,
        // opened on that kind's built-in design.
        QCOMPARE(opened, document + QLatin1Char('/') + document);
        delete w;
    }

    void designerOkChangesTheNextLabelCancelDoesNot()
    {
        AccountFixture f;
        report::DocumentCatalogue &catalogue = report::DocumentCatalogue::program();
        auto cleared = qScopeGuard([&catalogue] { catalogue.clear(); });
        catalogue.clear();
        // The real product documents are registered, so the label below is built from an actual
        // design.
        products::registerDocuments(catalogue);
        const int urunNo = f.connection->insert(QStringLiteral("Urunler"), {{QStringLiteral("UrunAdi"), QStringLiteral("Lokum")},
                                                                           {QStringLiteral("SeriNumarasi"), QStringLiteral("555")}});
        auto labelItems = [&] {
            // Item count on the first page of the label prepared for the inserted product;
            // value(0) gives an empty page if none exists.
            return products::BarcodeLabel::fromSettings().prepareByUrunNo(f.shop->tableUrunler, urunNo).pages.value(0).items.size();
        };
        // The label design starts with 4 items.
        QCOMPARE(labelItems(), 4);
        auto *w = TFormFisAyar::openFromMenu(f.main);

        // a text added and saved as a file of the shop's folder, then "Tamam"
        QTimer::singleShot(0, w, [&f] {
            auto *designer = qobject_cast<designer::ReportDesigner *>(QApplication::activeModalWidget());
            QVERIFY(designer);
            designer->addText();
            QVERIFY(designer->saveAs(f.env.path(QStringLiteral("etiket2.fr3"))));
            designer->okButton->click();
        });
        w->BitBtn3->click();
        // After OK, the next label has the added text, 5 items.
        QCOMPARE(labelItems(), 5);
        QVERIFY(items(w->ComboBox4).contains(QStringLiteral("etiket2.fr3"))); // to be chosen at once
        // The change reaches the label although no setting was written.
        QVERIFY(f.env.settings().values().isEmpty());                         // no setting changed

        // opened again on the kept design: a line added, then "İptal" and its question answered Yes
        QTimer::singleShot(0, w, [&f] {
            auto *designer = qobject_cast<designer::ReportDesigner *>(QApplication::activeModalWidget());
            QVERIFY(designer);
            // The designer reopens on the kept design, which still has 5 items.
            QCOMPARE(designer->model().design().pageItems.size(), 5);
            designer->addLine();
            // The queued Yes answers the question cancelling asks, so the added line is dropped.
            f.env.dialogs().queue(dialogs::Answer::Yes);
            designer->cancelButton->click();
        });
        w->BitBtn3->click();
        // Cancel leaves the next label as OK last left it.
        QCOMPARE(labelItems(), 5);
        delete w;
    }

    void fileDatabaseChoice_data()
    {
        QTest::addColumn<QString>("choice");     // `veritabani` before
        // Whether the stored server values are removed after switching to the file database.
        QTest::addColumn<bool>("serverValuesGo");
        QTest::newRow("from the server") << "sql" << true;
        QTest::newRow("already the file") << QString() << false;
        // Only lower-case "sql" counts as the server choice; "SQL" stored is treated like no
        // choice.
        QTest::newRow("other case is the file") << "SQL" << false;
    }
    void fileDatabaseChoice()
    {
        QFETCH(QString, choice);
        QFETCH(bool, serverValuesGo);
        AccountFixture f;
        // Slot K1 is set up and marked as logged in, so K1Aktif starts at "1" and its reset can be
        // seen.
        AccountFixture::setUp(frame::Slot::K1, QStringLiteral("ali"), QStringLiteral("1234"));
        frame::AccountSlots().markLoggedIn(frame::Slot::K1, frame::Workstation::current());
        f.write(setting::veritabani, choice);
        f.write(setting::veritabaniServer, QStringLiteral("sunucu"));
        // Records requests to end the program instead of ending it.
        shell::ImmediateEndRecorder ends;
        auto *w = TFormFisAyar::openFromMenu(f.main);
        // The box opens with nothing selected, whatever is stored.
        QVERIFY(w->ComboBox14->currentText().isEmpty());
        QCOMPARE(items(w->ComboBox14), (QStringList{"ACCESS", "SQL"}));

        // "Hayır": nothing happens
        f.env.dialogs().queue(dialogs::Answer::No);
        choose(w->ComboBox14, QStringLiteral("ACCESS"));
        QCOMPARE(f.env.dialogs().shown().size(), 1);
        QCOMPARE(f.env.dialogs().shown().first().title, QStringLiteral("DORNIKA"));
        QCOMPARE(f.env.dialogs().lastText(), QStringLiteral(" Veritabanı değişikliği yapıyorsunuz.\r\n Bu verilerinizin "
                                                            "değişmesine neden olacaktır.\r\nOnaylıyor musunuz?      "));
        QCOMPARE(f.value(setting::veritabaniServer), QStringLiteral("sunucu"));
        QCOMPARE(f.value(QStringLiteral("K1Aktif")), QStringLiteral("1"));
        // After No, no setting changes and the program does not end.
        QCOMPARE(ends.ends(), 0);

        // "Evet"
        choose(w->ComboBox14, QStringLiteral("SQL"));
        f.env.dialogs().queue(dialogs::Answer::Yes);
        choose(w->ComboBox14, QStringLiteral("ACCESS"));
        QCOMPARE(f.env.dialogs().lastText(), QStringLiteral("ACCESS Bağlantısı Başarılı bir şekilde "
                                                            "Gerçekleştirilmiştir. Yeniden Başlatmak için kapatılacaktır."));
        // With "sql" stored before, both keys are removed; otherwise they stay as they were.
        QCOMPARE(f.env.settings().contains(setting::veritabani), !serverValuesGo);
        QCOMPARE(f.env.settings().contains(setting::veritabaniServer), !serverValuesGo);
        // The logged-in mark is cleared before the program ends, exactly once.
        QCOMPARE(f.value(QStringLiteral("K1Aktif")), QStringLiteral("0"));
        QCOMPARE(ends.ends(), 1);
        delete w;
    }

    void serverChoice()
    {
        AccountFixture f;
        // The Y slot is used here, so YAktif is the mark whose reset is checked.
        AccountFixture::setUp(frame::Slot::Y, QStringLiteral("patron"), QStringLiteral("1234"));
        frame::AccountSlots().markLoggedIn(frame::Slot::Y, frame::Workstation::current());
        shell::ImmediateEndRecorder ends;
        auto *w = TFormFisAyar::openFromMenu(f.main);
        // The server group stays hidden until SQL is picked.
        QVERIFY(w->GroupBox6->isHidden());
        QCOMPARE(w->Edit15->echoMode(), QLineEdit::Password);

        // "SQL" only shows the group and the note
        choose(w->ComboBox14, QStringLiteral("SQL"));
        // Picking SQL only shows controls; nothing is stored and no dialog appears.
        QVERIFY(!w->GroupBox6->isHidden());
        QVERIFY(!w->Label35->isHidden());
        QVERIFY(!f.env.settings().contains(setting::veritabani));
        QVERIFY(f.env.dialogs().shown().isEmpty());

        // no server answers here: the driver's error, nothing stored
        w->Edit12->setText(QStringLiteral("127.0.0.1"));
        w->Edit13->setText(QStringLiteral("dukkan"));
        w->Edit14->setText(QStringLiteral("sa"));
        w->Edit15->setText(QStringLiteral("gizli;şifre"));
        // With no server reachable, only the driver's error is shown, and it is shown once.
        w->BitBtn19->click();
        QCOMPARE(f.env.dialogs().shown().size(), 1);
        QCOMPARE(f.env.dialogs().shown().first().icon, dialogs::Icon::Error);
        QVERIFY(!f.env.dialogs().lastText().isEmpty());
        QVERIFY(!f.env.settings().contains(setting::veritabani));
        QCOMPARE(f.value(QStringLiteral("YAktif")), QStringLiteral("1"));
        QCOMPARE(ends.ends(), 0);

        // a server that answers: the five values, then the message, then the end
        db::ServerLogin tried;
        // Replaces the real connection attempt with one that records the login and returns; the
        // guard puts the real one back.
        shell::DatabaseChoice::setConnectionTry([&](const db::ServerLogin &login) { tried = login; });
        const auto realTryAgain = qScopeGuard([] { shell::DatabaseChoice::setConnectionTry({}); });
        QStringList storedWhenTold;
        // Reads the five values at the moment the message appears, which shows they were stored
        // before it.
        f.env.dialogs().onShow([&](const dialogs::Shown &) {
            for (const char *name : {"veritabani", "veritabaniServer", "veritabaniDB", "veritabaniUser",
                                     "veritabaniPassword"})
                storedWhenTold << f.value(QString::fromLatin1(name));
        });
        w->BitBtn19->click();
        // The password reaches the connection unchanged, semicolon and non-ASCII letter included.
        QCOMPARE(tried.password, QStringLiteral("gizli;şifre"));
        // The choice is stored as lower-case "sql", the form the file-database test treats as the
        // server.
        QCOMPARE(storedWhenTold,
                 (QStringList{"sql", "127.0.0.1", "dukkan", "sa", "gizli;şifre"}));
        QCOMPARE(f.env.dialogs().lastText(), QStringLiteral("SQL Bağlantısı Başarılı bir şekilde Gerçekleştirilmiştir. "
                                                            "Yeniden başlatmak için programdan çıkılıyor."));
        QCOMPARE(f.value(QStringLiteral("YAktif")), QStringLiteral("0"));
        // Success clears the Y slot's mark and ends the program exactly once.
        QCOMPARE(ends.ends(), 1);
        delete w;
    }

    void themeOnAndOff()
    {
        AccountFixture f;
        QDir().mkpath(f.env.path(QStringLiteral("TEMALAR")));
        // Two themes inside TEMALAR and one file outside it, with distinct contents so the applied
        // sheet shows which file was read.
        touch(f.env.path(QStringLiteral("TEMALAR/GECE.asz")), "QWidget { color: #010203; }");
        touch(f.env.path(QStringLiteral("TEMALAR/ZÜMRÜT.asz")), "/* zümrüt */");
        touch(f.env.path(QStringLiteral("x.asz")), "QWidget { color: red; }");
        // The application style sheet is global, so it is saved here and restored at the end.
        const QString before = qApp->styleSheet();

        QPointer<TFormFisAyar> w = TFormFisAyar::openFromMenu(f.main);
        // Only the files in TEMALAR are listed; x.asz one level up is not.
        QCOMPARE(items(w->ComboBox15), (QStringList{"GECE.asz", "ZÜMRÜT.asz"}));
        // The active-theme label stays hidden while no TEMA is stored.
        QVERIFY(w->Label36->isHidden());

        // a name that reaches out of the folder: neither applied nor stored
        w->ComboBox15->setEditText(QStringLiteral("../x.asz"));
        w->BitBtn17->click();
        QCOMPARE(qApp->styleSheet(), before);
        QVERIFY(!f.env.settings().contains(setting::TEMA));
        QVERIFY(!w.isNull() && w->isVisible());

        // Index 0 is GECE.asz; applying it sets its exact content, stores its name and closes the
        // window.
        w->ComboBox15->setCurrentIndex(0);
        w->BitBtn17->click();
        QCOMPARE(qApp->styleSheet(), QStringLiteral("QWidget { color: #010203; }"));
        QCOMPARE(f.value(setting::TEMA), QStringLiteral("GECE.asz"));
        QTRY_VERIFY(w.isNull());
        QCOMPARE(f.main.openWorkingWindows(), 0);

        w = TFormFisAyar::openFromMenu(f.main);
        QCOMPARE(w->ComboBox15->currentText(), QStringLiteral("GECE.asz"));
        // The off button clears the style sheet, stores "0" and closes the window too.
        w->BitBtn20->click();
        QVERIFY(qApp->styleSheet().isEmpty());
        QCOMPARE(f.value(setting::TEMA), QStringLiteral("0"));
        QTRY_VERIFY(w.isNull());

        w = TFormFisAyar::openFromMenu(f.main);
        // A stored "0" opens in the box as text and shows the active-theme label.
        QCOMPARE(w->ComboBox15->currentText(), QStringLiteral("0"));
        QVERIFY(!w->Label36->isHidden());
        QCOMPARE(w->Label36->text(), QStringLiteral("Aktif Temanız : 0"));
        delete w;
        // Puts back the style sheet saved above for later tests.
        qApp->setStyleSheet(before);
    }

    void closingRemovesOnlyTheImportsOwnRows_data()
    {
        // An empty value means the window's own close, not a button.
        QTest::addColumn<QString>("closedBy");
        QTest::newRow("KAPAT") << "kapat";
        QTest::newRow("KAPAT of the theme tab") << "BitBtn22";
        QTest::newRow("the close box") << QString();
    }
    void closingRemovesOnlyTheImportsOwnRows()
    {
        QFETCH(QString, closedBy);
        AccountFixture f;
        db::Connection &c = *f.connection;
        // a held sale and a day figure of other features
        c.insert(QStringLiteral("Tablo3"), {{QStringLiteral("Alan1"), QStringLiteral("bekleyen satış")}});
        c.insert(QStringLiteral("Tablo2"), {{QStringLiteral("Alan1"), QStringLiteral("gün özeti")}});

        QPointer<TFormFisAyar> w = TFormFisAyar::openFromMenu(f.main);
        using Table = shell::ScratchRows::Table;
        // The import's own rows go into the same two tables, bringing the total to four.
        w->importRows().append(Table::Staging, {{QStringLiteral("Alan1"), QStringLiteral("Elma")}});
        w->importRows().append(Table::Rejected, {{QStringLiteral("Alan1"), QStringLiteral("869")}});
        QCOMPARE(rows(c, QStringLiteral("Tablo3")) + rows(c, QStringLiteral("Tablo2")), 4);
        if (closedBy.isEmpty())
            w->close();
        else
            w->findChild<QPushButton *>(closedBy)->click();
        // Every way of closing deletes the window.
        QTRY_VERIFY(w.isNull());

        QCOMPARE(c.scalar(QStringLiteral("SELECT [Alan1] FROM [Tablo3]")).toString(), QStringLiteral("bekleyen satış"));
        QCOMPARE(c.scalar(QStringLiteral("SELECT [Alan1] FROM [Tablo2]")).toString(), QStringLiteral("gün özeti"));
        // Only the two rows the import added are removed; the other features' rows keep their
        // values.
        QCOMPARE(rows(c, QStringLiteral("Tablo3")) + rows(c, QStringLiteral("Tablo2")), 2);
        QCOMPARE(f.main.openWorkingWindows(), 0);
    }
};

DORNIKA_TEST(TestSettingsWindow)
#include "TestSettingsWindow.moc"
