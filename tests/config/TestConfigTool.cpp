/*
 * These tests drive the settings form TFormDORNIKA through its real widgets on top of a
 * TestEnvironment, which supplies a fresh settings store, a path root and a dialog recorder that
 * answers questions from a queue. Each test writes values into the store before it builds the
 * form, because the form reads the store when it is constructed. The test then clicks buttons by
 * object name and checks three things: the dialogs that were shown, which names are still in the
 * store when it is read again, and what the edits show. Data-driven rows pair each button with the
 * edit it clears and the names it deletes. UnwritableStore wraps a click so that every write to
 * the store fails.
 */
#include "TestEnvironment.h"
#include "TestRegistry.h"

#include "config/ConfigLook.h"
#include "config/TFormDORNIKA.h"
#include "platform/SettingsNames.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include <csignal>
#include <sys/resource.h>

using config::TFormDORNIKA;
using dialogs::Answer;

namespace {

// The exact success text. A successful action must add it once per click, and tests compare the
// whole list of dialog texts against it.
const QString kDone = QStringLiteral("İşleminiz Başarılı bir şekilde gerçekleştirildi.");

// Every value the tool deletes, and some that it must leave alone.
const QList<QPair<QString, QString>> kDeleted = {
    {QStringLiteral("ResimGoster"), QStringLiteral("Evet")},
    {QStringLiteral("ResimYolu"), QStringLiteral("/resimler/dükkan.png")},
    {QStringLiteral("fisyazicisi"), QStringLiteral("Kasa")},   // written in another spelling
    {QStringLiteral("FisTasarim"), QStringLiteral("fis.fr3")},
    {QStringLiteral("BarkodYazicisi"), QStringLiteral("Etiket")},
    {QStringLiteral("BarkodTasarim"), QStringLiteral("etiket.fr3")},
    {QStringLiteral("FaturaYazicisi"), QStringLiteral("Lazer")},
    {QStringLiteral("FaturaTasarim"), QStringLiteral("fatura.fr3")},
    {QStringLiteral("FisiadeYazicisi"), QStringLiteral("Kasa 2")},
    {QStringLiteral("FisiadeTasarim"), QStringLiteral("iade.fr3")},
    {QStringLiteral("POSArkaPlanRengi"), QStringLiteral("clRed")},
    {QStringLiteral("DensiTeraziPort"), QStringLiteral("/dev/ttyUSB0")},
    {QStringLiteral("DensiTeraziAktiflik"), QStringLiteral("1")},
    {QStringLiteral("SonOlusanBarkod"), QStringLiteral("72000005")},
    {QStringLiteral("SonOlusanBarkod2"), QStringLiteral("2700009")},
    {QStringLiteral("veritabani"), QStringLiteral("sql")},
    {QStringLiteral("veritabaniDB"), QStringLiteral("DUKKAN")},
    {QStringLiteral("veritabaniPassword"), QStringLiteral("gizli")},
    {QStringLiteral("veritabaniServer"), QStringLiteral("sunucu")},
    {QStringLiteral("veritabaniUser"), QStringLiteral("sa")},
    {QStringLiteral("TEMA"), QStringLiteral("GECE.asz")},
};
// These values survive the factory reset. Several names sit close to deleted ones, such as
// VeritabaniNe beside veritabani and DensiTeraziHizi beside DensiTeraziPort, so a prefix match
// would show up as a failure. Only CESTeraziPort is deleted, by its own Sil button.
const QList<QPair<QString, QString>> kKept = {
    {QStringLiteral("VeritabaniNe"), QStringLiteral("x")},
    {QStringLiteral("YAktif"), QStringLiteral("1")},
    {QStringLiteral("K1KullaniciAdi"), QStringLiteral("ayşe")},
    {QStringLiteral("CESTeraziPort"), QStringLiteral("/dev/ttyS1")},
    {QStringLiteral("DensiTeraziHizi"), QStringLiteral("9600")},
    {QStringLiteral("GunSonuTarih"), QStringLiteral("11.12.2026")},
};

// If a write fails, QVERIFY records the failure and returns from this helper only, so the calling
// test keeps running.
void writeAll(const QList<QPair<QString, QString>> &values)
{
    SettingsStore store;
    for (const auto &[name, value] : values)
        QVERIFY(store.write(name, value));
}

// names of the given values still in the store, read afresh as DORNIKA would
QStringList present(const QList<QPair<QString, QString>> &values)
{
    // Names are lowered and kept in the order of values, so the result compares directly with
    // namesOf and without; "fisyazicisi" and "FisYazicisi" both become the same name.
    const SettingsStore store;
    QStringList names;
    for (const auto &v : values)
        if (store.contains(v.first))
            names << v.first.toLower();
    return names;
}

// Test rows name settings in their usual spelling, and this lowering brings them into line with
// present and namesOf.
QStringList lowered(QStringList names)
{
    for (QString &n : names)
        n = n.toLower();
    return names;
}

QStringList namesOf(const QList<QPair<QString, QString>> &values)
{
    QStringList names;
    for (const auto &v : values)
        names << v.first.toLower();
    return names;
}

// Removes every occurrence of each gone name and keeps the order of the rest. A gone name that is
// not in the list, such as CESTeraziAktiflik, which no list holds, changes nothing.
QStringList without(QStringList all, const QStringList &gone)
{
    for (const QString &g : gone)
        all.removeAll(g);
    return all;
}

// qFatal ends the whole run rather than failing one row, because a missing widget means the object
// names no longer match the form.
QLineEdit *edit(TFormDORNIKA &form, const QString &name)
{
    auto *e = form.findChild<QLineEdit *>(name);
    if (!e)
        qFatal("no edit %s", qPrintable(name));
    return e;
}

// The search is for any QAbstractButton, so push and tool buttons both match. The click runs the
// handler, together with any question it answers from the queued answers, before this returns.
void click(TFormDORNIKA &form, const QString &button)
{
    auto *b = form.findChild<QAbstractButton *>(button);
    if (!b)
        qFatal("no button %s", qPrintable(button));
    QTest::mouseClick(b, Qt::LeftButton);
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    // When the file cannot be opened this returns a fixed marker instead of an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // On failure QVERIFY returns from this helper; the calling test goes on without the file.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// the two answers to a question, as rows of a data-driven test
void yesAndNo()
{
    // The shared data function for the two confirmation tests; there is one row for each answer.
    QTest::addColumn<Answer>("answer");
    QTest::newRow("No keeps everything") << Answer::No;
    QTest::newRow("Yes deletes") << Answer::Yes;
}

// While it lives no file may grow: the store cannot write or take its lock,
// as with a full disk or a settings folder the user cannot write (which a
// test run as root could not show with file modes).
class UnwritableStore
{
public:
    // Ignoring SIGXFSZ turns an over-limit write into a failing write call instead of a killed
    // process. A soft limit of zero makes any write that would grow a file fail.
    UnwritableStore()
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit none = m_old;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~UnwritableStore() { setrlimit(RLIMIT_FSIZE, &m_old); }

private:
    // The limit in force before, which the destructor puts back so later tests can write again.
    rlimit m_old{};
};

} // namespace

// Each slot makes its own TestEnvironment before the form, so no store contents or dialogs carry
// over between tests or rows.
class TestConfigTool : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void freshStoreMakesTheEmptyFileAndShowsNothing()
    {
        TestEnvironment env;
        // The store file does not exist until the form is built; constructing the form creates it,
        // and it is empty.
        QVERIFY(!QFile::exists(env.settings().filePath()));
        TFormDORNIKA form;
        QVERIFY(QFile::exists(env.settings().filePath()));
        QVERIFY(env.settings().values().isEmpty());
        // over DORNIKA's sales screen, which stays on top itself, it is not hidden behind it
        QVERIFY(form.windowFlags() & Qt::WindowStaysOnTopHint);
        // All 19 line edits on the first tab are empty, and the theme combo box has no items.
        const auto edits = form.sTabSheet1->findChildren<QLineEdit *>();
        QCOMPARE(edits.size(), 19);
        for (const QLineEdit *e : edits)
            QVERIFY2(e->text().isEmpty(), qPrintable(e->objectName()));
        QCOMPARE(form.sComboBox1->count(), 0);
    }

