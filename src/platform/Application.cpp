/*
 * At start it installs the dialog log, qtturkish, window focus and calendar sizing. During event
 * delivery it catches any exception and shows it in the error dialog.
 */
#include "Application.h"

#include "CalendarFit.h"
#include "Dialogs.h"
#include "WindowFocus.h"

#include "core/QtTurkish.h"

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    dialogs::installLogFromEnvironment();
    qtturkish::install(*this);
    WindowFocus::install(this);
    CalendarFit::install(this);
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        dialogs::showException(e);
    } catch (...) {
        dialogs::error(QStringLiteral("Beklenmeyen bir hata oluştu."));
    }
    // After an exception the event counts as unhandled, and the program goes on with the next
    // event.
    return false;
}
