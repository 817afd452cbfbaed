#include "Application.h"

#include "CalendarFit.h"
#include "Dialogs.h"
#include "WindowFocus.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Calendars, month and day names and Qt's own dialogs (print, file, colour)
// speak Turkish whatever the machine's language. Amounts and dates in our own
// texts do not depend on it: their formats are fixed in core.
void speakTurkish(QApplication &app)
{
    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    QLocale::setDefault(turkish);
    auto *qt = new QTranslator(&app);
    // "qt_tr" gathers the catalogues of the Qt modules; missing, Qt speaks English
    if (qt->load(turkish, QStringLiteral("qt"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qt);
    else
        delete qt;
}

} // namespace

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    dialogs::installLogFromEnvironment();
    speakTurkish(*this);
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
    return false;
}
