/*
 * Makes Turkish (Turkey) the default locale, then loads Qt's own "qt" catalogue for that locale
 * from Qt's translations folder. The translator is parented to the application; it is installed
 * when it loads and deleted when it does not.
 */
#include "QtTurkish.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace qtturkish {

void install(QCoreApplication &app)
{
    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    QLocale::setDefault(turkish);
    auto *qt = new QTranslator(&app);
    // "qt_tr" gathers the catalogues of the Qt modules
    if (qt->load(turkish, QStringLiteral("qt"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
}

} // namespace qtturkish
