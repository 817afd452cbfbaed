/*
 * Tests the working-window bookkeeping of the frame against FakeMainWindow. This covers nested
 * windows and their claims, refusal of commands while a window is open, command runs with their
 * checked marks, and the user-type wording put into record stamps for each session slot. The tests
 * check the state left on the main window after each step.
 */
#include "FakeMainWindow.h"
#include "ShopFixture.h"
#include "TestRegistry.h"

#include "frame/Session.h"
#include "frame/WorkingWindow.h"

#include <QTest>

using frame::WorkingWindow;

class TestWorkingWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The outer window claims with its command name and the standard tables, which hides the
    // panels. The inner one, with empty options, still counts as an open window.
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
        QVERIFY(frame::refuseWhileWorkingWindowOpen(main));
        QCOMPARE(f.env.dialogs().lastText(), QStringLiteral("Lütfen Önce Açık Olan Formu Kapatın."));

        // A filter put on the products table while the outer window is open is gone after its
        // release(). The same call also restores the window count, the panels and the command's
        // checked mark.
        auto narrowed = f.shop->tableUrunler.narrow(db::eq(QStringLiteral("UrunNo"), 1));
        outerDuties->release();
        QVERIFY(f.shop->tableUrunler.filter().isEmpty());
        QCOMPARE(main.openWorkingWindows(), 0);
        QVERIFY(main.panelsVisible);
        QVERIFY(!main.isCommandChecked(QStringLiteral("MenuYeniMusteri")));
        // Deleting the widget after release() does not count down again, so the count stays 0.
        delete outer; // released once only
        QCOMPARE(main.openWorkingWindows(), 0);
    }

    void commandTests()
    {
        ShopFixture f;
        FakeMainWindow main(*f.shop);
        int created = 0;
        const frame::CommandTests all{true, true, true};
        QVERIFY(frame::runCommand(main, QStringLiteral("MenuTumSatislar"), all, [&] { ++created; }));
        QVERIFY(main.isCommandChecked(QStringLiteral("MenuTumSatislar")));
        // mark: returns at once, no message
        QVERIFY(!frame::runCommand(main, QStringLiteral("MenuTumSatislar"), all, [&] { ++created; }));
        QCOMPARE(f.env.dialogs().shown().size(), 0);
        // flag: refused with the message
        main.claimWorkingWindow();
        QVERIFY(!frame::runCommand(main, QStringLiteral("MenuAylikOdemeler"), all, [&] { ++created; }));
        QCOMPARE(f.env.dialogs().shown().size(), 1);
        // Only the first run called the factory; the checked command and the claimed window both
        // stopped before it.
        QCOMPARE(created, 1);
    }

    // A slot of -1 means nobody is logged in, which gives empty wordings. Slot 0 is worded
    // differently only under Admin, and slot 3 carries its number.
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
        // Session is one instance shared by every test, so it is cleared before and after each row
        // to keep the rows apart.
        frame::Session::instance().clear();
        if (slot >= 0)
            frame::Session::instance().logIn(frame::Slot(slot), QStringLiteral("ayşe"));
        QCOMPARE(frame::recordStamp(frame::StampWording::Kasiyer).kullaniciTuru, roles[0]);
        QCOMPARE(frame::recordStamp(frame::StampWording::Kullanici).kullaniciTuru, roles[1]);
        QCOMPARE(frame::recordStamp(frame::StampWording::Admin).kullaniciTuru, roles[2]);
        QCOMPARE(frame::recordStamp(frame::StampWording::Admin).kullaniciAdi, slot >= 0 ? QStringLiteral("ayşe") : QString());
        frame::Session::instance().clear();
    }
};

DORNIKA_TEST(TestWorkingWindow)
#include "TestWorkingWindow.moc"
