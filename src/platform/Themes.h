#pragma once

#include <QString>
#include <QStringList>

// The program's look: a `TEMA` value names a Qt style sheet file in the folder
// "TEMALAR" below the working directory. "0" means no theme, an empty value the
// default "KOYUMAVİ.asz". Only a plain file name inside that folder is taken;
// a name that reaches elsewhere, a missing or unreadable file, or one that is
// no style sheet text gives no theme.
namespace themes {

// "TEMALAR" below the working directory
QString folder();
// The names of the theme files in that folder ("*.asz", regular files only),
// sorted by name: what a theme list offers.
QStringList available();
// A `TEMA` value that may be stored: empty (the default), or a plain file
// name, which cannot reach out of the folder.
bool isThemeName(const QString &tema);
// The file a `TEMA` value names, or empty for no theme (nothing is read).
QString themeFile(const QString &tema);
// The style sheet a `TEMA` value gives; empty for no theme.
QString styleSheet(const QString &tema);
// Puts that style sheet on the whole application; true when a theme is on.
bool apply(const QString &tema);

} // namespace themes
