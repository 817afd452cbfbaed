/*
 * Drives the login dialog and the forgotten-password dialog against account slots set up through
 * AccountFixture. It checks which slot ends up logged in, the slot's stored flag and workstation
 * values, the session, the commands the main window forbids and the exact messages shown. Each
 * test builds a fresh fixture and gives slots a user name and password, plus an answer for
 * recovery. It then types into the dialog's boxes and calls the click handlers directly. Flags
 * left by earlier runs are placed with markLoggedIn before the dialog is built, and the throttle's
 * clock is replaced so waits can be stepped past.
 */
#include "AccountFixture.h"
#include "TestRegistry.h"

#include "shell/AccountCommands.h"
#include "shell/Login.h"
#include "shell/TFormSifremiUnuttum.h"
#include "shell/TformSifreGirisi.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using frame::Slot;
using shell::TformSifreGirisi;

namespace {

// Fills the dialog as a user would. findText gives -1 for a role that no item has, such as an
// empty one, so setCurrentIndex(-1) leaves no role chosen.
void type(TformSifreGirisi &login, const QString &role, const QString &name, const QString &password)
{
    login.Combotur->setCurrentIndex(login.Combotur->findText(role));
    login.tkAdi->setText(name);
    login.tsifre->setText(password);
}

// Compared in full, trailing space included, with the last message shown.
const QString wrong = QStringLiteral("Yanlış Kullanıcı Adı Veya Şifre ! ");

} // namespace

class TestLoginWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void noAccountsNoLogin()
    {
        AccountFixture f;
        // No slot has an account, so no login is required. The session stays empty and the record
        // stamp carries no user type.
        QVERIFY(!frame::loginRequired());
        QVERIFY(shell::runLogin(nullptr)); // returns at once, no window
        QVERIFY(f.main.commands.forbidden().isEmpty());
        QVERIFY(!frame::Session::instance().hasUser());
        QCOMPARE(frame::recordStamp(frame::StampWording::Kullanici).kullaniciTuru, QString());
    }

    void logIn_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<int>("slot");
        // Each row gives a role text and the slot number that role must log in to.
        QTest::newRow("manager") << QStringLiteral("Yönetici") << 0;
        QTest::newRow("cashier 1") << QStringLiteral("Kasiyer 1") << 1;
        QTest::newRow("cashier 5") << QStringLiteral("Kasiyer 5") << 5;
    }
    void logIn()
    {
        QFETCH(QString, role);
        QFETCH(int, slot);
        AccountFixture f;
        // The second call gives the row's slot the "kasa" account. So for every row, the manager's
        // included, choosing the role must fill in "kasa".
        AccountFixture::setUp(Slot::Y, QStringLiteral("patron"), QStringLiteral("P4tron"));
        AccountFixture::setUp(Slot(slot), QStringLiteral("kasa"), QStringLiteral("k4sa!"));
        // A plain full-screen window passed to the dialog as the sales window, so the dialog's
        // minimising and restoring of it can be checked.
        QWidget sales;
        sales.showFullScreen();

        TformSifreGirisi login(&f.main, &sales);
        // locked while open: only the exit is usable
        QVERIFY(sales.windowState() & Qt::WindowMinimized);
        QVERIFY(f.main.commands.forbidden().contains(QStringLiteral("MenuUrunSatis")));
        QVERIFY(!f.main.commands.forbidden().contains(QStringLiteral("MenuCikis")));
        QCOMPARE(login.Combotur->count(), 6);

        // choosing the role fills the user name, the password is still needed
        login.Combotur->setCurrentIndex(login.Combotur->findText(role));
        QCOMPARE(login.tkAdi->text(), QStringLiteral("kasa"));
        QVERIFY(login.tsifre->text().isEmpty());
        login.tsifre->setText(QStringLiteral("k4sa!"));
        // Clicking the real button rather than calling the handler also covers the button's
        // connection.
        QTest::mouseClick(login.BitBtn1, Qt::LeftButton);

        QCOMPARE(login.result(), int(QDialog::Accepted));
        QVERIFY(f.env.dialogs().shown().isEmpty());
        // On success the slot's settings, read as prefix plus name, hold the flag "1" and this
        // computer's and user's names.
        const QString prefix = frame::slotPrefix(Slot(slot));
        const frame::Workstation here = frame::Workstation::current();
        QCOMPARE(f.value(prefix + QStringLiteral("Aktif")), QStringLiteral("1"));
        QCOMPARE(f.value(prefix + QStringLiteral("PcAdi")), here.computer);
        QCOMPARE(f.value(prefix + QStringLiteral("PcKullaniciAdi")), here.user);
        const frame::Session &session = frame::Session::instance();
        QCOMPARE(session.currentSlot(), Slot(slot));
        QVERIFY(session.girisyapildi);
        // kasiyer5Aktif is set only when slot 5 logs in.
        QCOMPARE(session.kasiyer5Aktif, slot == 5);
        QVERIFY(!(sales.windowState() & Qt::WindowMinimized));
        QVERIFY(sales.windowState() & Qt::WindowFullScreen);
        // New customers are forbidden only for slot 5. MaazaFiAyar1 is forbidden for every slot
        // other than 0, so the manager row keeps it.
        QCOMPARE(f.main.commands.forbidden().contains(QStringLiteral("MenuYeniMusteri")), slot == 5);
        QCOMPARE(f.main.commands.forbidden().contains(QStringLiteral("MaazaFiAyar1")), slot != 0);
        QCOMPARE(frame::recordStamp(frame::StampWording::Kasiyer).kullaniciAdi, QStringLiteral("kasa"));
        QVERIFY(!frame::loginRequired()); // once per run
    }

    void refused_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message"); // empty: nothing happens
        // The first three rows show that the name must match in case and that the password must be
        // the chosen slot's own, not another slot's.
        QTest::newRow("wrong password") << QStringLiteral("Yönetici") << QStringLiteral("patron") << QStringLiteral("p4tron") << wrong;
        QTest::newRow("user name in other case") << QStringLiteral("Yönetici") << QStringLiteral("Patron") << QStringLiteral("P4tron") << wrong;
        QTest::newRow("another slot's password") << QStringLiteral("Yönetici") << QStringLiteral("patron") << QStringLiteral("k4sa") << wrong;
        // Kasiyer 2 has no account, yet empty boxes still do not log in to it.
        QTest::newRow("unused slot, empty boxes") << QStringLiteral("Kasiyer 2") << QString() << QString() << wrong;
        // Without a role the click does nothing at all, so no message is shown.
        QTest::newRow("no role chosen") << QString() << QStringLiteral("patron") << QStringLiteral("P4tron") << QString();
    }
    void refused()
    {
        QFETCH(QString, role);
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(QString, message);
        AccountFixture f;
        AccountFixture::setUp(Slot::Y, QStringLiteral("patron"), QStringLiteral("P4tron"));
        AccountFixture::setUp(Slot::K1, QStringLiteral("kasa"), QStringLiteral("k4sa"));
        TformSifreGirisi login(&f.main, nullptr);
        login.show();
        // Waiting until the window is exposed lets it take focus, which the check on the name box
        // relies on.
        QVERIFY(QTest::qWaitForWindowExposed(&login));
        type(login, role, name, password);
        // Calls the click handler directly.
        login.BitBtn1Click();

        QCOMPARE(f.env.dialogs().lastText(), message);
        QVERIFY(login.isVisible());
        // After a refusal with a message, the name box gets the focus back.
        if (!message.isEmpty())
            QCOMPARE(QApplication::focusWidget(), login.tkAdi);
        // A failed attempt sets no slot's flag.
        for (Slot slot : frame::AccountSlots::all())
            QVERIFY(f.value(frame::slotPrefix(slot) + QStringLiteral("Aktif")).isEmpty());
        QVERIFY(!frame::Session::instance().hasUser());
        QVERIFY(f.main.commands.forbidden().contains(QStringLiteral("MenuUrunSatis"))); // still locked
    }

    // One DORNIKA runs per account on a computer, so a slot found logged in
    // on this computer for this account was left by a run that died (killed,
    // a power cut): it is given back and the login goes through, for every
    // slot alike. A mark of another computer or account is left as it is.
    void aSlotLeftLoggedIn_data()
    {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("left");           // the slot left marked "1"
        QTest::addColumn<QString>("computer");   // and where
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("leftAfter");  // its flag after the login
        const frame::Workstation here = frame::Workstation::current();
        // leftAfter is "0" when the stale flag was cleared. It is "1" when the flag was left alone
        // or, in the own-flag row, set again by this very login.
        QTest::newRow("K1 left here, manager") << 0 << 1 << here.computer << here.user << "0";
        QTest::newRow("manager left here, K1") << 1 << 0 << here.computer << here.user << "0";
        QTest::newRow("K3 left here, K5") << 5 << 3 << here.computer << here.user << "0";
        QTest::newRow("K5 left here, K4") << 4 << 5 << here.computer << here.user << "0";
        QTest::newRow("own flag") << 1 << 1 << here.computer << here.user << "1";
        // Same account on another computer, and below, another account on this computer: neither
        // mark is touched, and the login still succeeds.
        QTest::newRow("another computer") << 0 << 1 << "kasa-baska" << here.user << "1";
        QTest::newRow("another account here") << 0 << 1 << here.computer << "baska-hesap" << "1";
    }
    void aSlotLeftLoggedIn()
    {
        QFETCH(int, chosen);
        QFETCH(int, left);
        QFETCH(QString, computer);
        QFETCH(QString, user);
        QFETCH(QString, leftAfter);
        AccountFixture f;
        for (Slot slot : frame::AccountSlots::all())
            AccountFixture::setUp(slot, QStringLiteral("kisi%1").arg(int(slot)), QStringLiteral("ortak"));
        // Writes the flag and workstation as a run that ended without logging out would have left
        // them.
        frame::AccountSlots().markLoggedIn(Slot(left), {computer, user});

        TformSifreGirisi login(&f.main, nullptr);
        type(login, frame::AccountSlots::roleText(Slot(chosen)), QStringLiteral("kisi%1").arg(chosen),
             QStringLiteral("ortak"));
        login.BitBtn1Click();
        // No message of any kind appears: a left flag neither blocks the login nor warns.
        QCOMPARE(f.env.dialogs().texts(), QStringList());
        QCOMPARE(login.result(), int(QDialog::Accepted));
        QCOMPARE(frame::Session::instance().currentSlot(), Slot(chosen));
        QCOMPARE(f.value(frame::slotPrefix(Slot(chosen)) + QStringLiteral("Aktif")), QStringLiteral("1"));
        QCOMPARE(f.value(frame::slotPrefix(Slot(left)) + QStringLiteral("Aktif")), leftAfter);
    }

    // Y and K2 share user name and password: the chosen slot is the one
    // logged in, its profile applies and it stamps, even with Y's flag left set
    void chosenSlotRulesOverSameCredentials()
    {
        AccountFixture f;
        AccountFixture::setUp(Slot::Y, QStringLiteral("ortak"), QStringLiteral("aynı"));
        AccountFixture::setUp(Slot::K2, QStringLiteral("ortak"), QStringLiteral("aynı"));
        // Y's flag was left by another computer, so it stays set, yet it must not turn the shared
        // credentials into a login as Y.
        frame::AccountSlots().markLoggedIn(Slot::Y, {QStringLiteral("baska-kasa"), QStringLiteral("x")});
        TformSifreGirisi login(&f.main, nullptr);
        type(login, QStringLiteral("Kasiyer 2"), QStringLiteral("ortak"), QStringLiteral("aynı"));
        login.BitBtn1Click();
        QCOMPARE(f.value(QStringLiteral("K2Aktif")), QStringLiteral("1"));
        // The all-sales menu being forbidden shows that K2's profile was applied.
        QVERIFY(f.main.commands.forbidden().contains(QStringLiteral("MenuTumSatislar"))); // K2's profile
        // Each stamp wording gives its own role text for the same slot: "Kasiyer 2" for the
        // cashier wording, "Kullanıcı 2" for the user and admin wordings.
        QCOMPARE(frame::recordStamp(frame::StampWording::Kasiyer).kullaniciTuru, QStringLiteral("Kasiyer 2"));
        QCOMPARE(frame::recordStamp(frame::StampWording::Kullanici).kullaniciTuru, QStringLiteral("Kullanıcı 2"));
        QCOMPARE(frame::recordStamp(frame::StampWording::Admin).kullaniciTuru, QStringLiteral("Kullanıcı 2"));
    }

    void cancelEndsTheProgram_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("İptal") << false;
        QTest::newRow("Esc") << true;
    }
    void cancelEndsTheProgram()
    {
        QFETCH(bool, escape);
        AccountFixture f;
        AccountFixture::setUp(Slot::K3, QStringLiteral("kasa"), QStringLiteral("k"));
        // K3 has an account, so a login is required and runLogin must open the dialog. Its flag is
        // marked as this computer's so the end of the test can show that cancelling changes
        // nothing.
        frame::AccountSlots().markLoggedIn(Slot::K3, frame::Workstation::current());
        bool sawLogin = false;
        // Runs once runLogin's modal loop is under way. A failing QVERIFY only leaves the lambda,
        // so sawLogin being set proves the dialog was found.
        QTimer::singleShot(0, [&] {
            auto *login = qobject_cast<TformSifreGirisi *>(QApplication::activeModalWidget());
            QVERIFY(login);
            sawLogin = true;
            QVERIFY(login->windowFlags() & Qt::FramelessWindowHint);
            QVERIFY(login->windowFlags() & Qt::WindowStaysOnTopHint);
            if (escape)
                QTest::keyClick(login, Qt::Key_Escape);
            else
                QTest::mouseClick(login->BitBtn2, Qt::LeftButton);
        });
        // Cancel or Esc makes runLogin return false.
        QVERIFY(!shell::runLogin(nullptr));
        QVERIFY(sawLogin);
        QVERIFY(f.env.dialogs().shown().isEmpty());
        QCOMPARE(f.value(QStringLiteral("K3Aktif")), QStringLiteral("1")); // no flag changed
        QVERIFY(!frame::Session::instance().hasUser());
    }

    void repeatedFailuresAreSlowedDown()
    {
        AccountFixture f;
        // The throttle reads time from this variable, so the test moves time forward by adding to
        // it instead of waiting.
        qint64 now = 1000000;
        shell::LoginThrottle::instance().setClock([&now] { return now; });
        AccountFixture::setUp(Slot::Y, QStringLiteral("patron"), QStringLiteral("P4tron"));
        TformSifreGirisi login(&f.main, nullptr);
        login.show();
        for (int i = 0; i < 2; ++i) {
            type(login, QStringLiteral("Yönetici"), QStringLiteral("patron"), QStringLiteral("tahmin"));
            // Each of the first two failures shows one message and leaves the button enabled.
            login.BitBtn1Click();
            QVERIFY(login.BitBtn1->isEnabled());
        }
        login.BitBtn1Click(); // the third failure starts a wait
        // One message per failure so far, with the button disabled and the wait label showing.
        QCOMPARE(f.env.dialogs().shown().size(), 3);
        QVERIFY(!login.BitBtn1->isEnabled());
        QVERIFY(login.LabelBekleme->isVisible());

        // even the right password is not looked at while waiting
        type(login, QStringLiteral("Yönetici"), QStringLiteral("patron"), QStringLiteral("P4tron"));
        // The handler is called directly despite the disabled button, so the refusal comes from
        // the handler's own throttle check. No message is added and nobody logs in.
        login.BitBtn1Click();
        QCOMPARE(f.env.dialogs().shown().size(), 3);
        QVERIFY(!frame::Session::instance().hasUser());

        // Moving the clock by exactly the wait that follows three failures ends it. The success
        // then resets the failure count to 0.
        now += shell::LoginThrottle::delayAfter(3);
        login.BitBtn1Click();
        QCOMPARE(login.result(), int(QDialog::Accepted));
        QCOMPARE(shell::LoginThrottle::instance().failures(), 0);
    }

    void recoveryWithWrongThenRightAnswer()
    {
        AccountFixture f;
        // The fourth argument is the security answer that the recovery dialog checks.
        AccountFixture::setUp(Slot::K4, QStringLiteral("zeynep"), QStringLiteral("unutuldu"), QStringLiteral("Tekir"));
        TformSifreGirisi login(&f.main, nullptr);
        login.show();
        QTest::mouseMove(login.Label3);
        // Opens the recovery dialog as a child of the login window, where findChild finds it.
        login.Label3Click();
        auto *recovery = login.findChild<shell::TFormSifremiUnuttum *>();
        QVERIFY(recovery);
        QVERIFY(recovery->isVisible());
        QCOMPARE(recovery->windowTitle(), QStringLiteral("Şifremi Unuttum"));

        recovery->Combotur->setCurrentIndex(recovery->Combotur->findText(QStringLiteral("Kasiyer 4")));
        recovery->Gsorusu->setCurrentIndex(recovery->Gsorusu->findText(QStringLiteral("En Sevdiğin Hayvanın Adı")));
        recovery->Gcevabi->setText(QStringLiteral("Boncuk"));
        // A wrong answer gets no message: the dialog stays open and the new-password boxes stay
        // hidden.
        recovery->BitBtn1Click();
        QVERIFY(f.env.dialogs().shown().isEmpty()); // a wrong answer is not told
        QVERIFY(recovery->isVisible());
        QVERIFY(!recovery->ysifre->isVisible());

        recovery->Gcevabi->setText(QStringLiteral("Tekir"));
        recovery->BitBtn1Click();
        // The right answer shows the user name but never the old password, and reveals the
        // new-password box.
        QCOMPARE(f.env.dialogs().lastText(), QStringLiteral("Kullanıcı Adı : zeynep\rLütfen yeni şifrenizi giriniz."));
        QVERIFY(!f.env.dialogs().lastText().contains(QStringLiteral("unutuldu")));
        QVERIFY(recovery->ysifre->isVisible());

        recovery->ysifre->setText(QStringLiteral("yeni1"));
        recovery->ysifred->setText(QStringLiteral("yeni2"));
        recovery->BitBtn1Click();
        // New passwords that differ are rejected with this message.
        QCOMPARE(f.env.dialogs().lastText(), QStringLiteral("Girdiğiniz Şifreler Farklı. Lütfen Kontrol Edin !"));
        recovery->ysifred->setText(QStringLiteral("yeni1"));
        // The dialog deletes itself after saving. The QPointer turns null, and QTRY_VERIFY waits
        // for that deferred delete.
        QPointer<shell::TFormSifremiUnuttum> guard(recovery);
        recovery->BitBtn1Click();
        QCOMPARE(f.env.dialogs().lastText(), QStringLiteral("Kasiyer 4 için Şifre Kaydedildi. "));
        QTRY_VERIFY(!guard);

        // the login window behind it takes the new password
        QVERIFY(login.isVisible());
        // The new password works at once in the login window still open behind it.
        type(login, QStringLiteral("Kasiyer 4"), QStringLiteral("zeynep"), QStringLiteral("yeni1"));
        login.BitBtn1Click();
        QCOMPARE(login.result(), int(QDialog::Accepted));
    }

    void recoveryRequiredFields_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("message");
        // Each row leaves one field empty and expects that field's own message.
        const QString q = QStringLiteral("En Sevdiğin Hayvanın Adı");
        QTest::newRow("role") << QString() << q << QStringLiteral("Tekir") << QStringLiteral("Lütfen Önce Kullanıcı Türünü Seçiniz.");
        QTest::newRow("question") << QStringLiteral("Yönetici") << QString() << QStringLiteral("Tekir") << QStringLiteral("Güvenlik Sorusunu Boş Geçemezsiniz.");
        QTest::newRow("answer") << QStringLiteral("Yönetici") << q << QString() << QStringLiteral("Güvenlik Sorunun cevabı olmadan veremem, olmaz.");
    }
    void recoveryRequiredFields()
    {
        QFETCH(QString, role);
        QFETCH(QString, question);
        QFETCH(QString, answer);
        QFETCH(QString, message);
        AccountFixture f;
        AccountFixture::setUp(Slot::Y, QStringLiteral("patron"), QStringLiteral("p"), QStringLiteral("Tekir"));
        shell::TFormSifremiUnuttum recovery(nullptr);
        // The dialog deletes itself on close, as the guard above shows. For a stack object that
        // must be switched off.
        recovery.setAttribute(Qt::WA_DeleteOnClose, false);
        recovery.Combotur->setCurrentIndex(recovery.Combotur->findText(role));
        // The question box takes free text, so setEditText is used, and an empty text counts as no
        // question.
        recovery.Gsorusu->setEditText(question);
        recovery.Gcevabi->setText(answer);
        recovery.BitBtn1Click();
        // Exactly one message must appear: the one for the missing field.
        QCOMPARE(f.env.dialogs().texts(), QStringList{message});
    }
};

DORNIKA_TEST(TestLoginWindow)
#include "TestLoginWindow.moc"
