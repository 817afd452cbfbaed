/*
 * Qt Test cases that build the shell's main MDI form over a fixture shop and check how it starts,
 * reads and stores its theme and picture settings, and enables and runs its commands. Each case
 * makes a ShopFixture, whose environment records shown dialogs and holds the settings store, then
 * constructs TMdiForm on its shop and checks the form's public widgets, that dialog log and those
 * settings. The form installs its theme on the whole application, so cleanup empties the style
 * sheet after every case. WorkingTestWindow claims a working-window slot when it is built and
 * gives it back when it closes, which lets oneWindowAtATime and daySummary check that only one
 * working command runs at a time.
 */
#include "ShopFixture.h"
#include "TestRegistry.h"

#include "core/TurkishText.h"
#include "frame/WorkingWindow.h"
#include "platform/ClickLabel.h"
#include "platform/SettingsNames.h"
#include "shell/AccountProfiles.h"
#include "shell/DaySummaryCommand.h"
#include "shell/PictureBox.h"
#include "shell/TAboutBox.h"
#include "shell/TAboutBox3.h"
#include "shell/TMdiForm.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using shell::TMdiForm;

namespace {

// The theme the form applies when no TEMA setting is stored: startWithEmptySettings compares the
// application style sheet with this file's text. The name is built from UTF-8 because it holds a
// dotted capital I.
const QString shippedTheme = QString::fromUtf8("KOYUMAVİ.asz");

// Copies the theme from the source tree into the environment's TEMALAR folder and returns the
// source file's text, so a case can compare it with the application style sheet. It returns an
// empty string when the source cannot be opened, and startWithEmptySettings rejects that. A failed
// copy, such as one onto a file already there, is not checked.
QString installShippedTheme(const TestEnvironment &env)
{
    // QFile::copy does not create folders, so TEMALAR must exist before the copy.
    QDir().mkpath(env.path(QStringLiteral("TEMALAR")));
    const QString source = QStringLiteral(DORNIKA_SOURCE_ROOT "/themes/") + shippedTheme;
    QFile::copy(source, env.path(QStringLiteral("TEMALAR/")) + shippedTheme);
    QFile f(source);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// a working window as the back-office windows are: its duties attached at
// creation, released when it closes
class WorkingTestWindow : public QWidget
{
public:
    // WA_DeleteOnClose makes a close free the widget, so a QPointer to it turns null once the
    // deferred deletion runs. Building the WorkingWindow is what raises the form's count of open
    // working windows, as oneWindowAtATime shows going from 1 to 2.
    WorkingTestWindow(frame::MainWindowServices &main, frame::WorkingWindow::Options options)
    {
        setAttribute(Qt::WA_DeleteOnClose);
        duties = new frame::WorkingWindow(this, main, std::move(options));
    }
    // Kept so that closeEvent can give the claim back.
    frame::WorkingWindow *duties;

protected:
    // The release must come before the close is accepted. Without it the form's count of open
    // working windows would stay raised after the widget is gone, and oneWindowAtATime expects the
    // count to drop from 2 to 1.
    void closeEvent(QCloseEvent *event) override
    {
        duties->release();
        event->accept();
    }
};

// Appends one product named Çay with the given StoktakiBirimMiktari2 value. A null QVariant leaves
// that stock with no value, which the lowStockPanel rows use.
void addProduct(db::ShopData &shop, const QVariant &stock)
{
    shop.tableUrunler.appendRow({{QStringLiteral("UrunAdi"), QStringLiteral("Çay")}, {QStringLiteral("StoktakiBirimMiktari2"), stock}});
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs after every case and every data row. Without it a theme set by one case would still be
    // on the application, and a startupSettings row that expects no style sheet would fail.
    void cleanup() { qApp->setStyleSheet(QString()); }

    // Nothing is written to the settings, so everything checked here is the form's default.
    void startWithEmptySettings()
    {
        ShopFixture f;
        const QString theme = installShippedTheme(f.env);
        QVERIFY(!theme.isEmpty());
        TMdiForm form(*f.shop);

        // Constructing the form is enough to make it the main window that both the shell and the
        // frame globals return.
        QCOMPARE(shell::MdiForm(), &form);
        QCOMPARE(frame::mainWindow(), &form);
        QCOMPARE(qApp->styleSheet(), theme);
        // With no ResimGoster stored, the built-in picture Image2 is the one shown and "Resim
        // Gösterme" is ticked.
        QVERIFY(form.Image2->isVisibleTo(&form));
        QVERIFY(!form.Image1->isVisibleTo(&form));
        QVERIFY(form.menuResimGosterme->isChecked());
        // Label2 stays empty because the fixture shop has no magazaAdi row in Ayarlar.
        QCOMPARE(form.Label2->text(), QString());
        QCOMPARE(form.openWorkingWindows(), 0);
        // Panel1 is the low-stock panel, and the shop here holds no products at all.
        QVERIFY(!form.Panel1->isVisibleTo(&form));
        QVERIFY(f.env.dialogs().shown().isEmpty());

        // the bar: three menus shown, the others hidden; commands of windows
        // not there stay disabled, this window's own work
        QVERIFY(form.MenuDegisiklikler->menuAction()->isVisible());
        QVERIFY(!form.MenuSatislar->menuAction()->isVisible());
        QVERIFY(!form.MenuBugununSatislari->isVisible());
        // The doubled ampersand puts a literal "&" in the button text instead of marking a
        // mnemonic.
        QCOMPARE(form.ToolButton12->text(), QStringLiteral("ÜRÜN/STOK\nEKLE && DETAY"));
        QCOMPARE(form.yardimDORNIKA->shortcut(), QKeySequence(Qt::Key_F1));
        // the menu bar is made as the window is first shown (behind the sales
        // screen), with its menus in order, in the frame's type under the theme
        QVERIFY(!form.menu);
        // The menu bar is created by this first show and not earlier.
        form.show();
        QVERIFY(form.menu);
        QCOMPARE(form.menuBar(), form.menu);
        // Seven top-level menus in order, from MenuYeni first to Yardim1 last.
        QCOMPARE(form.menu->actions().size(), 7);
        QCOMPARE(form.menu->actions().constFirst(), form.MenuYeni->menuAction());
        QCOMPARE(form.menu->actions().constLast(), form.Yardim1->menuAction());
        QCOMPARE(form.menu->font(), form.font());
        QVERIFY(!form.ToolButton5->isEnabled());
        QVERIFY(form.ToolButton16->isEnabled());
        QVERIFY(form.VeritabannYedekle1->isEnabled());
        QVERIFY(!form.G1->isEnabled()); // the build names no notice service
        QVERIFY(!form.ToolButton10->isEnabled()); // no day-summary window yet: nothing to run
        // A command with no handler registered counts as disabled when asked by its name.
        QVERIFY(!form.isCommandEnabled(QStringLiteral("MenuBugununSatislari")));
        // Starting the form leaves no filter on the sales table.
        QVERIFY(f.shop->tableSatislar.filter().isEmpty());
        // Registering a handler, even an empty one, is what enables the tool button bound to the
        // command.
        form.setCommandHandler(QStringLiteral("MenuBugununSatislari"), [] {});
        QVERIFY(form.ToolButton10->isEnabled());
        QVERIFY(form.menuResimSec->isEnabled());

        // a login profile switches a command off with its tool button, or the button alone
        form.setCommandAllowed(QStringLiteral("MenuBugununSatislari"), false);
        QVERIFY(!form.ToolButton10->isEnabled());
        QVERIFY(!form.isCommandEnabled(QStringLiteral("MenuBugununSatislari")));
        form.setCommandAllowed(QStringLiteral("MenuBugununSatislari"), true);
        // Switching off ToolButton10 by its own name disables only the button; the menu command
        // with the same handler stays enabled.
        form.setCommandAllowed(QStringLiteral("ToolButton10"), false);
        QVERIFY(!form.ToolButton10->isEnabled());
        QVERIFY(form.isCommandEnabled(QStringLiteral("MenuBugununSatislari")));
        form.setCommandAllowed(QStringLiteral("ToolButton10"), true);
        QVERIFY(form.ToolButton10->isEnabled());
    }

    // applyLoginLock, before anyone logs in, turns off help and the background-picture menu but
    // leaves "about" on. Profile K2 turns those two back on while ToolButton10 stays off, and K1
    // turns everything back on.
    void loginProfilesSwitchTheCommands()
    {
        ShopFixture f;
        TMdiForm form(*f.shop);
        form.setCommandHandler(QStringLiteral("MenuBugununSatislari"), [] {});
        shell::applyLoginLock(form);
        QVERIFY(!form.ToolButton10->isEnabled());
        QVERIFY(!form.yardimDORNIKA->isEnabled());
        QVERIFY(!form.MenuArkaPlanResmi->menuAction()->isEnabled());
        QVERIFY(form.programHakknda1->isEnabled());

        shell::applyProfile(form, frame::Slot::K2);
        QVERIFY(!form.ToolButton10->isEnabled());
        QVERIFY(form.yardimDORNIKA->isEnabled());
        QVERIFY(form.MenuArkaPlanResmi->menuAction()->isEnabled());
        shell::applyProfile(form, frame::Slot::K1);
        QVERIFY(form.ToolButton10->isEnabled());

        // a menu the profile closes takes its items with it: their shortcuts
        // (Ctrl+U of "Stok Ekle") ask the same question
        form.setCommandHandler(QStringLiteral("MenuYeniUrun"), [] {});
        QVERIFY(form.isCommandEnabled(QStringLiteral("MenuYeniUrun")));
        QVERIFY(form.menuResimSec->isEnabled());
        // K5 closes the menu holding both items. menuResimSec sits one submenu deeper, and it is
        // disabled as well.
        shell::applyProfile(form, frame::Slot::K5);
        QVERIFY(!form.isCommandEnabled(QStringLiteral("MenuYeniUrun")));
        QVERIFY(!form.isCommandEnabled(QStringLiteral("menuResimSec"))); // two menus deep
        QVERIFY(!form.menuResimSec->isEnabled());
        shell::applyProfile(form, frame::Slot::K1);
        QVERIFY(form.isCommandEnabled(QStringLiteral("MenuYeniUrun")));
        QVERIFY(form.menuResimSec->isEnabled());
    }

    void startupSettings_data()
    {
        QTest::addColumn<QString>("tema");
        QTest::addColumn<QString>("resimGoster");
        QTest::addColumn<QString>("picture");   // "", "good" or "missing"
        QTest::addColumn<bool>("themed");
        QTest::addColumn<bool>("userPicture");  // Image1 shown, Image2 hidden
        QTest::addColumn<bool>("checked");      // "Resim Gösterme"
        QTest::addColumn<QString>("message");

        const QString gone = QStringLiteral("Arka Plan Resmi Silinmiş Veya Konumu Değiştirilmiş !");
        QTest::newRow("no theme, user picture") << "0" << "Evet" << "good" << false << true << false << QString();
        QTest::newRow("theme out of its folder") << "../" + shippedTheme << "Evet" << "" << false << true << false
                                                 << QString();
        QTest::newRow("picture gone") << "" << "Evet" << "missing" << true << true << true << gone;
        QTest::newRow("built-in chosen, picture gone") << "" << "Hayır" << "missing" << true << false << true << gone;
        QTest::newRow("built-in chosen, picture kept") << "" << "Hayır" << "good" << true << false << true << QString();
    }
    void startupSettings()
    {
        QFETCH(QString, tema);
        QFETCH(QString, resimGoster);
        QFETCH(QString, picture);
        QFETCH(bool, themed);
        QFETCH(bool, userPicture);
        QFETCH(bool, checked);
        QFETCH(QString, message);

        ShopFixture f;
        installShippedTheme(f.env);
        // Places a copy in the environment root, so that "../" taken from TEMALAR would reach a
        // real file. This shows that the refusal comes from the path leaving the folder, not from
        // a missing theme.
        QFile::copy(f.env.path(QStringLiteral("TEMALAR/")) + shippedTheme, f.env.path(shippedTheme));
        QString path;
        if (picture == QLatin1String("good")) {
            path = f.env.path(QStringLiteral("dukkan.jpg"));
            // A "good" row writes a real 40×20 JPG. A "missing" row only names silindi.jpg and
            // never creates it.
            QImage image(40, 20, QImage::Format_RGB32);
            image.fill(Qt::darkGreen);
            QVERIFY(image.save(path, "JPG"));
        } else if (picture == QLatin1String("missing")) {
            path = f.env.path(QStringLiteral("silindi.jpg"));
        }
        SettingsStore s = f.env.settings();
        s.write(setting::TEMA, tema);
        s.write(setting::ResimGoster, resimGoster);
        s.write(setting::ResimYolu, path);
        // A shop name in Ayarlar is what fills Label2.
        f.shop->tableAyarlar.appendRow({{QStringLiteral("magazaAdi"), QStringLiteral("Yıldız Market")}});

        TMdiForm form(*f.shop);
        QCOMPARE(!qApp->styleSheet().isEmpty(), themed);
        QCOMPARE(form.Image1->isVisibleTo(&form), userPicture);
        QCOMPARE(form.Image2->isVisibleTo(&form), !userPicture);
        QCOMPARE(form.menuResimGosterme->isChecked(), checked);
        QCOMPARE(form.Image1->hasPicture(), picture == QLatin1String("good"));
        // The stored path is kept even when its file is missing.
        QCOMPARE(form.pictureFileName(), path);
        QCOMPARE(form.Label2->text(), QStringLiteral("Yıldız Market"));
        QCOMPARE(f.env.dialogs().texts(), message.isEmpty() ? QStringList() : QStringList{message});

        // closing stores the picture choice as it now stands
        form.close();
        QCOMPARE(s.read(setting::ResimYolu), path);
        // The setting is stored inverted: a ticked "Resim Gösterme" is written as "Hayır", an
        // unticked one as "Evet".
        QCOMPARE(s.read(setting::ResimGoster), checked ? QStringLiteral("Hayır") : QStringLiteral("Evet"));
    }

    void pictureCommands()
    {
        ShopFixture f;
        SettingsStore s = f.env.settings();
        // "Evet" means the user's picture is wanted, so the menu item starts unticked.
        s.write(setting::ResimGoster, QStringLiteral("Evet"));
        TMdiForm form(*f.shop);
        QVERIFY(!form.menuResimGosterme->isChecked());

        // "Resim Seç": the chosen picture is loaded and stored; a cancelled
        // dialog uses the name it had again
        const QString path = f.env.path(QStringLiteral("vitrin.bmp"));
        QImage image(30, 30, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(path, "BMP"));
        // The file dialog runs modally inside trigger(). A zero-delay timer therefore fires once
        // its event loop is running, picks the file and accepts, and only then does trigger()
        // return.
        QTimer::singleShot(0, &form, [&] {
            form.ResimAc->selectFile(path);
            static_cast<QDialog *>(form.ResimAc)->accept();
        });
        form.menuResimSec->trigger();
        QVERIFY(form.Image1->hasPicture());
        QCOMPARE(s.read(setting::ResimYolu), path);
        QVERIFY(form.Image1->isVisibleTo(&form));
        // Clearing the stored path shows that the cancelled pick below writes the earlier name
        // back, and does not just leave the setting alone.
        s.write(setting::ResimYolu, QString());
        QTimer::singleShot(0, &form, [&] { form.ResimAc->reject(); });
        form.menuResimSec->trigger();
        QCOMPARE(s.read(setting::ResimYolu), path);

        // Each trigger flips the tick, stores the matching "Hayır" or "Evet" and swaps which
        // picture is visible.
        form.menuResimGosterme->trigger();
        QVERIFY(form.menuResimGosterme->isChecked());
        QCOMPARE(s.read(setting::ResimGoster), QStringLiteral("Hayır"));
        QVERIFY(form.Image2->isVisibleTo(&form));
        QVERIFY(!form.Image1->isVisibleTo(&form));

        form.menuResimGosterme->trigger();
        QCOMPARE(s.read(setting::ResimGoster), QStringLiteral("Evet"));
        QVERIFY(!form.Image2->isVisibleTo(&form));
        QVERIFY(form.Image1->isVisibleTo(&form));
    }

    // Stock of exactly 10 counts as low and shows the panel, while 10,5 does not. A negative stock
    // shows it, and a product with no stock value does not.
    void lowStockPanel_data()
    {
        QTest::addColumn<QVariant>("stock");
        QTest::addColumn<bool>("shown");
        QTest::newRow("10") << QVariant::fromValue(Money::fromInt(10)) << true;
        QTest::newRow("10,5") << QVariant::fromValue(Money::fromParts(10, 5000)) << false;
        QTest::newRow("negative") << QVariant::fromValue(Money::fromInt(-3)) << true;
        QTest::newRow("no value") << QVariant() << false;
    }
    void lowStockPanel()
    {
        QFETCH(QVariant, stock);
        QFETCH(bool, shown);
        ShopFixture f;
        addProduct(*f.shop, stock);
        TMdiForm form(*f.shop);
        QCOMPARE(form.Panel1->isVisibleTo(&form), shown);
        // Checking stock at start leaves the products table with no filter and still holding its
        // one row.
        QVERIFY(f.shop->tableUrunler.filter().isEmpty());
        QCOMPARE(f.shop->tableUrunler.recordCount(), 1);
    }

    // MenuYeniMusteri opens a large MDI child through runCommand, and the form must refuse any
    // other working command until that child closes.
    void oneWindowAtATime()
    {
        ShopFixture f;
        addProduct(*f.shop, QVariant::fromValue(Money::fromInt(2)));
        TMdiForm form(*f.shop);
        form.show();
        const QString item = QStringLiteral("MenuYeniMusteri");
        // QPointer turns null when the window is deleted after closing, which is what the waits
        // below look for.
        QPointer<WorkingTestWindow> opened;
        int created = 0;
        form.setCommandHandler(item, [&] {
            frame::runCommand(form, item, {true, true, true}, [&] {
                ++created;
                opened = new WorkingTestWindow(form, {true, true, false, item, frame::WorkingWindow::standardTables(form)});
                form.addLargeChild(opened);
            });
        });
        QVERIFY(form.ToolButton3->isEnabled());
        // Shows the alert panel and starts Timer2 before anything is opened, so the checks after
        // the click show that opening a working window hides the one and stops the other.
        form.showAlertPanels();

        // ToolButton3 is the tool button bound to MenuYeniMusteri.
        form.ToolButton3->click();
        QCOMPARE(created, 1);
        QVERIFY(form.isCommandChecked(item));
        QCOMPARE(form.openWorkingWindows(), 1);
        QVERIFY(!form.Panel1->isVisibleTo(&form));
        QVERIFY(!form.Timer2->isActive());
        QCOMPARE(form.MdiClient->subWindowList().size(), 1);

        // the item carries its mark: a second click returns at once, mark kept
        form.MenuYeniMusteri->trigger();
        QVERIFY(form.MenuYeniMusteri->isChecked());
        QCOMPARE(created, 1);
        QVERIFY(f.env.dialogs().shown().isEmpty());

        // another working command is refused while the window is open
        int other = 0;
        form.setCommandHandler(QStringLiteral("MenuTumSatislar"), [&] {
            frame::runCommand(form, QStringLiteral("MenuTumSatislar"), {true, true, true}, [&] { ++other; });
        });
        // ToolButton7 runs MenuTumSatislar, and the open window makes the form refuse it with a
        // message.
        form.ToolButton7->click();
        QCOMPARE(other, 0);
        QCOMPARE(f.env.dialogs().lastText(), QStringLiteral("Lütfen Önce Açık Olan Formu Kapatın."));

        // a window opened from the first and closed again leaves the first's claim
        auto *nested = new WorkingTestWindow(form, {});
        QCOMPARE(form.openWorkingWindows(), 2);
        nested->close();
        QCOMPARE(form.openWorkingWindows(), 1);
        // With the first window still open, the command is still refused.
        form.ToolButton7->click();
        QCOMPARE(other, 0);

        // Esc closes the active child window with its duties
        auto narrowed = f.shop->tableUrunler.narrow(db::eq(QStringLiteral("UrunNo"), 1));
        QTest::keyClick(opened.data(), Qt::Key_Escape);
        // The deletion is deferred through the event loop, so the check has to wait.
        QTRY_VERIFY(opened.isNull());
        QCOMPARE(form.openWorkingWindows(), 0);
        QVERIFY(!form.isCommandChecked(item));
        QVERIFY(f.shop->tableUrunler.filter().isEmpty());
        // With no working window left, the low-stock panel and its timer come back.
        QVERIFY(form.Panel1->isVisibleTo(&form));
        QVERIFY(form.Timer2->isActive());
        QTRY_COMPARE(form.MdiClient->subWindowList().size(), 0);
        // and with none open does nothing
        QTest::keyClick(&form, Qt::Key_Escape);
        QCOMPARE(form.openWorkingWindows(), 0);

        // Now that the claim is released, the refused command runs.
        form.ToolButton7->click();
        QCOMPARE(other, 1);

        // a large window that closes itself takes its frame along
        form.ToolButton3->click();
        QCOMPARE(created, 2);
        // Closing the child widget directly, and not through its MDI frame, still removes the
        // subwindow.
        opened->close();
        QTRY_COMPARE(form.MdiClient->subWindowList().size(), 0);
        QCOMPARE(form.openWorkingWindows(), 0);
    }

    void daySummary()
    {
        ShopFixture f;
        TMdiForm form(*f.shop);
        // Only a sale dated yesterday exists, so today has none.
        f.shop->tableSatislar.appendRow({{QStringLiteral("SatisTarihi"), QDate::currentDate().addDays(-1)}});
        int opened = 0;
        form.setCommandHandler(QStringLiteral("MenuBugununSatislari"),
                               [&] { shell::daySummaryCommand(form, [&] { ++opened; }); });
        // no sale today: the message, even while another window is open
        form.claimWorkingWindow();
        // The no-sale message comes even while a claim is held, so the day check runs before the
        // working-window check.
        form.ToolButton10->click();
        QCOMPARE(f.env.dialogs().texts(), QStringList{QStringLiteral("Bugün Satışınız bulunmamaktadır.")});
        // The sales table is left with a filter on it after the message.
        QVERIFY(!f.shop->tableSatislar.filter().isEmpty());
        form.releaseWorkingWindow();

        // a sale today: the window's opener runs behind the mark and flag tests
        f.shop->tableSatislar.appendRow({{QStringLiteral("SatisTarihi"), QDateTime::currentDateTime()}});
        form.ToolButton10->click();
        QCOMPARE(opened, 1);
        QVERIFY(form.isCommandChecked(QStringLiteral("MenuBugununSatislari")));
        // Two sales exist and one is shown, because the table stays narrowed to today.
        QCOMPARE(f.shop->tableSatislar.recordCount(), 1); // left narrowed to today
        // A second click finds the command ticked and returns without opening again or showing
        // another dialog, so only the first message is in the log.
        form.ToolButton10->click();
        QCOMPARE(opened, 1);
        QCOMPARE(f.env.dialogs().shown().size(), 1);
    }

    // Creating the help box makes it the one AboutBox3 returns. F1 shows help, the about item
    // shows the about box, and help's OK button hides both without freeing either.
    void helpAndAboutWindows()
    {
        ShopFixture f;
        TMdiForm form(*f.shop);
        auto *help = new shell::TAboutBox3(&form);
        auto *about = new shell::TAboutBox(&form);
        QCOMPARE(shell::AboutBox3(), help);
        QCOMPARE(help->windowTitle(), QStringLiteral("Program Yardım Konuları"));
        QVERIFY(help->windowFlags() & Qt::WindowStaysOnTopHint);
        // The about box's Version label carries the build's version text.
        QVERIFY(about->findChild<QLabel *>(QStringLiteral("Version"))->text().contains(QStringLiteral(DORNIKA_VERSION)));

        form.show();
        // The F1 shortcut only reaches the form once the form is the active window.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(&form, Qt::Key_F1);
        QVERIFY(help->isVisible());
        form.programHakknda1->trigger();
        QVERIFY(about->isVisible());

        // "Tamam" of the help window closes both; they are hidden, not freed
        QPointer<shell::TAboutBox3> alive(help);
        help->OKButton->click();
        QVERIFY(!help->isVisible());
        QVERIFY(!about->isVisible());
        // Processes pending events, so a deleteLater issued by the click would already have nulled
        // the pointer.
        QTest::qWait(0);
        QVERIFY(!alive.isNull());
    }
};

// Registers the class with the suite's test registry.
DORNIKA_TEST(TestMainWindow)
#include "TestMainWindow.moc"
