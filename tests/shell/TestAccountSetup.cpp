/*
 * Drives the password set-up window through its fields and buttons, as a user would, and checks
 * the messages shown, the values written to the settings, the session and where focus lands.
 * fill() copies one Entry into the window's fields. AccountFixture starts every test with nobody
 * logged in and a low hash iteration count. Slot settings are keyed by a slot prefix (Y for the
 * manager, K1, K2 and so on for cashiers) followed by the field name, as in YKullaniciAdi or
 * K1Sifre.
 */
#include "AccountFixture.h"
#include "TestRegistry.h"

#include "shell/AccountCommands.h"
#include "shell/Login.h"
#include "shell/TformSifreDegisimi.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using frame::Slot;
using shell::TformSifreDegisimi;

namespace {

// One set of the window's fields as typed, in the order fill() writes them.
struct Entry {
    QString role, name, oldPassword, password, confirmation, question, answer;
};

void fill(TformSifreDegisimi &w, const Entry &e)
{
    // The role is picked by its text. A text the combo box does not hold selects nothing, which is
    // how the "no role" row leaves the role empty.
    w.Combotur->setCurrentIndex(w.Combotur->findText(e.role));
    w.tkAdi->setText(e.name);
    w.tsifre->setText(e.oldPassword);
    w.ysifre->setText(e.password);
    w.ysifred->setText(e.confirmation);
    // The question box is editable, so any question text can be typed, not only the offered ones.
    w.Gsorusu->setEditText(e.question);
    w.Gcevabi->setText(e.answer);
}

// One question shared by the rows and the set-ups. removal() refers to it as ::question because
// its own local of the same name hides it.
const QString question = QStringLiteral("En Sevdiğin Kitabın Adı");

} // namespace

Q_DECLARE_METATYPE(Entry)

