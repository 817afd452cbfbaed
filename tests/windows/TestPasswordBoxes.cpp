#include "ShopBuilders.h"
#include "ShopFixture.h"
#include "TestRegistry.h"

#include "frame/AccountSlots.h"
#include "frame/PasswordHash.h"
#include "frame/Session.h"
#include "sales/TFormUrunSatis.h"
#include "shell/AccountCommands.h"
#include "shell/LoginThrottle.h"
#include "shell/TFormFisAyar.h"
#include "shell/TFormSifremiUnuttum.h"
#include "shell/TformSifreDegisimi.h"
#include "shell/TformSifreGirisi.h"
#include "shell/TMdiForm.h"
#include "start/ProgramStart.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using frame::Slot;
using testshop::typeTimed;

namespace {

const QString kQuestion = QStringLiteral("En Sevdiğin Hayvanın Adı");
const QString kAnswer = QStringLiteral("Karabaş");

// The program as it starts: the manager set up with a numeric password, the
// sales screen up with its scan routing, the login window over it.
struct Program {
    Program()
    {
        passwordhash::setIterations(1000);
        frame::Session::instance().clear();
        shell::LoginThrottle::instance().setClock({});
        frame::AccountSlots().setUp(Slot::Y, QStringLiteral("patron"), QStringLiteral("4711"), kQuestion, kAnswer);
    }
    ~Program()
    {
        start.reset();
        frame::Session::instance().clear();
        passwordhash::setIterations(passwordhash::defaultIterations);
    }

    // a number pad rolled quickly, a keyboard macro, a badge reader: 20 ms a key
    void burst(QWidget *box, const QString &digits, bool enter)
    {
        QWidget *window = box->window();
        // asked again while the start still hands the keys about
        QTRY_VERIFY((window->activateWindow(), QApplication::activeWindow() == window));
        box->setFocus();
        QCOMPARE(QApplication::focusWidget(), box);
        clock += 1000;
        typeTimed(digits, enter, clock, 20, window);
    }

    ShopFixture f;
    std::unique_ptr<StartWindows> start;
    unsigned long clock = 1000;
};

using Step = std::function<void(Program &)>;

// at "GİRİŞ": the manager's role, the password typed as a burst and Enter
// (or, to reach another window, typed in and "Giriş" clicked)
Step logInAs(const QString &password, bool asBurst = true)
{
    return [password, asBurst](Program &p) {
        auto *login = qobject_cast<shell::TformSifreGirisi *>(QApplication::activeModalWidget());
        QVERIFY(login);
        login->Combotur->setCurrentIndex(login->Combotur->findText(QStringLiteral("Yönetici")));
        QCOMPARE(login->tkAdi->text(), QStringLiteral("patron"));
        if (asBurst) {
            p.burst(login->tsifre, password, true);
        } else {
            login->tsifre->setText(password);
            login->BitBtn1->click();
        }
        QVERIFY(!login->isVisible());
    };
}

// "Şifreni mi unuttun?", the answer, then the new password twice as bursts
void recover(Program &p)
{
    auto *login = qobject_cast<shell::TformSifreGirisi *>(QApplication::activeModalWidget());
    QVERIFY(login);
    login->Label3Click();
    auto *recovery = login->findChild<shell::TFormSifremiUnuttum *>();
    QVERIFY(recovery);
    recovery->Combotur->setCurrentIndex(recovery->Combotur->findText(QStringLiteral("Yönetici")));
    recovery->Gsorusu->setCurrentText(kQuestion);
    recovery->Gcevabi->setText(kAnswer);
    recovery->BitBtn1Click();
    QVERIFY(recovery->ysifre->isVisible());
    p.burst(recovery->ysifre, QStringLiteral("90210"), false);
    p.burst(recovery->ysifred, QStringLiteral("90210"), true);
    QTRY_VERIFY(!login->findChild<shell::TFormSifremiUnuttum *>());
}

// "Güvenlik": the old password, the new one and its confirmation as bursts, Enter at the last
void changePassword(Program &p)
{
    shell::TformSifreDegisimi *setup = shell::openAccountSetup(p.start->mainWindow().mainWidget());
    QPointer<QWidget> alive(setup);
    setup->Combotur->setCurrentIndex(setup->Combotur->findText(QStringLiteral("Yönetici")));
    setup->tkAdi->setText(QStringLiteral("patron"));
    setup->Gsorusu->setCurrentText(kQuestion);
    setup->Gcevabi->setText(kAnswer);
    p.burst(setup->tsifre, QStringLiteral("4711"), false);
    p.burst(setup->ysifre, QStringLiteral("90210"), false);
    p.burst(setup->ysifred, QStringLiteral("90210"), true);
    QTRY_VERIFY(!alive);
}

// "AYARLAR" (as the product editor opens it), its SQL server's password box,
// a burst and Enter: the text stays in the box
void serverPassword(Program &p)
{
    shell::TFormFisAyar *settings = shell::TFormFisAyar::openOnImport(p.start->mainWindow());
    QVERIFY(settings);
    settings->PageControl1->setCurrentWidget(settings->GroupBox6->parentWidget());
    settings->ComboBox14->setCurrentText(QStringLiteral("SQL"));
    QVERIFY(settings->Edit15->isVisible());
    p.burst(settings->Edit15, QStringLiteral("4711"), true);
    QCOMPARE(settings->Edit15->text(), QStringLiteral("4711"));
    settings->close();
}

} // namespace

