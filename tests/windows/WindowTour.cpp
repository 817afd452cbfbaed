/*
 * Drives the program through the windows a user can open and hands each to a visitor before
 * closing it. run builds the main MDI form on the fixture's shop, then calls open once per window,
 * by menu command, by button or by constructing the window over the sales screen. open snapshots
 * the visible top-level windows, runs the opener, and visits whatever top-level window has
 * appeared since, plus any MDI child then inside the main form; each is visited once, then
 * rejected or closed. A missing command or sales screen stops run with a failure text and false.
 */
#include "WindowTour.h"

#include "ShopFixture.h"

#include "ShopBuilders.h"

#include "accounts/TformAylikOdemeler.h"
#include "accounts/TFormCARIDETAY.h"
#include "accounts/TformMusteriKayit2.h"
#include "core/Clock.h"
#include "designer/OpenDesigner.h"
#include "designer/ReportDesigner.h"
#include "frame/Session.h"
#include "invoices/TFormFaturaDuzenle.h"
#include "invoices/TformFaturaListRapor.h"
#include "products/TformGrupEkstresi.h"
#include "products/TFormSatisFiyatiHesabi.h"
#include "products/TformUrunBilgileriD.h"
#include "products/TFormUrunKayit.h"
#include "products/TformUrunlereGoreS.h"
#include "records/TformBugununSatislari.h"
#include "report/DocumentCatalogue.h"
#include "start/documents/ProgramDocuments.h"
#include "sales/SalesScreen.h"
#include "sales/TForm2.h"
#include "sales/TFormBeklemeyeAlma.h"
#include "sales/TFormDialog.h"
#include "sales/TFormFiyatGor.h"
#include "sales/TFormFiyatlaSat.h"
#include "sales/TFormhizlisatisGrup.h"
#include "sales/TFormOdemeBol.h"
#include "sales/TFormTUTARGIR.h"
#include "sales/TFormUrunSatis.h"
#include "shell/TAboutBox.h"
#include "shell/TAboutBox3.h"
#include "shell/TformSifreGirisi.h"
#include "shell/TFormSifremiUnuttum.h"
#include "shell/TMdiForm.h"
#include "start/ProgramStart.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTableView>
#include <QTabWidget>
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

} // namespace

WindowTour::WindowTour(Visitor visitor) : m_visitor(std::move(visitor)) {}

