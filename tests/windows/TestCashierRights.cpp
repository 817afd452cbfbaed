#include "ShopFixture.h"
#include "TestRegistry.h"

#include "frame/Session.h"
#include "frame/WorkingWindow.h"
#include "products/TformUrunBilgileriD.h"
#include "sales/SalesScreen.h"
#include "sales/TFormHIZLIMENULER.h"
#include "sales/TFormUrunSatis.h"
#include "shell/AccountProfiles.h"
#include "shell/TMdiForm.h"
#include "start/ProgramStart.h"

#include "frame/AccountSlots.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>
#include <QApplication>
#include <QPushButton>
#include <QSet>
#include <QTest>

namespace {

// the shown windows of the given class, wherever they lie
QSet<QWidget *> shownOf(const char *className)
{
    QSet<QWidget *> out;
    for (QWidget *w : QApplication::allWidgets())
        if (w->inherits(className) && w->isVisible())
            out.insert(w);
    return out;
}

// a key as the cashier presses it: to the control that has the focus
void press(QWidget &screen, Qt::Key key, Qt::KeyboardModifiers mods)
{
    QWidget *target = QApplication::focusWidget();
    QTest::keyClick(target && target->window() == &screen ? target : &screen, key, mods);
}

template<typename W>
W *openOne()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<W *>(w); found && found->isVisible())
            return found;
    return nullptr;
}

// the real main window with its commands, the slot logged in and its profile
// applied as the login does; the sales screen over it once a route asks for it
// (while it is open the main window's own windows wait for it to close)
struct Till {
    explicit Till(frame::Slot slot) : slot(slot), form(*f.shop)
    {
        frame::Session::instance().clear();
        installCommands(form);
        connectSubsystems();
        form.show();
        logIn();
    }
    ~Till() { frame::Session::instance().clear(); }

    void logIn()
    {
        frame::Session::instance().logIn(slot, QStringLiteral("kullanici"));
        shell::applyProfile(form, slot);
    }
    sales::TFormUrunSatis &screen()
    {
        if (!m_screen) {
            frame::Session::instance().clear(); // no login window: the account is set just after
            m_screen = sales::createSalesScreen(form);
            logIn();
        }
        return *sales::salesScreen();
    }
    QAction *item(const char *name) { return form.findChild<QAction *>(QLatin1String(name)); }

    frame::Slot slot;
    ShopFixture f;
    shell::TMdiForm form;

private:
    std::unique_ptr<QWidget> m_screen;
};

using Route = std::function<void(Till &)>;

// a key of the quick menu: off where the profile withholds its window, and
// refused should it be pressed all the same
Route quickMenuKey(QPushButton *sales::TFormHIZLIMENULER::*key, void (sales::TFormHIZLIMENULER::*press)(),
                   const QString &right)
{
    return [=](Till &t) {
        t.screen().openQuickMenu();
        auto *menu = openOne<sales::TFormHIZLIMENULER>();
        QVERIFY(menu);
        QCOMPARE((menu->*key)->isEnabled(), t.form.isCommandAllowed(right));
        (menu->*press)();
    };
}

// A menu item or menu the user reaches: it and every menu it lies in enabled.
bool reachable(const QAction *a)
{
    if (!a->isEnabled())
        return false;
    for (QObject *o : a->associatedObjects()) {
        const auto *menu = qobject_cast<const QMenu *>(o);
        if (menu && menu->menuAction() != a && !reachable(menu->menuAction()))
            return false;
    }
    return true;
}

