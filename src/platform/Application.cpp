#include "Application.h"

#include "Dialogs.h"

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    dialogs::installLogFromEnvironment();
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
    return false;
}
