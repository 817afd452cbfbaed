#include "TestEnvironment.h"
#include "TestRegistry.h"

#include "platform/SettingsNames.h"
#include "platform/SettingsStore.h"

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
        QCOMPARE(store.read(setting::YKullaniciAdi), QString());
        QVERIFY(store.write(setting::YKullaniciAdi, QStringLiteral("ayşe")));
        QCOMPARE(store.read(u"ykullaniciadi"), QStringLiteral("ayşe"));
        QCOMPARE(store.read(u"YkullaniciAdi"), QStringLiteral("ayşe"));
        // writing under the other spelling replaces the one value
        QVERIFY(store.write(u"YkullaniciAdi", QStringLiteral("mehmet")));
        QCOMPARE(store.values().size(), 1);
        QCOMPARE(store.read(setting::YKullaniciAdi), QStringLiteral("mehmet"));
    }

    void emptyValueStaysPresentAndDeleteRemoves()
    {
        TestEnvironment env;
        SettingsStore store;
        store.write(setting::TEMA, QString());
        QVERIFY(store.contains(setting::TEMA));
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
        main.write(u"Not", QStringLiteral("satır 1\r\nsatır=2\\son"));
        system.write(setting::SystemStartOptions2, QStringLiteral("Tüm Kategoriler"));
        QCOMPARE(main.read(u"Not"), QStringLiteral("satır 1\r\nsatır=2\\son"));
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
        QVERIFY(!(perms & (QFileDevice::ReadGroup | QFileDevice::ReadOther)));
    }
};

DORNIKA_TEST(TestSettingsStore)
#include "TestSettingsStore.moc"