// The main window's controls in the login profiles, per slot Y, K1..K5:
// '1' usable, '0' not ("as is" rows start usable).
struct ProfileControl {
    const char *name;
    const char *usable;
};
const ProfileControl kProfileControls[] = {
    {"MenuYeni", "111110"},         {"MenuSatislar", "111110"},       {"MenuMusteriTakip", "111110"},
    {"MenuDegisiklikler", "111110"}, {"Raporlar1", "111111"},          {"yardimDORNIKA", "111111"},
    {"BarkodTasarla1", "100000"},   {"FiTasarmveDizayn1", "100000"},  {"F5", "100000"},
    {"MaazaFiAyar1", "100000"},     {"menuUreticiBilgileriD", "111110"}, {"MenuArkaPlanResmi", "111110"},
    {"menuAcilisSifresi", "111110"}, {"menuFiyatDegisiklikleri", "111000"},
    {"ToolButton3", "111110"},      {"ToolButton4", "100000"},        {"ToolButton5", "111111"},
    {"ToolButton6", "111110"},      {"ToolButton7", "110000"},        {"ToolButton10", "110000"},
    {"ToolButton12", "111110"},     {"ToolButton21", "111111"},       {"ToolButton22", "111000"},
    {"BtnFatura", "111000"},        {"ToolButton16", "111111"},
};

} // namespace

Q_DECLARE_METATYPE(Route)