class TestAccountSetup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void firstSetUpOfTheManager()
    {
        AccountFixture f;
        shell::installAccountCommands(f.main);
        // The menu command opens the window as a child of the main window's widget, where
        // findChild finds it.
        QVERIFY(f.main.run(QStringLiteral("menuAcilisSifresi")));
        auto *w = f.main.widget.findChild<TformSifreDegisimi *>();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral(" Şifreleme ve Değiştirme"));
        // The removal button stays hidden while no slot has been set up.
        QVERIFY(!w->BitBtn3->isVisible()); // nothing to remove yet
        QCOMPARE(w->Gsorusu->count(), 6);

        // On the first set-up, asking for help shows the note to leave the old password empty.
        w->Image2->click();
        QCOMPARE(f.env.dialogs().shown().last().title, QStringLiteral(" Virazuruvi Dovid Avir"));
        QCOMPARE(f.env.dialogs().lastText(), QStringLiteral("İlk Şifreleme Kısmında Şifre kısmını boş bırakınız."));

        fill(*w, {QStringLiteral("Yönetici"), QStringLiteral("patron"), QString(), QStringLiteral("P4tron"),
                  QStringLiteral("P4tron"), question, QStringLiteral("Simyacı")});
        // The window deletes itself after a successful save, and the guard then turns into a null
        // pointer.
        QPointer<TformSifreDegisimi> guard(w);
        QTest::keyClick(w->tkAdi, Qt::Key_Return); // Enter is Tamam
        QCOMPARE(f.env.dialogs().lastText(), QStringLiteral("Yeni Yönetici Şifre Kaydedildi. "));
        // The deletion may come only after the event loop runs, so the check keeps polling for it.
        QTRY_VERIFY(!guard);
        QCOMPARE(f.value(QStringLiteral("YKullaniciAdi")), QStringLiteral("patron"));
        QCOMPARE(f.value(QStringLiteral("YKullaniciTipi")), QStringLiteral("Yönetici"));
        QCOMPARE(f.value(QStringLiteral("YGuvenlikSorusu")), question);
        // The password is checked against the stored digest, not read back.
        QVERIFY(frame::AccountSlots().credentialsMatch(Slot::Y, QStringLiteral("patron"), QStringLiteral("P4tron")));
        // this run is the manager's now: the cashier slots can be set up at once
        QCOMPARE(frame::Session::instance().currentSlot(), Slot::Y);
        // With the manager logged in, the cashier slots may be changed at once.
        QVERIFY(shell::mayChangeSlot(Slot::K1));
        QCOMPARE(f.value(QStringLiteral("YAktif")), QStringLiteral("1"));
        {
            TformSifreDegisimi cashier;
            fill(cashier, {QStringLiteral("Kasiyer 1"), QStringLiteral("ayse"), QString(), QStringLiteral("A1"),
                           QStringLiteral("A1"), question, QStringLiteral("Kedi")});
            // Saving a second slot from a window that was never shown reports success but leaves
            // the session on the manager.
            cashier.BitBtn1Click();
            QCOMPARE(f.env.dialogs().lastText(), QStringLiteral("Kasiyer 1 için Şifre Kaydedildi. "));
            QCOMPARE(frame::Session::instance().currentSlot(), Slot::Y); // a later set-up logs nobody in
        }
        frame::Session::instance().clear();
        // Once a manager exists and nobody is logged in, a login is required.
        QVERIFY(frame::loginRequired()); // the next start asks for a login

        // the next set-up window offers the removal
        TformSifreDegisimi again;
        // isHidden() is used because this window is never shown, so isVisible() would be false
        // whatever the button's state.
        QVERIFY(!again.BitBtn3->isHidden());
    }

    void setUpRefused_data()
    {
        // user is cast to Slot: 0 is the manager and 2 the second cashier.
        QTest::addColumn<int>("user"); // logged-in slot, -1 nobody
        QTest::addColumn<Entry>("entry");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        const Entry ok{QStringLiteral("Kasiyer 1"), QStringLiteral("ayse"), QStringLiteral("eski1"),
                       QStringLiteral("yeni1"), QStringLiteral("yeni1"), question, QStringLiteral("Sefiller")};
        auto with = [&ok](auto change) { Entry e = ok; change(e); return e; };
        // Each row changes one field of the accepted entry ok, so each refusal has a single cause.
        QTest::newRow("wrong old password") << 0 << with([](Entry &e) { e.oldPassword = QStringLiteral("eski2"); })
                                            << QStringLiteral("Eski Sifrenizi Yanlış Girdiniz. Lütfen Kontrol Edin !")
                                            << QStringLiteral("tsifre");
        // Kasiyer 2 has no password yet, so any old password typed for it is refused as wrong.
        QTest::newRow("old password for a new slot")
            << 0 << with([](Entry &e) { e.role = QStringLiteral("Kasiyer 2"); })
            << QStringLiteral("Eski Sifrenizi Yanlış Girdiniz. Lütfen Kontrol Edin !") << QStringLiteral("tsifre");
        QTest::newRow("confirmation differs by one character")
            << 0 << with([](Entry &e) { e.confirmation = QStringLiteral("yeni2"); })
            << QStringLiteral("Girdiğiniz Şifreler Farklı. Lütfen Kontrol Edin !") << QStringLiteral("ysifred");
        // The old password is cleared too, so the refusal can come from the missing role alone. No
        // field is expected to take focus.
        QTest::newRow("no role") << 0 << with([](Entry &e) { e.role.clear(); e.oldPassword.clear(); })
                                 << QStringLiteral("Kullanıcı Türü Boş bırakılamaz. ") << QString();
        QTest::newRow("no user name") << 0 << with([](Entry &e) { e.name.clear(); })
                                      << QStringLiteral("Lütfen Kullanıcı Adını Giriniz.") << QStringLiteral("tkAdi");
        QTest::newRow("no new password") << 0 << with([](Entry &e) { e.password.clear(); e.confirmation.clear(); })
                                         << QStringLiteral("Lütfen Yeni Şifreyi Giriniz.") << QStringLiteral("ysifre");
        QTest::newRow("no question") << 0 << with([](Entry &e) { e.question.clear(); })
                                     << QStringLiteral("Lütfen Güvenlik Sorusunu Giriniz.") << QStringLiteral("Gsorusu");
        QTest::newRow("no answer") << 0 << with([](Entry &e) { e.answer.clear(); })
                                   << QStringLiteral("Lütfen Güvenlik Sorusunu Cevabını Giriniz.") << QStringLiteral("Gcevabi");
        // A cashier logged into the second slot may not change the first cashier's slot, whether
        // or not the old password would fit.
        QTest::newRow("a cashier changing another cashier")
            << 2 << ok << QStringLiteral("Bu işlem için Yönetici olarak giriş yapmalısınız.") << QString();
        QTest::newRow("a cashier trying another's old password")
            << 2 << with([](Entry &e) { e.oldPassword = QStringLiteral("tahmin"); })
            << QStringLiteral("Bu işlem için Yönetici olarak giriş yapmalısınız.") << QString();
        // Once the manager exists, setting up a slot needs a login.
        QTest::newRow("nobody logged in once the manager exists")
            << -1 << ok << QStringLiteral("Bu işlem için Yönetici olarak giriş yapmalısınız.") << QString();
    }
    void setUpRefused()
    {
        QFETCH(int, user);
        QFETCH(Entry, entry);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        AccountFixture f;
        AccountFixture::setUp(Slot::Y, QStringLiteral("patron"), QStringLiteral("P4tron"));
        AccountFixture::setUp(Slot::K1, QStringLiteral("ayse"), QStringLiteral("eski1"));
        // The name passed here is only what the session records; the slot decides the rights.
        if (user >= 0)
            frame::Session::instance().logIn(Slot(user), QStringLiteral("biri"));
        const QString storedBefore = f.value(QStringLiteral("K1Sifre"));

        TformSifreDegisimi w;
        // The window is shown and exposed so that focus can move to the field the refusal names.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        fill(w, entry);
        w.BitBtn1Click();
        // Exactly one message is shown, and it is the expected one.
        QCOMPARE(f.env.dialogs().texts(), QStringList{message});
        QVERIFY(w.isVisible());
        if (!focus.isEmpty())
            QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        // Nothing was saved: the first cashier's password digest is unchanged and the second
        // cashier's slot stays empty.
        QCOMPARE(f.value(QStringLiteral("K1Sifre")), storedBefore);
        QVERIFY(f.value(QStringLiteral("K2KullaniciAdi")).isEmpty());
    }

    void ownPasswordChanged()
    {
        AccountFixture f;
        AccountFixture::setUp(Slot::Y, QStringLiteral("patron"), QStringLiteral("P4tron"));
        AccountFixture::setUp(Slot::K1, QStringLiteral("ayse"), QStringLiteral("eski1"));
        // A cashier logged into its own slot may change its own user name and password by giving
        // the right old password.
        frame::Session::instance().logIn(Slot::K1, QStringLiteral("ayse"));
        TformSifreDegisimi w;
        fill(w, {QStringLiteral("Kasiyer 1"), QStringLiteral("ayse2"), QStringLiteral("eski1"), QStringLiteral("yeni1"),
                 QStringLiteral("yeni1"), question, QStringLiteral("Sefiller")});
        w.BitBtn1Click();
        QCOMPARE(f.env.dialogs().texts(), QStringList{QStringLiteral("Kasiyer 1 için Şifre Kaydedildi. ")});
        frame::AccountSlots accounts;
        QVERIFY(accounts.credentialsMatch(Slot::K1, QStringLiteral("ayse2"), QStringLiteral("yeni1")));
        QVERIFY(!accounts.credentialsMatch(Slot::K1, QStringLiteral("ayse"), QStringLiteral("eski1")));
        QCOMPARE(frame::Session::instance().currentSlot(), Slot::K1); // still logged in as before
    }

    void removal_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("removed");
        // Removal succeeds when the user name and password are right, whatever the question and
        // answer. It also succeeds when the question and answer are right, even with a wrong
        // password. The user name alone is not enough.
        QTest::newRow("user name and password right, other question")
            << QStringLiteral("k2") << QStringLiteral("En Sevdiğin Oyunun Adı") << QStringLiteral("x") << true;
        QTest::newRow("question and answer right, wrong password")
            << QStringLiteral("yanlis") << question << QStringLiteral("Dune") << true;
        QTest::newRow("only the user name right")
            << QStringLiteral("yanlis") << question << QStringLiteral("yanlis") << false;
    }
    void removal()
    {
        QFETCH(QString, password);
        QFETCH(QString, question);
        QFETCH(QString, answer);
        QFETCH(bool, removed);
        AccountFixture f;
        AccountFixture::setUp(Slot::Y, QStringLiteral("patron"), QStringLiteral("P4tron"));
        // The second cashier is set up directly with the shared question and the answer the second
        // row types, so that row can match it.
        frame::AccountSlots().setUp(Slot::K2, QStringLiteral("mehmet"), QStringLiteral("k2"), ::question,
                                    QStringLiteral("Dune"));
        // The slot is marked active to show that the removal leaves this flag alone.
        f.write(QStringLiteral("K2Aktif"), QStringLiteral("1"));
        // Logged in as the manager, so the window may change the second cashier's slot and offers
        // the removal.
        frame::Session::instance().logIn(Slot::Y, QStringLiteral("patron"));

        auto *w = shell::openAccountSetup(nullptr);
        QPointer<TformSifreDegisimi> guard(w);
        QVERIFY(w->BitBtn3->isVisible());
        fill(*w, {QStringLiteral("Kasiyer 2"), QStringLiteral("mehmet"), password, {}, {}, question, answer});
        w->BitBtn3Click();
        QTRY_VERIFY(!guard); // closes either way
        if (removed) {
            // A successful removal shows no message and deletes the four values that hold the
            // name, the password, the question and the answer.
            QVERIFY(f.env.dialogs().shown().isEmpty());
            for (const char *name : {"K2KullaniciAdi", "K2Sifre", "K2GuvenlikSorusu", "K2GuvenlikCevabi"})
                QVERIFY(!f.env.settings().contains(QLatin1String(name)));
        } else {
            QCOMPARE(f.env.dialogs().lastText(),
                     QStringLiteral(" Sayın Kasiyer 2 Lütfen Kullanıcı adı ve Şifrenizin ve ya Güvenlik Soru "
                                    "Cevabınızın doğru olduğundan emin olunuz. "));
            QCOMPARE(f.value(QStringLiteral("K2KullaniciAdi")), QStringLiteral("mehmet"));
        }
        // The role and the active flag stay in either case.
        QCOMPARE(f.value(QStringLiteral("K2KullaniciTipi")), QStringLiteral("Kasiyer 2"));
        QCOMPARE(f.value(QStringLiteral("K2Aktif")), QStringLiteral("1"));
    }
};

DORNIKA_TEST(TestAccountSetup)
#include "TestAccountSetup.moc"
