/*
 * Keeps the installed main window and attaches each working window's duties: the constructor takes
 * the claim, hides the panels and disables the main window as its options ask, and release undoes
 * exactly those once. runCommand makes a command's tests in a fixed order before building its
 * window, and reportOutput falls back to a local engine without a main window.
 */
#include "WorkingWindow.h"

#include "MainWindowServices.h"

#include "db/ShopData.h"
#include "platform/Dialogs.h"
#include "report/ReportOutput.h"

#include <QWidget>

namespace frame {

namespace {
MainWindowServices *g_main = nullptr;
}

MainWindowServices *mainWindow() { return g_main; }
void setMainWindow(MainWindowServices *services) { g_main = services; }

report::ReportOutput &reportOutput()
{
    static report::ReportOutput engine;
    // Without an installed main window a single function-local engine serves every caller.
    return g_main ? g_main->reportOutput() : engine;
}

WorkingWindow::WorkingWindow(QWidget *window, MainWindowServices &main, Options options)
    : QObject(window), m_window(window), m_main(main), m_options(std::move(options))
{
    if (m_options.claimsFlag)
        m_main.claimWorkingWindow();
    if (m_options.large)
        m_main.hideAlertPanels();
    if (m_options.disablesMainWindow && m_main.mainWidget())
        m_main.mainWidget()->setEnabled(false);
}

WorkingWindow::~WorkingWindow()
{
    // a window freed without a close event still gives its claim back
    release();
}

void WorkingWindow::release()
{
    if (m_released)
        return;
    // Set first, so a release from closeEvent followed by the destructor's runs the duties once.
    m_released = true;
    // the main window clears itself as it goes; nothing is left to give back then
    if (mainWindow() != &m_main)
        return;
    db::ShopData::reset(m_options.unfilterOnClose);
    if (!m_options.menuItem.isEmpty())
        m_main.setCommandChecked(m_options.menuItem, false);
    if (m_options.claimsFlag)
        m_main.releaseWorkingWindow();
    if (m_options.large)
        m_main.showAlertPanels();
    if (m_options.disablesMainWindow && m_main.mainWidget())
        m_main.mainWidget()->setEnabled(true);
}

QList<db::DataSet *> WorkingWindow::standardTables(MainWindowServices &main)
{
    db::ShopData &s = main.shop();
    return {&s.tableUrunler, &s.tableSatislar, &s.tableSatilanUrunler, &s.tableMusteriler, &s.tableKategoriler,
            &s.tableUreticiler};
}

bool refuseWhileWorkingWindowOpen(MainWindowServices &main)
{
    // Any count above zero refuses, whichever window holds the claim.
    if (main.openWorkingWindows() <= 0)
        return false;
    dialogs::information(QStringLiteral("Lütfen Önce Açık Olan Formu Kapatın."));
    return true;
}

bool refuseWithoutRight(MainWindowServices &main, const QString &command)
{
    if (main.isCommandAllowed(command))
        return false;
    dialogs::message(QStringLiteral("Yetkiniz bulunmamaktadır."));
    return true;
}

bool runCommand(MainWindowServices &main, const QString &menuItem, CommandTests tests,
                const std::function<void()> &create)
{
    // The rights test comes first, so a user without the right sees the refusal even while the
    // item is checked or another window is open.
    if (refuseWithoutRight(main, menuItem))
        return false;
    if (tests.mark && main.isCommandChecked(menuItem))
        return false;
    if (tests.flag && refuseWhileWorkingWindowOpen(main))
        return false;
    create();
    // The mark is set only after create ran, so a command stopped earlier leaves its item
    // unchecked.
    if (tests.check)
        main.setCommandChecked(menuItem, true);
    return true;
}

} // namespace frame