// Each window a cashier's profile withholds is refused on every route that
// opens it; the manager's profile opens it on the same route.
class TestCashierRights : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyRouteAsksTheProfile_data()
    {
        QTest::addColumn<Route>("route");
        QTest::addColumn<QByteArray>("window");
        QTest::addColumn<bool>("silentWhenRefused"); // a menu item is switched off instead

        const QByteArray settings("shell::TFormFisAyar"), finance("accounts::TformAylikOdemeler"),
            scale("sales::TFormTeraziAyar");
        const QList<std::tuple<const char *, Route, QByteArray, bool>> routes{
            {"menu: Genel Ayarlar", [](Till &t) { t.item("MaazaFiAyar1")->trigger(); }, settings, true},
            {"product editor: Ürünler Excel İçe Ekle/Güncelle",
             [](Till &t) {
                 t.item("menuUrunBilgileriD")->trigger();
                 auto *editor = openOne<products::TformUrunBilgileriD>();
                 if (!editor)
                     editor = t.form.findChild<products::TformUrunBilgileriD *>();
                 QVERIFY(editor);
                 editor->BitBtn8->click();
             },
             settings, false},
            {"menu: Cari Finans", [](Till &t) { t.item("MenuAylikOdemeler")->trigger(); }, finance, true},
            {"sales screen: Ctrl+F",
             [](Till &t) { press(t.screen(), Qt::Key_F, Qt::ControlModifier); }, finance, false},
            {"sales screen pop-up: Cari Finans", [](Till &t) { t.screen().C1->trigger(); }, finance, false},
            {"quick menu: Cari Finans",
             quickMenuKey(&sales::TFormHIZLIMENULER::sBitBtn3, &sales::TFormHIZLIMENULER::sBitBtn3Click,
                          QString(frame::kCustomerFinanceRight)),
             finance, false},
            {"sales screen: Ctrl+T",
             [](Till &t) { press(t.screen(), Qt::Key_T, Qt::ControlModifier); }, scale, false},
            {"sales screen pop-up: Terazi Ayar", [](Till &t) { t.screen().T1->trigger(); }, scale, false},
            {"quick menu: Terazi Ayar",
             quickMenuKey(&sales::TFormHIZLIMENULER::sBitBtn2, &sales::TFormHIZLIMENULER::sBitBtn2Click,
                          QString(frame::kScaleSettingsRight)),
             scale, false},
        };
        for (const auto &[name, route, window, silent] : routes) {
            QTest::addRow("%s, manager", name) << route << window << silent;
            QTest::addRow("%s, cashier", name) << route << window << silent;
        }
    }
    void everyRouteAsksTheProfile()
    {
        QFETCH(Route, route);
        QFETCH(QByteArray, window);
        QFETCH(bool, silentWhenRefused);
        const bool manager = QByteArray(QTest::currentDataTag()).endsWith("manager");
        Till till(manager ? frame::Slot::Y : frame::Slot::K2);
        const QSet<QWidget *> before = shownOf(window.constData());
        route(till);
        if (QTest::currentTestFailed())
            return;
        QCoreApplication::processEvents();
        const QSet<QWidget *> opened = shownOf(window.constData()) - before;
        QCOMPARE(opened.size(), manager ? 1 : 0);
        for (QWidget *w : opened)
            w->close();
        const QStringList refusals =
            till.f.env.dialogs().texts().filter(QStringLiteral("Yetkiniz bulunmamaktadır."));
        QCOMPARE(refusals.size(), manager || silentWhenRefused ? 0 : 1);
    }

    // Each slot's profile, as the user finds the main window after the login:
    // the keys and menu commands it keeps usable, and those it switches off.
    void theProfileOfEachSlot_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QStringList>("usable");
        QTest::addColumn<QStringList>("switchedOff");
        for (int slot = 0; slot <= 5; ++slot) {
            QStringList usable, off;
            for (const ProfileControl &c : kProfileControls)
                (c.usable[slot] == '1' ? usable : off) << QLatin1String(c.name);
            QTest::newRow(qPrintable(frame::AccountSlots::roleText(frame::Slot(slot)))) << slot << usable << off;
        }
    }
    void theProfileOfEachSlot()
    {
        QFETCH(int, slot);
        QFETCH(QStringList, usable);
        QFETCH(QStringList, switchedOff);
        Till till{frame::Slot(slot)};
        sales::installSalesCommands(till.form);
        // a hidden menu or item is never enabled on screen: the profile's word
        // on it is what its shortcut or the key going with it asks
        const auto isUsable = [&](const QString &name) {
            if (auto *button = till.form.findChild<QToolButton *>(name))
                return button->isEnabled();
            const QMenu *menu = till.form.findChild<QMenu *>(name);
            const QAction *item = menu ? menu->menuAction() : till.form.findChild<QAction *>(name);
            return item && (item->isVisible() ? reachable(item) : till.form.isCommandAllowed(name));
        };
        for (const QString &name : usable)
            QVERIFY2(isUsable(name), qPrintable(name + QStringLiteral(" is off")));
        for (const QString &name : switchedOff)
            QVERIFY2(!isUsable(name), qPrintable(name + QStringLiteral(" is usable")));
    }

    // The keys every profile keeps do their work: the sales screen comes back,
    // the expenses open, ÇIKIŞ asks before the program ends.
    void theKeysEverySlotKeeps_data()
    {
        QTest::addColumn<int>("slot");
        for (int slot = 0; slot <= 5; ++slot)
            QTest::newRow(qPrintable(frame::AccountSlots::roleText(frame::Slot(slot)))) << slot;
    }
    void theKeysEverySlotKeeps()
    {
        QFETCH(int, slot);
        Till till{frame::Slot(slot)};
        sales::installSalesCommands(till.form);
        sales::TFormUrunSatis &screen = till.screen();
        screen.close(); // the cashier leaves the sales screen for the main window
        QVERIFY(!screen.isVisible());

        till.form.ToolButton5->click();
        QVERIFY(screen.isVisible());
        screen.close();
        const QSet<QWidget *> expenses = shownOf("expenses::TFormMasraflarGiderler");
        till.form.ToolButton21->click();
        QCoreApplication::processEvents();
        const QSet<QWidget *> opened = shownOf("expenses::TFormMasraflarGiderler") - expenses;
        QCOMPARE(opened.size(), 1);
        for (QWidget *w : opened)
            w->close();
        till.form.ToolButton16->click(); // answered "Hayır"
        const QStringList texts = till.f.env.dialogs().texts();
        QVERIFY(!texts.contains(QStringLiteral("Yetkiniz bulunmamaktadır.")));
        QCOMPARE(texts.filter(QStringLiteral("Çıkış Yapmak İstediğinizden Emin misiniz ?")).size(), 1);
    }
};

DORNIKA_TEST(TestCashierRights)
#include "TestCashierRights.moc"
