/*
 * Turns a TEMA value into a style sheet for the whole application. themeFile resolves the name
 * inside TEMALAR, refusing names that are not plain and real paths that end outside the folder;
 * styleSheet reads that file up to MaxThemeSize and keeps it only as UTF-8 text without NUL bytes;
 * apply sets the result, so an empty sheet also clears a theme set before.
 */
#include "Themes.h"

#include "SettingsNames.h"
#include "core/WholeFile.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>

namespace themes {

namespace {

// a style sheet is small text; anything big or binary is not one of ours
constexpr qint64 MaxThemeSize = 1024 * 1024;

// Refuses separators, a drive colon, control characters, "." and "..", so the name joined to the
// folder cannot point at another directory.
bool isPlainFileName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20)
            return false;
    }
    return true;
}

} // namespace

bool isThemeName(const QString &tema)
{
    return tema.isEmpty() || isPlainFileName(tema);
}

QString folder()
{
    return QDir::current().absoluteFilePath(QStringLiteral("TEMALAR"));
}

QStringList available()
{
    return QDir(folder()).entryList({QStringLiteral("*.asz")}, QDir::Files | QDir::Hidden,
                                    QDir::Name | QDir::IgnoreCase);
}

QString themeFile(const QString &tema)
{
    // Checked before the default is filled in, so "0" turns themes off instead of loading the
    // default.
    if (tema == QLatin1String("0"))
        return {};
    const QString name = tema.isEmpty() ? setting::defaultThemeName() : tema;
    if (!isPlainFileName(name))
        return {};
    const QFileInfo file(QDir(folder()), name);
    // a link inside the folder must not lead out of it
    const QString real = file.canonicalFilePath();
    // canonicalFilePath is empty for a missing file; otherwise the resolved file's folder must be
    // the folder itself, so a link leading elsewhere gives no theme.
    if (real.isEmpty() || QFileInfo(real).canonicalPath() != QFileInfo(folder()).canonicalFilePath())
        return {};
    return file.absoluteFilePath();
}

QString styleSheet(const QString &tema)
{
    const QString path = themeFile(tema);
    if (path.isEmpty())
        return {};
    const wholefile::Contents file = wholefile::read(path, MaxThemeSize);
    if (file.status != wholefile::Status::Read || file.bytes.contains('\0'))
        return {};
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(file.bytes);
    if (utf8.hasError())
        return {};
    return text;
}

bool apply(const QString &tema)
{
    const QString sheet = styleSheet(tema);
    qApp->setStyleSheet(sheet);
    return !sheet.isEmpty();
}

} // namespace themes