// Each Visit carries the label, the window, the area it must fit in, the main form, and whether it
// should close from inside, false for the main form and while m_staysOpen is set.
void WindowTour::open(const QString &label, const std::function<void()> &open)
{
    const QSet<QWidget *> before = visibleWindows();
    bool visited = false;
    // Runs once per open, whichever comes first: the zero timer firing inside a modal window's own
    // event loop, or the direct call after the opener returns.
    const auto visitNew = [&] {
        if (visited)
            return;
        visited = true;
        // closing one window may close and free another
        QList<QPointer<QWidget>> opened;
        for (QWidget *w : visibleWindows() - before)
            opened << w;
        // A window already closed or freed earlier in this pass is skipped, and the visitor may
        // close the window itself, so it is checked again before closing.
        for (const QPointer<QWidget> &w : opened) {
            if (!w || !w->isVisible())
                continue;
            m_visitor({label, w, m_screen, m_form, !m_staysOpen && w != m_form});
            if (!w || !w->isVisible())
                continue;
            // Rejecting ends a dialog's exec() with Rejected, so an opener waiting on it carries
            // on as after a cancel.
            if (auto *d = qobject_cast<QDialog *>(w.data()))
                d->reject();
            else
                w->close();
        }
        // MDI children open inside the main form, not as top-level windows, so they are found
        // through the MDI area and given its viewport's rectangle as their area; the QPointer
        // covers a child closed along with another.
        for (QPointer<QMdiSubWindow> child : m_form->MdiClient->subWindowList()) {
            if (child && child->widget())
                m_visitor({label, child->widget(), m_form->MdiClient->viewport()->rect(), m_form, true});
            if (child)
                child->close();
        }
    };
    // The zero timer is what reaches a window opened modally: open() does not return until that
    // window ends, so the timer fires inside its event loop, visits it and closes it, letting
    // open() return.
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, visitNew);
    timer.start(0);
    open();
    // For a window that is only shown, the pending timer fires during this processing or the call
    // below does the visit; visited keeps it to one pass.
    QCoreApplication::processEvents();
    visitNew();
    // Windows freed by deleteLater or WA_DeleteOnClose go now, before the next opener runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool WindowTour::run(ShopFixture &f, QString *failure)
{
    m_screen = QGuiApplication::primaryScreen()->availableGeometry();
    frame::Session::instance().clear();
    shell::TMdiForm form(*f.shop);
    m_form = &form;
    installCommands(form);
    connectSubsystems();
    // The main form shows up in this first open as a new window, with the two about boxes as its
    // children; it is visited as not closing from inside because it is m_form.
    open(QStringLiteral("start"), [&] {
        new shell::TAboutBox3(&form);
        new shell::TAboutBox(&form);
        form.show();
    });
    m_visitor({QStringLiteral("main window"), &form, m_screen, &form, false});

    // Each entry is the objectName of a QAction on the main form; a name with no action ends the
    // tour with a failure naming it, before any later window opens.
    for (const char *command : {"MenuYeniUrun", "menuKategoriBilgileriD", "N2", "MenuYeniMusteri", "CariGrup",
                                "menuAcilisSifresi", "yardimDORNIKA", "programHakknda1", "MaazaFiAyar1",
                                "MenuAylikOdemeler", "MenuUrunSatisIptali", "MenuBugununSatislari",
                                "menuUrunBilgileriD", "N3", "Masraflar1", "M1", "MenuTumSatislar",
                                "MenuSatisAyrintilari", "menuFiyatDegisiklikleri", "F2", "F3"}) {
        QAction *item = form.findChild<QAction *>(QString::fromLatin1(command));
        if (!item) {
            *failure = QStringLiteral("no command ") + QString::fromLatin1(command);
            return false;
        }
        open(QString::fromLatin1(command), [item] { item->trigger(); });
    }

    open(QStringLiteral("product editor's add tab"), [&form] {
        form.findChild<QAction *>(QStringLiteral("menuUrunBilgileriD"))->trigger();
        form.findChild<QTabWidget *>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
    });
    open(QStringLiteral("sale-price calculator"), [&form] {
        products::TFormSatisFiyatiHesabi::open(&form, products::TFormSatisFiyatiHesabi::Target::ProductRecord, nullptr,
                                               nullptr, QStringLiteral("18"));
    });
    // the product editor's statement windows
    open(QStringLiteral("statements"), [&form] {
        products::TformUrunBilgileriD *editor = products::TformUrunBilgileriD::open(form);
        (new products::TformUrunlereGoreS(editor, form))->show();
        (new products::TformGrupEkstresi(editor, form))->show();
    });

    // the designer, on each document's built-in design
    registerDocuments(report::DocumentCatalogue::program());
    for (const QString &document : report::DocumentCatalogue::program().names()) {
        open(QStringLiteral("report designer, ") + document, [&form, &f, document] {
            report::DocumentCatalogue &catalogue = report::DocumentCatalogue::program();
            // find is dereferenced unchecked: the name comes from the same catalogue's names().
            const report::DocumentKind &kind = *catalogue.find(document);
            designer::openReportDesigner(catalogue, kind, kind.builtInDesign(), QString(), QString(), *f.connection, &form);
        });
    }
    // "Alan Ekle", over a designer left open beneath it
    {
        const report::DocumentKind &kind = *report::DocumentCatalogue::program().find(QStringLiteral("frxReportAnlikFatura"));
        // Shown before open takes its snapshot, this designer is neither visited nor closed; only
        // the field picker opened over it is, and the designer goes when the block ends.
        designer::ReportDesigner beneath(kind, kind.builtInDesign(), kind.rows(*f.connection).columns(), QString(),
                                         *f.connection, &form);
        beneath.show();
        open(QStringLiteral("report designer's field picker"), [&beneath] { beneath.fieldButton->click(); });
    }

    open(QStringLiteral("invoice list"),
         [&form] { invoices::TformFaturaListRapor::open(form, core::systemClock()); });
    // a stored invoice (the tour may run twice on one shop), opened for editing
    // as "Fatura Listeleme" opens it
    f.connection->exec(QStringLiteral("INSERT INTO [Fatura] ([no], [belgeNo], [CariAdi], [CariNo], [KDV], [iskonto], "
                                      "[GenelToplam], [AraToplam], [tarih], [FaturaTipi], [BelgeSaat], [Belgetarihi]) "
                                      "SELECT 1, 'A-1', 'Ayşe', 1, 0, 0, 0, 0, '2026-12-01 00:00:00', 'Alış Faturası', "
                                      "'1899-12-30 10:00:00', '2026-12-01 00:00:00' "
                                      "WHERE NOT EXISTS (SELECT 1 FROM [Fatura] WHERE [no] = 1)"));
    open(QStringLiteral("invoice edit"),
         [&form] { invoices::TFormFaturaDuzenle::open(form, core::systemClock(), 1); });
    open(QStringLiteral("day summary"), [&form] { records::TformBugununSatislari::open(form); });
    open(QStringLiteral("quick-sale groups"), [&form] { sales::TFormhizlisatisGrup::open(form); });
    // a customer's windows, opened by the finance list's keys
    testshop::addCustomer(*f.connection, QStringLiteral("Ayşe Yılmaz"));
    // Each pass opens the finance list, selects its first row, the customer just added, and clicks
    // one key; the list window is new as well, so it is visited and closed beside what the key
    // opened.
    for (const char *key : {"BitBtn2", "BitBtn3", "BitBtn6"}) {
        open(QStringLiteral("finance list's ") + QLatin1String(key), [&form, key] {
            form.findChild<QAction *>(QStringLiteral("MenuAylikOdemeler"))->trigger();
            auto *list = form.findChild<accounts::TformAylikOdemeler *>();
            list->DBGrid1->setCurrentIndex(list->DBGrid1->model()->index(0, 0));
            list->findChild<QPushButton *>(QLatin1String(key))->click();
        });
    }
    open(QStringLiteral("Veresiye Detay"),
         [&form] { accounts::TFormCARIDETAY::openForRange(form, &form, std::nullopt); });
    open(QStringLiteral("invoice"), [&form] { form.findChild<QAbstractButton *>(QStringLiteral("BtnFatura"))->click(); });

    // The sales screen stays up for the rest of run, so it is in every later snapshot and the
    // windows below open over it without it being visited again; it is freed when run returns.
    std::unique_ptr<QWidget> sales = sales::createSalesScreen(form);
    if (!sales) {
        *failure = QStringLiteral("no sales screen");
        return false;
    }
    m_visitor({QStringLiteral("sales screen"), sales.get(), m_screen, &form, false});
    sales::TFormUrunSatis *screen = sales::salesScreen();
    const QList<std::pair<QString, std::function<void()>>> overSales{
        {QStringLiteral("hold"), [screen] { (new sales::TFormBeklemeyeAlma(*screen))->show(); }},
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
        {QStringLiteral("product picker"), [screen] { screen->BitBtn1Click(); }},
        {QStringLiteral("customer picker"), [screen] { screen->BitBtn2Click(); }},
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
    for (const auto &[label, opener] : overSales)
        open(label, opener);
    // the customer's screen takes no input and lives as long as the program
    m_staysOpen = true;
    // With m_staysOpen set the display is visited as not closing from inside; it covers the
    // available screen, and WA_DeleteOnClose frees it when visitNew closes it.
    open(QStringLiteral("customer display"), [&f, this] {
        auto *display = new sales::TForm2(*f.connection);
        display->setAttribute(Qt::WA_DeleteOnClose);
        display->setGeometry(m_screen);
        display->show();
    });
    m_staysOpen = false;
    return true;
}