Q_DECLARE_METATYPE(Step)

// A password typed into a password box at a scanner's pace is the password:
// it is no scan, never rung up, held or named in a box, it stays in its box,
// and its Enter does the window's work.
class TestPasswordBoxes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void aPasswordTypedAsABurst_data()
    {
        QTest::addColumn<Step>("atLogin");     // while "GİRİŞ" is up
        QTest::addColumn<Step>("afterLogin");  // with the program up behind
        QTest::addColumn<QString>("password"); // the manager's at the end
        QTest::newRow("GİRİŞ") << logInAs(QStringLiteral("4711")) << Step() << "4711";
        QTest::newRow("Şifremi Unuttum")
            << Step([](Program &p) {
                   recover(p);
                   logInAs(QStringLiteral("90210"))(p);
               })
            << Step() << "90210";
        QTest::newRow("Şifreleme ve Değiştirme") << logInAs(QStringLiteral("4711"), false) << Step(changePassword) << "90210";
        QTest::newRow("AYARLAR") << logInAs(QStringLiteral("4711"), false) << Step(serverPassword) << "4711";
    }
    void aPasswordTypedAsABurst()
    {
        QFETCH(Step, atLogin);
        QFETCH(Step, afterLogin);
        QFETCH(QString, password);
        Program p;
        bool loginDone = false;
        QTimer::singleShot(0, [&] {
            atLogin(p);
            loginDone = true;
            if (auto *login = qobject_cast<shell::TformSifreGirisi *>(QApplication::activeModalWidget()))
                login->BitBtn2Click(); // a failed step: the start ends
        });
        p.start = std::make_unique<StartWindows>(*p.f.connection);
        QVERIFY(loginDone);
        QVERIFY2(p.start->salesScreen(), "the manager was not let in");
        QCOMPARE(frame::Session::instance().currentSlot(), Slot::Y);
        sales::TFormUrunSatis &screen = *qobject_cast<sales::TFormUrunSatis *>(p.start->salesScreen());
        QVERIFY(screen.isVisible());
        if (afterLogin) {
            afterLogin(p);
            if (QTest::currentTestFailed())
                return;
        }
        QCoreApplication::processEvents();

        QVERIFY(frame::AccountSlots().credentialsMatch(Slot::Y, QStringLiteral("patron"), password));
        for (const QString &secret : {QStringLiteral("4711"), QStringLiteral("90210")}) {
            for (const QString &text : p.f.env.dialogs().texts())
                QVERIFY2(!text.contains(secret), qPrintable(text));
            QVERIFY(!screen.Memo1->toPlainText().contains(secret));
        }
        QVERIFY(screen.openSale().isEmpty());
        QCOMPARE(screen.seriNumarasi->text(), QString());
    }
};

DORNIKA_TEST(TestPasswordBoxes)
#include "TestPasswordBoxes.moc"
