#include "ShopFixture.h"
#include "TestRegistry.h"

#include "accounts/TFormCARIDETAY.h"
#include "accounts/TformMusteriBilgileriD.h"
#include "accounts/TformMusteriKayit2.h"
#include "frame/Session.h"
#include "platform/CloseFromInside.h"
#include "products/TFormSatisFiyatiHesabi.h"
#include "products/TFormUrunKayit.h"
#include "products/TFormUrunListesi.h"
#include "products/TformGrupEkstresi.h"
#include "products/TformUrunBilgileriD.h"
#include "products/TformUrunlereGoreS.h"
#include "sales/SalesScreen.h"
#include "sales/TForm2.h"
#include "sales/TFormDialog.h"
#include "sales/TFormFiyatGor.h"
#include "sales/TFormFiyatlaSat.h"
#include "sales/TFormTUTARGIR.h"
#include "sales/TFormOdemeBol.h"
#include "sales/TFormUrunSatis.h"
#include "shell/TAboutBox.h"
#include "shell/TAboutBox3.h"
#include "shell/TFormSifremiUnuttum.h"
#include "shell/TMdiForm.h"
#include "shell/TformSifreGirisi.h"
#include "start/ProgramStart.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLayout>
#include <QLocale>
#include <QWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {

QSet<QWidget *> visibleWindows()
{
    QSet<QWidget *> out;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            out.insert(w);
    return out;
}

QString rectText(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The window inside the area it is shown in, and every button shown whole
// inside the window; what is wrong is added to faults.
void checkFits(QWidget *window, const QRect &area, const QString &label, QStringList &faults)
{
    const QRect outer = window->isWindow() ? window->frameGeometry() : window->geometry();
    const QString name = label + QLatin1Char(' ') + window->objectName();
    if (!area.contains(outer))
        faults << QStringLiteral("%1: %2 outside %3").arg(name, rectText(outer), rectText(area));
    const QRect inside = window->rect();
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
        if (!b->isVisibleTo(window) || b->window() != window)
            continue;
        const QRect at(b->mapTo(window, QPoint(0, 0)), b->size());
        if (!inside.contains(at))
            faults << QStringLiteral("%1: button %2 \"%3\" at %4 cut off").arg(name, b->objectName(), b->text(), rectText(at));
    }
}

// the visible keys that close a window from inside it
bool isCloseKey(const QAbstractButton *b)
{
    static const QStringList texts{QStringLiteral("KAPAT"), QStringLiteral("ÇIKIŞ"), QStringLiteral("İPTAL"),
                                   QStringLiteral("VAZGEÇ"), QStringLiteral("TAMAM")};
    // a key showing only a picture is known by the name a screen reader speaks
    const QString text = (b->text().isEmpty() ? b->accessibleName() : b->text()).remove(QLatin1Char('&')).simplified();
    return texts.contains(QLocale(QLocale::Turkish).toUpper(text));
}

// Without a window manager the window must close from inside: by Esc or by a
// visible close key. Placed on the screen,
// not in its corner, unless it fills it; and in front of its opener.
void checkClosesFromInside(QWidget *window, QWidget *main, const QRect &area, const QString &label,
                           dialogs::ScriptedAnswers &answers, QStringList &faults)
{
    const QString name = label + QLatin1Char(' ') + window->objectName();
    if (window->isWindow() && window != main) {
        const QRect outer = window->frameGeometry();
        const bool fills = outer.width() * 9 >= area.width() * 8 || outer.height() * 9 >= area.height() * 8;
        if (!fills && outer.topLeft() == area.topLeft())
            faults << QStringLiteral("%1: left in the screen's corner").arg(name);
        if (!window->parentWidget() && !(window->windowHandle() && window->windowHandle()->transientParent()))
            faults << QStringLiteral("%1: not kept in front of the window that opened it").arg(name);
    }
    QPointer<QWidget> alive(window);
    const auto open = [&] { return alive && alive->isVisible(); };
    // boxes are answered No (Yes could start another job, a backup's file dialog);
    // the question about typed input alone is answered Yes
    answers.clear();
    const auto escape = [&] {
        // the keys go to the window the user works in
        window->activateWindow();
        QTest::qWaitForWindowActive(window, 200);
        QWidget *target = window->focusWidget() ? window->focusWidget() : window;
        QTest::keyClick(target, Qt::Key_Escape);
        QCoreApplication::processEvents();
    };
    escape();
    if (open() && answers.lastText() == closefrominside::question()) {
        answers.queue(dialogs::Answer::Yes);
        escape();
    }
    if (open()) {
        for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
            if (b->isVisibleTo(window) && b->isEnabled() && b->window() == window && isCloseKey(b)) {
                b->click();
                break;
            }
        }
        QCoreApplication::processEvents();
    }
    answers.clear(); // answers left over are not for the next window
    if (open())
        faults << QStringLiteral("%1: closes neither by Esc nor by a visible close key").arg(name);
}

} // namespace