    void storedValuesAsShown_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("shown");
        // Picture and scale flags are shown only for the exact stored texts, "Evet"/"Hayır" and
        // "1"/"0". Any other case or text leaves the edit empty, and a name stored in small
        // letters is still read.
        QTest::newRow("picture on") << "ResimGoster" << "Evet" << "sEdit13" << "Resim Açık";
        QTest::newRow("picture off") << "ResimGoster" << "Hayır" << "sEdit13" << "Resim Kapalı";
        QTest::newRow("picture, other case") << "ResimGoster" << "evet" << "sEdit13" << "";
        QTest::newRow("picture, other text") << "ResimGoster" << "1" << "sEdit13" << "";
        QTest::newRow("scale on") << "DensiTeraziAktiflik" << "1" << "sEdit14" << "Aktif";
        QTest::newRow("scale off") << "DensiTeraziAktiflik" << "0" << "sEdit14" << "Pasif";
        QTest::newRow("scale, other text") << "DensiTeraziAktiflik" << "Evet" << "sEdit14" << "";
        QTest::newRow("scale port beside") << "DensiTeraziPort" << "/dev/ttyS0" << "sEdit12" << "/dev/ttyS0";
        QTest::newRow("CAS scale on") << "CESTeraziAktiflik" << "1" << "sEdit18" << "Aktif";
        QTest::newRow("CAS scale off") << "CESTeraziAktiflik" << "0" << "sEdit18" << "Pasif";
        QTest::newRow("CAS scale port beside") << "CESTeraziPort" << "/dev/ttyS1" << "sEdit19" << "/dev/ttyS1";
        QTest::newRow("written in small letters") << "posarkaplanrengi" << "$00FF00" << "sEdit11" << "$00FF00";
        QTest::newRow("database kind") << "veritabani" << "sql" << "sEdit1" << "sql";
        QTest::newRow("theme") << "TEMA" << "GECE.asz" << "sEdit17" << "GECE.asz";
    }
    // Writes one value, then constructs the form so that it loads that value.
    void storedValuesAsShown()
    {
        QFETCH(QString, setting);
        QFETCH(QString, stored);
        QFETCH(QString, edit);
        QFETCH(QString, shown);
        TestEnvironment env;
        env.settings().write(setting, stored);
        TFormDORNIKA form;
        // ::edit is qualified because the fetched QString named edit hides the helper.
        QCOMPARE(::edit(form, edit)->text(), shown);
    }

    // without a window manager the window closes from inside, on every tab:
    // by Esc or by its KAPAT beside the tabs; it opens centred
    void closesFromInsideOnEveryTab_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("byEscape");
        for (int tab : {0, 1, 2}) {
            QTest::addRow("tab %d, Esc", tab) << tab << true;
            QTest::addRow("tab %d, KAPAT", tab) << tab << false;
        }
    }
    // One row for each of the three tabs and each way of closing.
    void closesFromInsideOnEveryTab()
    {
        QFETCH(int, tab);
        QFETCH(bool, byEscape);
        TestEnvironment env;
        TFormDORNIKA form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The top-left corner of the window must not sit on the top-left of the available screen
        // area, which is taken as the sign that the window was centred.
        QVERIFY(form.frameGeometry().topLeft() != form.screen()->availableGeometry().topLeft());
        form.sPageControl1->setCurrentIndex(tab);
        QVERIFY(form.kapat->isVisible());
        if (byEscape)
            QTest::keyClick(form.focusWidget() ? form.focusWidget() : &form, Qt::Key_Escape);
        else
            QTest::mouseClick(form.kapat, Qt::LeftButton);
        // Closing hides the window without asking anything and without any message.
        QVERIFY(!form.isVisible());
        QVERIFY(env.dialogs().shown().isEmpty());
    }

    // Each row gives a Sil button, the edit it clears and the names it deletes. Both scale rows
    // delete two names.
    void eachSilDeletesItsValuesOnly_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QStringList>("deleted");
        QTest::newRow("picture path") << "sBitBtn2" << "sEdit2" << QStringList{"ResimYolu"};
        QTest::newRow("picture shown") << "sBitBtn14" << "sEdit13" << QStringList{"ResimGoster"};
        QTest::newRow("receipt printer") << "sBitBtn3" << "sEdit3" << QStringList{"FisYazicisi"};
        QTest::newRow("receipt design") << "sBitBtn4" << "sEdit4" << QStringList{"FisTasarim"};
        QTest::newRow("label printer") << "sBitBtn5" << "sEdit5" << QStringList{"BarkodYazicisi"};
        QTest::newRow("label design") << "sBitBtn6" << "sEdit6" << QStringList{"BarkodTasarim"};
        QTest::newRow("invoice printer") << "sBitBtn7" << "sEdit7" << QStringList{"FaturaYazicisi"};
        QTest::newRow("invoice design") << "sBitBtn8" << "sEdit8" << QStringList{"FaturaTasarim"};
        QTest::newRow("return printer") << "sBitBtn9" << "sEdit9" << QStringList{"FisiadeYazicisi"};
        QTest::newRow("return design") << "sBitBtn10" << "sEdit10" << QStringList{"FisiadeTasarim"};
        QTest::newRow("colour") << "sBitBtn12" << "sEdit11" << QStringList{"POSArkaPlanRengi"};
        QTest::newRow("scale") << "sBitBtn13" << "sEdit12" << QStringList{"DensiTeraziPort", "DensiTeraziAktiflik"};
        QTest::newRow("CAS scale") << "sBitBtn18" << "sEdit19" << QStringList{"CESTeraziPort", "CESTeraziAktiflik"};
        QTest::newRow("last barcode") << "sBitBtn15" << "sEdit15" << QStringList{"SonOlusanBarkod"};
        QTest::newRow("last scale barcode") << "sBitBtn16" << "sEdit16" << QStringList{"SonOlusanBarkod2"};
        QTest::newRow("theme") << "sBitBtn17" << "sEdit17" << QStringList{"TEMA"};
    }
    void eachSilDeletesItsValuesOnly()
    {
        QFETCH(QString, button);
        QFETCH(QString, edit);
        QFETCH(QStringList, deleted);
        TestEnvironment env;
        writeAll(kDeleted);
        writeAll(kKept);
        TFormDORNIKA form;
        // A non-empty edit before the click makes the clearing observable.
        const QString before = ::edit(form, edit)->text();
        QVERIFY(!before.isEmpty());

        click(form, button);

        QCOMPARE(env.dialogs().texts(), QStringList{kDone});
        // The whole remaining list is compared. For the receipt printer row, "fisyazicisi" is
        // removed even though it was stored in another spelling, while every other name from
        // kDeleted and kKept stays.
        QCOMPARE(present(kDeleted + kKept), without(namesOf(kDeleted + kKept), lowered(deleted)));
        QCOMPARE(::edit(form, edit)->text(), QString()); // what the file holds now
        QCOMPARE(::edit(form, QStringLiteral("sEdit1"))->text(), QStringLiteral("sql")); // the others as they are

        // again, with the values gone: still a success
        click(form, button);
        QCOMPARE(env.dialogs().texts(), (QStringList{kDone, kDone}));
    }

    void databaseSilAsksFirst_data() { yesAndNo(); }
    // The answer is queued before the click, because the question is asked inside the click
    // handler. Yes removes exactly the five veritabani names.
    void databaseSilAsksFirst()
    {
        QFETCH(Answer, answer);
        TestEnvironment env;
        writeAll(kDeleted);
        TFormDORNIKA form;
        env.dialogs().queue(answer);

        click(form, QStringLiteral("sBitBtn1"));

        const auto &shown = env.dialogs().shown();
        // The first dialog shown is always the Yes/No question; on Yes the last dialog is the
        // success text.
        QCOMPARE(shown.first().buttons, dialogs::Buttons::YesNo);
        QCOMPARE(shown.first().title, QStringLiteral("SİL"));
        QCOMPARE(shown.first().text,
                 QStringLiteral("Veritabanını sildiğiniz takdirde Access veritabanına geçecektir.\r"
                                "Veritabanınıza herhangi bir müdahale yapmaz, sadece devre dışı bırakır.\r"
                                "Yine de kabul ediyor musunuz?"));
        const QStringList database{"veritabani", "veritabanidb", "veritabanipassword", "veritabaniserver",
                                   "veritabaniuser"};
        if (answer == Answer::Yes) {
            QCOMPARE(env.dialogs().lastText(), kDone);
            QCOMPARE(present(kDeleted), without(namesOf(kDeleted), database));
        } else {
            // On No, only the question was shown and the store is untouched.
            QCOMPARE(shown.size(), 1);
            QCOMPARE(present(kDeleted), namesOf(kDeleted));
        }
        QCOMPARE(edit(form, QStringLiteral("sEdit1"))->text(),
                 answer == Answer::Yes ? QString() : QStringLiteral("sql"));
    }

    void factoryResetKeepsWhatIsNotItsOwn_data() { yesAndNo(); }
    // Values under the System key are written to a separate store, and the reset must leave them
    // alone whichever answer is given.
    void factoryResetKeepsWhatIsNotItsOwn()
    {
        QFETCH(Answer, answer);
        TestEnvironment env;
        writeAll(kDeleted);
        writeAll(kKept);
        SettingsStore system(SettingsStore::Key::System);
        system.write(setting::SystemStartOptions2, QStringLiteral("Tüm Kategoriler"));
        system.write(setting::SystemStartOptions3, QStringLiteral("10"));
        TFormDORNIKA form;
        env.dialogs().queue(answer);

        click(form, QStringLiteral("sBitBtn11"));

        const auto &shown = env.dialogs().shown();
        QCOMPARE(shown.first().title, QStringLiteral("SİL"));
        QCOMPARE(shown.first().text, QStringLiteral("Fabrika Ayarlarına döndüğünüz takdirde her şey silinecektir.\r"
                                                    "Veritabanınıza müdahale edilmeyecektir.\r"
                                                    "Yine de kabul ediyor musunuz?"));
        if (answer == Answer::Yes) {
            QCOMPARE(env.dialogs().lastText(), kDone);
            // On Yes, only the kKept names remain.
            QCOMPARE(present(kDeleted + kKept), namesOf(kKept));
        } else {
            QCOMPARE(shown.size(), 1);
            QCOMPARE(present(kDeleted + kKept), namesOf(kDeleted + kKept));
        }
        QCOMPARE(system.read(setting::SystemStartOptions2), QStringLiteral("Tüm Kategoriler"));
        QCOMPARE(system.read(setting::SystemStartOptions3), QStringLiteral("10"));
        QCOMPARE(edit(form, QStringLiteral("sEdit17"))->text(),
                 answer == Answer::Yes ? QString() : QStringLiteral("GECE.asz"));
        // After the reset every edit on the first tab is empty except sEdit19, which still shows
        // the CESTeraziPort value from kKept.
        if (answer == Answer::Yes) {
            // the CAS scale's values are not the reset's: they stay, and show
            for (const QLineEdit *e : form.sTabSheet1->findChildren<QLineEdit *>())
                if (e->objectName() != QLatin1String("sEdit19"))
                    QVERIFY2(e->text().isEmpty(), qPrintable(e->objectName()));
            QCOMPARE(edit(form, QStringLiteral("sEdit19"))->text(), QStringLiteral("/dev/ttyS1"));
        }
    }

    // The theme list takes only .asz files that are regular files. The d.asz directory and c.txt
    // are left out, and the names are sorted, so a.asz comes first although b.asz was written
    // first.
    void themeListPreviewAndApply()
    {
        TestEnvironment env;
        QDir().mkpath(env.path(QStringLiteral("TEMALAR/d.asz")));
        writeFile(env.path(QStringLiteral("TEMALAR/b.asz")), "QPushButton { color: #b00000; }");
        writeFile(env.path(QStringLiteral("TEMALAR/a.asz")), "QPushButton { color: #00a000; }");
        writeFile(env.path(QStringLiteral("TEMALAR/c.txt")), "QPushButton { color: #0000c0; }");
        TFormDORNIKA form;
        // The value is written after the form is built so that the byte snapshot includes it; a
        // preview must leave those bytes unchanged.
        env.settings().write(setting::FisYazicisi, QStringLiteral("Kasa"));
        const QByteArray before = readFile(env.settings().filePath());

        QCOMPARE(form.sComboBox1->count(), 2);
        QCOMPARE(form.sComboBox1->itemText(0), QStringLiteral("a.asz"));
        QCOMPARE(form.sComboBox1->itemText(1), QStringLiteral("b.asz"));
        QCOMPARE(form.sComboBox1->currentText(), QStringLiteral("a.asz"));
        QVERIFY(!form.sComboBox1->isEditable());
        // The initially selected theme is not applied; the window keeps the built-in style sheet.
        QCOMPARE(form.styleSheet(), config::look::builtIn()); // the first is selected, not previewed

        // the user picks the next theme: the window shows it, nothing is stored
        QTest::keyClick(form.sComboBox1, Qt::Key_Down);
        QCOMPARE(form.sComboBox1->currentText(), QStringLiteral("b.asz"));
        QCOMPARE(form.styleSheet(), QStringLiteral("QPushButton { color: #b00000; }"));
        QCOMPARE(readFile(env.settings().filePath()), before);
        QVERIFY(env.dialogs().shown().isEmpty());

        // BitBtn1 stores the current combo text under TEMA, shows it in sEdit17 and reports
        // success.
        click(form, QStringLiteral("BitBtn1"));
        QCOMPARE(env.settings().read(setting::TEMA), QStringLiteral("b.asz"));
        QCOMPARE(edit(form, QStringLiteral("sEdit17"))->text(), QStringLiteral("b.asz"));
        QCOMPARE(env.dialogs().texts(), QStringList{kDone});
    }

    // With an empty TEMALAR folder, applying stores an empty TEMA value rather than removing the
    // key, and still reports success.
    void noThemesAppliesAnEmptyTheme()
    {
        TestEnvironment env;
        QDir().mkpath(env.path(QStringLiteral("TEMALAR")));
        env.settings().write(setting::TEMA, QStringLiteral("GECE.asz"));
        TFormDORNIKA form;
        QCOMPARE(form.sComboBox1->count(), 0);

        click(form, QStringLiteral("BitBtn1"));
        QVERIFY(env.settings().contains(setting::TEMA));
        QCOMPARE(env.settings().read(setting::TEMA), QString());
        QCOMPARE(env.dialogs().texts(), QStringList{kDone});
    }

    // One row for each way the form writes to the store. Questions are answered Yes so that the
    // write is actually attempted.
    void unwritableStoreReportsTheFailure_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::newRow("a Sil") << "sBitBtn3" << QList<Answer>{};
        QTest::newRow("the database Sil") << "sBitBtn1" << QList<Answer>{Answer::Yes};
        QTest::newRow("the factory reset") << "sBitBtn11" << QList<Answer>{Answer::Yes};
        QTest::newRow("the theme") << "BitBtn1" << QList<Answer>{};
    }
    void unwritableStoreReportsTheFailure()
    {
        QFETCH(QString, button);
        QFETCH(QList<Answer>, answers);
        TestEnvironment env;
        writeAll(kDeleted);
        TFormDORNIKA form;
        for (Answer a : answers)
            env.dialogs().queue(a);
        {
            // The scope ends before the checks, so the limit is lifted before the store is read
            // back.
            UnwritableStore unwritable;
            click(form, button);
        }
        // The last dialog must be an error whose text starts with the failure message. No success
        // text may appear, every kDeleted name must remain and TEMA must keep its old value.
        const dialogs::Shown last = env.dialogs().shown().last();
        QCOMPARE(last.icon, dialogs::Icon::Error);
        QVERIFY2(last.text.startsWith(QStringLiteral("İşleminiz gerçekleştirilemedi")), qPrintable(last.text));
        QVERIFY(!env.dialogs().texts().contains(kDone));
        QCOMPARE(present(kDeleted), namesOf(kDeleted));
        QCOMPARE(env.settings().read(setting::TEMA), QStringLiteral("GECE.asz"));
    }
};

DORNIKA_TEST(TestConfigTool)
#include "TestConfigTool.moc"
