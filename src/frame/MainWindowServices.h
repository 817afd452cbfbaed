#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace db {
class ShopData;
}

namespace report {
class ReportOutput;
}

namespace frame {

// What working windows use of the main window (`MdiForm`): the shared
// tables, the one-window flag, the alert panels and their timers, the menu
// check marks, the frame for child windows, the way out for printed pages.
// MdiForm implements it; tests may install a stand-in.
class MainWindowServices
{
public:
    virtual ~MainWindowServices() = default;

    virtual db::ShopData &shop() = 0;
    virtual QWidget *mainWidget() = 0;

    // `acikFormVar`: the count of open working windows; "set" while above 0.
    // Counting (rather than one bit) keeps a window opened from another from
    // freeing the first one's claim.
    virtual int openWorkingWindows() const = 0;
    virtual void claimWorkingWindow() = 0;
    virtual void releaseWorkingWindow() = 0;

    // Alert panels `Panel1`..`Panel3` with their timers `Timer2`, `Timer3`, `Timer5`.
    virtual void hideAlertPanels() = 0;   // hides the panels and stops the timers
    virtual void showAlertPanels() = 0;   // shows them and starts the timers

    // a menu command's check mark, by the item's objectName ("MenuYeniMusteri")
    virtual bool isCommandChecked(const QString &item) const = 0;
    virtual void setCommandChecked(const QString &item, bool checked) = 0;

    // What a command does, by its menu item's objectName ("MenuYeniMusteri";
    // "BtnFatura" for the tool button without a menu item). The item and its
    // tool button run it. A command without a handler stays disabled.
    virtual void setCommandHandler(const QString &item, std::function<void()> handler) = 0;
    // The login profiles switch commands off and on; a menu item or a tool
    // button is enabled when its command has a handler and the profile
    // allows the item (a menu item: the menus it lies in too).
    virtual void setCommandAllowed(const QString &item, bool allowed) = 0;
    virtual bool isCommandEnabled(const QString &item) const = 0;
    // whether the logged-in profile allows the command and leaves it within
    // reach: through the menus it lies in, or a tool button of its own (a
    // command without a handler may be allowed)
    virtual bool isCommandAllowed(const QString &item) const = 0;

    // a large working window: a frameless, maximised child of the frame
    virtual void addLargeChild(QWidget *window) = 0;
    // `Next`: brings the frame's next child window forward
    virtual void next() = 0;
    // Where every printed document goes: the printer, a PDF file, the preview.
    virtual report::ReportOutput &reportOutput() = 0;

    // Esc in a working window: closes the frame's active child window; does
    // nothing when none is open. Child windows of the frame get this from the
    // main window itself; a stay-on-top window calls it from its own Esc.
    virtual void closeActiveChild() {}
    // `Label2`, the shop name in the frame's centre
    virtual void showShopName(const QString &name) { Q_UNUSED(name) }

    // The exit command (`MenuCikisClick`): asks "Çıkış Yapmak İstediğinizden
    // Emin misiniz ?" unless cikisOnaysiz (the day close's exit), offers the
    // backup, releases this run's account slot and ends the program without
    // any window's close handler. Returns when the user stays.
    virtual void exitProgram(bool cikisOnaysiz) = 0;
};

// The running program's main window; nullptr before it exists and from the
// start of its destruction (the main window clears it first thing).
MainWindowServices *mainWindow();
void setMainWindow(MainWindowServices *services);

// The main window's report output; the engine's own while there is no main
// window (a document printed before it opens or after it has gone).
report::ReportOutput &reportOutput();

} // namespace frame
