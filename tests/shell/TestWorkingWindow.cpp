#include "FakeMainWindow.h"
#include "ShopFixture.h"
#include "TestRegistry.h"

#include "shell/Session.h"
#include "shell/WorkingWindow.h"

#include <QTest>

using shell::WorkingWindow;

class TestWorkingWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void nestedWindowKeepsTheFirstClaim()
    {
        ShopFixture f;
        FakeMainWindow main(*f.shop);
        auto *outer = new QWidget;
        auto *outerDuties = new WorkingWindow(outer, main, {true, true, false, QStringLiteral("MenuYeniMusteri"),
                                                            WorkingWindow::standardTables(main)});
        main.setCommandChecked(QStringLiteral("MenuYeniMusteri"), true);
        QVERIFY(!main.panelsVisible);
        auto *inner = new QWidget;
        new WorkingWindow(inner, main, {});
        QCOMPARE(main.openWorkingWindows(), 2);
        delete inner; // a window opened from another closes first
        QCOMPARE(main.openWorkingWindows(), 1);
        QVERIFY(shell::refuseWhileWorkingWindowOpen(main));
        QCOMPARE(f.env.dialogs().lastText(), QStringLiteral("Lütfen Önce Açık Olan Formu Kapatın."));

        auto narrowed = f.shop->tableUrunler.narrow(db::eq(QStringLiteral("UrunNo"), 1));
        outerDuties->release();
        QVERIFY(f.shop->tableUrunler.filter().isEmpty());
        QCOMPARE(main.openWorkingWindows(), 0);
        QVERIFY(main.panelsVisible);
        QVERIFY(!main.isCommandChecked(QStringLiteral("MenuYeniMusteri")));
        delete outer; // released once only
        QCOMPARE(main.openWorkingWindows(), 0);
    }

    void commandTests()
    {
        ShopFixture f;
        FakeMainWindow main(*f.shop);
        int created = 0;
        const shell::CommandTests all{true, true, true};
        QVERIFY(shell::runCommand(main, QStringLiteral("MenuTumSatislar"), all, [&] { ++created; }));
        QVERIFY(main.isCommandChecked(QStringLiteral("MenuTumSatislar")));
        // mark: returns at once, no message
        QVERIFY(!shell::runCommand(main, QStringLiteral("MenuTumSatislar"), all, [&] { ++created; }));
        QCOMPARE(f.env.dialogs().shown().size(), 0);
        // flag: refused with the message
        main.claimWorkingWindow();
        QVERIFY(!shell::runCommand(main, QStringLiteral("MenuAylikOdemeler"), all, [&] { ++created; }));
        QCOMPARE(f.env.dialogs().shown().size(), 1);
        QCOMPARE(created, 1);
    }

    void stampWordings_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QStringList>("roles"); // Kasiyer, Kullanici, Admin wordings
        QTest::newRow("nobody") << -1 << QStringList{QString(), QString(), QString()};
        QTest::newRow("manager") << 0 << QStringList{QStringLiteral("Yönetici"), QStringLiteral("Yönetici"), QStringLiteral("Admin")};
        QTest::newRow("cashier 3") << 3 << QStringList{QStringLiteral("Kasiyer 3"), QStringLiteral("Kullanıcı 3"), QStringLiteral("Kullanıcı 3")};
    }
    void stampWordings()
    {
        QFETCH(int, slot);
        QFETCH(QStringList, roles);
        shell::Session::instance().clear();
        if (slot >= 0)
            shell::Session::instance().logIn(shell::Slot(slot), QStringLiteral("ayşe"));
        QCOMPARE(shell::recordStamp(shell::StampWording::Kasiyer).kullaniciTuru, roles[0]);
        QCOMPARE(shell::recordStamp(shell::StampWording::Kullanici).kullaniciTuru, roles[1]);
        QCOMPARE(shell::recordStamp(shell::StampWording::Admin).kullaniciTuru, roles[2]);
        QCOMPARE(shell::recordStamp(shell::StampWording::Admin).kullaniciAdi, slot >= 0 ? QStringLiteral("ayşe") : QString());
        shell::Session::instance().clear();
    }
};

DORNIKA_TEST(TestWorkingWindow)
#include "TestWorkingWindow.moc"
