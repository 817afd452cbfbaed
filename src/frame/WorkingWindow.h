#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QWidget;

namespace db {
class DataSet;
}

namespace frame {

class MainWindowServices;

// The duties of a working window, kept in one place. Attach one to a window
// when it is created: it takes the one-window claim, hides the alert panels
// (large windows), disables the main window where asked; when the window
// closes it resets the shared tables it used (filter, search, order, a pending
// edit), clears its menu
// item's check mark, gives the claim back, shows the panels and enables the
// main window again. It is a child of the window, so it goes with it.
class WorkingWindow : public QObject
{
    Q_OBJECT
public:
    struct Options {
        bool claimsFlag = true;          // takes part in `acikFormVar`
        bool large = false;              // hides the alert panels and stops their timers
        bool disablesMainWindow = false;
        QString menuItem;                // whose check mark the closing clears
        QList<db::DataSet *> unfilterOnClose;
    };

    WorkingWindow(QWidget *window, MainWindowServices &main, Options options);
    ~WorkingWindow() override;

    // Runs the closing duties (once). The window calls it from its closeEvent
    // once it has decided to close; a window freed without closing gives its
    // claim back when it is destroyed.
    void release();

    // The standard shared tables a closing window unfilters:
    // tableUrunler, tableSatislar, tableSatilanUrunler, tableMusteriler,
    // tableKategoriler, tableUreticiler.
    static QList<db::DataSet *> standardTables(MainWindowServices &main);

private:
    QPointer<QWidget> m_window;
    MainWindowServices &m_main;
    Options m_options;
    bool m_released = false;
};

// The tests a menu command makes before it opens its window:
// mark: it returns at once while its menu item carries the check mark;
// flag: while a working window is open it shows "Lütfen Önce Açık Olan Formu
// Kapatın." and does nothing else; check: after creating the window it sets
// the item's check mark.
struct CommandTests {
    bool mark = false;
    bool flag = false;
    bool check = false;
};

// The rights test of a window a login profile may withhold, made where the
// window opens, whatever route opens it (menu, tool button, a key in another
// window, a shortcut, the quick menu): true, after "Yetkiniz bulunmamaktadır.",
// when the logged-in profile does not allow command, the window's command.
bool refuseWithoutRight(MainWindowServices &main, const QString &command);

// The right of the scale settings window, a window of the sales screen that no
// main-window command opens; the login profiles name it so.
inline constexpr QLatin1StringView kScaleSettingsRight("TFormTeraziAyar");
// the right of the customer finance window over the sales screen: "Cari Finans"
inline constexpr QLatin1StringView kCustomerFinanceRight("MenuAylikOdemeler");

// Runs a command: the rights test and the tests, then create (which builds and
// shows the window). Returns false when a test stopped it.
bool runCommand(MainWindowServices &main, const QString &menuItem, CommandTests tests,
                const std::function<void()> &create);

// The refusal of the flag test; true when refused (the message was shown).
bool refuseWhileWorkingWindowOpen(MainWindowServices &main);

} // namespace frame
