/*
 * Checks the settings store against a file in the test environment. It covers missing and empty
 * values, names matched whatever their case, two stores on one file, separate main and System
 * keys, file permissions, and how a write treats lines it cannot parse.
 */
#include "TestEnvironment.h"
#include "TestRegistry.h"

#include "platform/SettingsNames.h"
#include "platform/SettingsStore.h"
#include "core/Error.h"

#include <QDir>
#include <QFileInfo>

#include <QFile>
#include <QTest>

class TestSettingsStore : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void missingReadsEmptyAndNamesIgnoreCase()
    {
        TestEnvironment env;
        SettingsStore store;
        // A name never written reads as a null string.
        QCOMPARE(store.read(setting::YKullaniciAdi), QString());
        QVERIFY(store.write(setting::YKullaniciAdi, QStringLiteral("ayşe")));
        QCOMPARE(store.read(u"ykullaniciadi"), QStringLiteral("ayşe"));
        QCOMPARE(store.read(u"YkullaniciAdi"), QStringLiteral("ayşe"));
        // writing under the other spelling replaces the one value
        QVERIFY(store.write(u"YkullaniciAdi", QStringLiteral("mehmet")));
        // Still one entry: the second spelling found the first entry rather than adding another.
        QCOMPARE(store.values().size(), 1);
        QCOMPARE(store.read(setting::YKullaniciAdi), QStringLiteral("mehmet"));
    }

    void emptyValueStaysPresentAndDeleteRemoves()
    {
        TestEnvironment env;
        SettingsStore store;
        store.write(setting::TEMA, QString());
        QVERIFY(store.contains(setting::TEMA));
        // Present with an empty value, unlike a missing name, for which contains reports false.
        QCOMPARE(store.read(setting::TEMA), QString());
        QVERIFY(store.remove(u"tema"));
        QVERIFY(!store.contains(setting::TEMA));
        QVERIFY(store.remove(setting::TEMA)); // a missing value: nothing happens
    }

    void twoStoresSeeEachOthersWrites()
    {
        TestEnvironment env;
        SettingsStore a;
        SettingsStore b;
        // Written through one store and read through another, with no reload call in between.
        a.write(setting::FisYazicisi, QStringLiteral("Kasa Yazıcısı"));
        QCOMPARE(b.read(setting::FisYazicisi), QStringLiteral("Kasa Yazıcısı"));
        b.write(setting::FisYazicisi, QStringLiteral("İkinci"));
        QCOMPARE(a.read(setting::FisYazicisi), QStringLiteral("İkinci"));
    }

    void valuesKeepLineBreaksAndTheTwoKeysAreApart()
    {
        TestEnvironment env;
        SettingsStore main;
        SettingsStore system(SettingsStore::Key::System);
        // CR LF, an equals sign and a backslash must all come back unchanged after the file round
        // trip.
        main.write(u"Not", QStringLiteral("satır 1\r\nsatır=2\\son"));
        system.write(setting::SystemStartOptions2, QStringLiteral("Tüm Kategoriler"));
        QCOMPARE(main.read(u"Not"), QStringLiteral("satır 1\r\nsatır=2\\son"));
        // A name written under the System key is not visible under the main key.
        QCOMPARE(main.read(setting::SystemStartOptions2), QString());
        QCOMPARE(system.read(setting::SystemStartOptions2), QStringLiteral("Tüm Kategoriler"));
    }

    void fileIsPrivate()
    {
        TestEnvironment env;
        SettingsStore store;
        store.write(setting::veritabaniPassword, QStringLiteral("gizli"));
        const auto perms = QFile::permissions(store.filePath());
        QVERIFY(perms & QFileDevice::ReadOwner);
        // The owner may read the file; group and others may not.
        QVERIFY(!(perms & (QFileDevice::ReadGroup | QFileDevice::ReadOther)));
    }

    void aWriteKeepsLinesItDoesNotUnderstand()
    {
        TestEnvironment env;
        SettingsStore store;
        // Creates the file's folder so the raw file can be written before the store has touched
        // it.
        QDir().mkpath(QFileInfo(store.filePath()).absolutePath());
        const QByteArray before = "; kept comment\n"
                                  "no equals sign here\n"
                                  "=no name\n"
                                  "Latin=\xfe\xe7 not utf-8\n"
                                  "TEMA=GECE.asz\n"
                                  "Odd=a\\qb\n"
                                  "\n"
                                  "FisYazicisi=eski\n";
        QFile f(store.filePath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(before);
        f.close();

        QVERIFY(store.write(setting::FisYazicisi, QStringLiteral("yeni")));
        QVERIFY(store.write(u"Yeni", QStringLiteral("değer")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The existing FisYazicisi line is replaced in place and every other line is kept byte for
        // byte, including the one that is not UTF-8. The new name is appended at the end, with its
        // value in UTF-8.
        QCOMPARE(f.readAll(), QByteArray(before).replace("FisYazicisi=eski", "FisYazicisi=yeni")
                                  + "Yeni=de\xc4\x9f" "er\n");
        f.close();

        QVERIFY(store.remove(setting::TEMA));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(!f.readAll().contains("TEMA="));
        // A backslash before q has no meaning of its own and is dropped, so a\qb reads as aqb.
        QCOMPARE(store.read(u"Odd"), QStringLiteral("aqb"));
    }

    void anUnreadableFileIsNeverReplaced()
    {
        TestEnvironment env;
        SettingsStore store;
        // a folder where the file should be: there, but not readable as a file
        QVERIFY(QDir().mkpath(store.filePath()));
        // A folder sits at the file's path: the write throws Error, and the folder is left in
        // place rather than replaced by a new file.
        QVERIFY_THROWS_EXCEPTION(Error, store.write(setting::TEMA, QStringLiteral("0")));
        QVERIFY(QFileInfo(store.filePath()).isDir());
    }
};

DORNIKA_TEST(TestSettingsStore)
#include "TestSettingsStore.moc"