class TestWindowsFitTheScreen : public QObject
{
    Q_OBJECT

    QRect m_screen;
    QStringList m_faults;
    shell::TMdiForm *m_form = nullptr;
    dialogs::ScriptedAnswers *m_answers = nullptr;
    bool m_checkClosing = true;

    // opens windows through open, then checks and closes every window that
    // came up (a modal one from inside its own event loop)
    void openAndCheck(const QString &label, const std::function<void()> &open)
    {
        const QSet<QWidget *> before = visibleWindows();
        bool checked = false;
        const auto checkNew = [&] {
            if (checked)
                return;
            checked = true;
            // closing one window may close and free another
            QList<QPointer<QWidget>> opened;
            for (QWidget *w : visibleWindows() - before)
                opened << w;
            for (const QPointer<QWidget> &w : opened) {
                if (!w || !w->isVisible())
                    continue;
                checkFits(w, m_screen, label, m_faults);
                if (m_checkClosing && w != m_form)
                    checkClosesFromInside(w, m_form, m_screen, label, *m_answers, m_faults);
                if (!w || !w->isVisible())
                    continue;
                if (auto *d = qobject_cast<QDialog *>(w))
                    d->reject();
                else
                    w->close();
            }
            for (QPointer<QMdiSubWindow> child : m_form->MdiClient->subWindowList()) {
                if (child && child->widget()) {
                    checkFits(child->widget(), m_form->MdiClient->viewport()->rect(), label, m_faults);
                    checkClosesFromInside(child->widget(), m_form, m_screen, label, *m_answers, m_faults);
                }
                if (child)
                    child->close();
            }
        };
        QTimer::singleShot(0, this, checkNew);
        open();
        QCoreApplication::processEvents();
        checkNew();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private Q_SLOTS:
    void everyWindow()
    {
        const QScreen *primary = QGuiApplication::primaryScreen();
        m_screen = primary->availableGeometry();
        const QByteArray expected = qgetenv("DORNIKA_EXPECTED_SCREEN");
        if (!expected.isEmpty())
            QCOMPARE(QStringLiteral("%1x%2").arg(primary->size().width()).arg(primary->size().height()).toLatin1(),
                     expected);

        ShopFixture f;
        m_answers = &f.env.dialogs();
        frame::Session::instance().clear();
        shell::TMdiForm form(*f.shop);
        m_form = &form;
        installCommands(form);
        connectSalesScreen(form);
        openAndCheck(QStringLiteral("start"), [&] {
            new shell::TAboutBox3(&form);
            new shell::TAboutBox(&form);
            form.show();
        });
        checkFits(&form, m_screen, QStringLiteral("main window"), m_faults);

        for (const char *command : {"MenuYeniUrun", "menuKategoriBilgileriD", "N2", "MenuYeniMusteri", "CariGrup",
                                    "menuAcilisSifresi", "yardimDORNIKA", "programHakknda1", "MaazaFiAyar1",
                                    "MenuAylikOdemeler", "MenuUrunSatisIptali", "MenuBugununSatislari",
                                    "menuUrunBilgileriD", "N3", "Masraflar1", "M1", "MenuTumSatislar",
                                    "MenuSatisAyrintilari", "menuFiyatDegisiklikleri"}) {
            QAction *item = form.findChild<QAction *>(QString::fromLatin1(command));
            QVERIFY2(item, command);
            openAndCheck(QString::fromLatin1(command), [item] { item->trigger(); });
        }

        openAndCheck(QStringLiteral("product editor's add tab"), [&form] {
            form.findChild<QAction *>(QStringLiteral("menuUrunBilgileriD"))->trigger();
            form.findChild<QTabWidget *>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
        });
        openAndCheck(QStringLiteral("sale-price calculator"), [&form] {
            products::TFormSatisFiyatiHesabi::open(&form, products::TFormSatisFiyatiHesabi::Target::ProductRecord, nullptr, nullptr,
                                         QStringLiteral("18"));
        });
        // the product editor's statement windows
        openAndCheck(QStringLiteral("statements"), [&form] {
            products::TformUrunBilgileriD *editor = products::TformUrunBilgileriD::open(form);
            (new products::TformUrunlereGoreS(editor, form))->show();
            (new products::TformGrupEkstresi(editor, form))->show();
        });

        openAndCheck(QStringLiteral("Veresiye Detay"),
                     [&form] { accounts::TFormCARIDETAY::openForRange(form, &form, std::nullopt); });
        openAndCheck(QStringLiteral("invoice"),
                     [&form] { form.findChild<QAbstractButton *>(QStringLiteral("BtnFatura"))->click(); });

        std::unique_ptr<sales::TFormUrunSatis> sales = sales::createSalesScreen(form);
        QVERIFY(sales);
        checkFits(sales.get(), m_screen, QStringLiteral("sales screen"), m_faults);
        sales::TFormUrunSatis *screen = sales.get();
        const QList<std::pair<QString, std::function<void()>>> overSales{
            {QStringLiteral("split"), [screen] { (new sales::TFormOdemeBol(*screen))->show(); }},
            {QStringLiteral("confirmation"), [screen] { (new sales::TFormDialog(*screen))->show(); }},
            {QStringLiteral("sell by amount, its settings open"), [screen] {
                 auto *w = new sales::TFormFiyatlaSat(*screen);
                 w->show();
                 w->Image2Click();
             }},
            {QStringLiteral("line keypad"),
             [screen] { (new sales::TFormTUTARGIR(*screen, sales::TFormTUTARGIR::Mode::Price, 0))->show(); }},
            {QStringLiteral("price check"),
             [screen] { (new sales::TFormFiyatGor(*screen, QStringLiteral("Süt"), QStringLiteral("12,40")))->show(); }},
            {QStringLiteral("product over sales"), [&form] { products::TFormUrunKayit::openFromSalesScreen(form); }},
            {QStringLiteral("product picker"), [&form] { products::TFormUrunListesi::openForSale(form); }},
            {QStringLiteral("customer picker"),
             [&form, screen] { accounts::TformMusteriBilgileriD::openForSalesScreen(form, *screen, screen); }},
            {QStringLiteral("customer over sales"),
             [&form, screen] { accounts::TformMusteriKayit2::openOverSalesScreen(form, screen); }},
            {QStringLiteral("login"), [&form, screen] { (new shell::TformSifreGirisi(&form, screen, &form))->show(); }},
            {QStringLiteral("password recovery"), [&form] { (new shell::TFormSifremiUnuttum(&form))->show(); }},
            {QStringLiteral("scale settings"), [screen] { screen->openScaleSettings(); }},
            {QStringLiteral("colour"), [screen] { screen->openColourWindow(); }},
            {QStringLiteral("quick menu"), [screen] { screen->openQuickMenu(); }},
            {QStringLiteral("letter keyboard"), [screen] { screen->BitBtn18->click(); }},
            {QStringLiteral("number pad"), [screen] { screen->BitBtn17->click(); }},
        };
        for (const auto &[label, open] : overSales)
            openAndCheck(label, open);

        // the customer's screen takes no input and lives as long as the program: fit only
        m_checkClosing = false;
        openAndCheck(QStringLiteral("customer display"), [&f, this] {
            auto *display = new sales::TForm2(*f.connection);
            display->setAttribute(Qt::WA_DeleteOnClose);
            display->setGeometry(m_screen);
            display->show();
        });

        QVERIFY2(m_faults.isEmpty(), qPrintable(m_faults.join(QLatin1Char('\n'))));
    }
};

DORNIKA_TEST(TestWindowsFitTheScreen)
#include "TestWindowsFitTheScreen.moc"
