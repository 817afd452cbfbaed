/*
 * Keeps named text values in a line-based name=value file per key, in a folder chosen by an
 * override, an environment variable or the config location. Every read parses the whole file
 * afresh through load and parseLines. Every change goes through modify, which takes a lock file,
 * rereads the file, lets a callback edit the ordered list of entries, then rebuilds the file by
 * laying the edited entries over the original lines and commits it atomically. Names match without
 * regard to case through sameName, and names and values pass through escape and unescape so that
 * each value stays on one line.
 */
#include "SettingsStore.h"

#include "core/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <algorithm>
#include <functional>
#include <utility>

namespace {

// The folder given to setBaseDirectory, held in a function-local static; empty means no override
// is set.
QString &baseOverride()
{
    static QString dir;
    return dir;
}

// Doubles each backslash and turns newline and carriage return into \n and \r, so a value always
// fits on one line: a two-line value "a" and "b" is stored as a\nb, and C:\x as C:\\x.
QString escape(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c == u'\\') out += QStringLiteral("\\\\");
        else if (c == u'\n') out += QStringLiteral("\\n");
        else if (c == u'\r') out += QStringLiteral("\\r");
        else out += c;
    }
    return out;
}

QString unescape(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\\' && i + 1 < text.size()) {
            const QChar n = text[++i];
            out += n == u'n' ? QChar(u'\n') : n == u'r' ? QChar(u'\r') : n;
        } else {
            out += c;
        }
    }
    return out;
}

// Used by every lookup, so "tema" finds a value written as "TEMA".
bool sameName(const QString &a, QAnyStringView b)
{
    return QAnyStringView::compare(a, b, Qt::CaseInsensitive) == 0;
}

} // namespace

SettingsStore::SettingsStore(Key key) : m_key(key) {}

// The override comes first, then DORNIKA_SETTINGS_DIR, then the generic config location plus
// /QOVA; an empty value at either step falls through to the next.
QString SettingsStore::baseDirectory()
{
    if (!baseOverride().isEmpty())
        return baseOverride();
    const QString env = qEnvironmentVariable("DORNIKA_SETTINGS_DIR");
    if (!env.isEmpty())
        return env;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/QOVA");
}

QString SettingsStore::setBaseDirectory(const QString &directory)
{
    // std::exchange hands back the previous override so a caller can restore it; passing an empty
    // string removes the override.
    return std::exchange(baseOverride(), directory);
}

QString SettingsStore::filePath() const
{
    return baseDirectory()
           + (m_key == Key::Main ? QStringLiteral("/DORNIKA.ini") : QStringLiteral("/System.ini"));
}

namespace {

// One line of a settings file as it was read. Lines that are not a value
// (comments, text without "=", bytes that are not UTF-8) are carried through a
// write untouched, as are values the write did not change.
struct FileLine {
    QByteArray raw;
    bool isValue = false;
    QString name;
    QString value;
};

// A line is a value only when it decodes as UTF-8 without error, does not start with ';' and has
// an '=' after at least one character. The first '=' splits it, so "a=b=c" gives name "a" and
// value "b=c"; a line "=x" is kept raw but is not a value.
QList<FileLine> parseLines(const QByteArray &data)
{
    QList<FileLine> lines;
    if (data.isEmpty())
        return lines;
    const QList<QByteArray> raws = data.split('\n');
    for (qsizetype i = 0; i < raws.size(); ++i) {
        // the piece after a final newline is not a line
        if (i == raws.size() - 1 && raws[i].isEmpty())
            break;
        FileLine line;
        line.raw = raws[i];
        // A fresh decoder for each line keeps hasError to that line alone.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8.decode(line.raw);
        const qsizetype eq = text.indexOf(u'=');
        if (!utf8.hasError() && !text.startsWith(u';') && eq > 0) {
            line.isValue = true;
            line.name = unescape(QStringView(text).left(eq));
            line.value = unescape(QStringView(text).mid(eq + 1));
        }
        lines.append(line);
    }
    return lines;
}

// The file's bytes; false when it exists but cannot be read (a missing file is empty).
bool readFile(const QString &path, QByteArray &data)
{
    data.clear();
    QFile file(path);
    // A missing file counts as read and empty, which lets modify create it.
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    data = file.readAll();
    return file.error() == QFileDevice::NoError;
}

} // namespace

SettingsStore::Entries SettingsStore::load() const
{
    Entries entries;
    QByteArray data;
    // The result of readFile is not checked here, so an unreadable file loads as no values; only
    // modify turns that case into an error.
    readFile(filePath(), data);
    for (const FileLine &line : parseLines(data))
        if (line.isValue)
            entries.append({line.name, line.value});
    return entries;
}

QString SettingsStore::read(QAnyStringView name) const
{
    const Entries entries = load();
    // When one name appears in several spellings, the first in file order wins.
    for (const auto &e : entries)
        if (sameName(e.first, name))
            return e.second;
    return QString();
}

bool SettingsStore::contains(QAnyStringView name) const
{
    const Entries entries = load();
    for (const auto &e : entries)
        if (sameName(e.first, name))
            return true;
    return false;
}

QList<QPair<QString, QString>> SettingsStore::values() const
{
    return load();
}

bool SettingsStore::modify(const std::function<void(Entries &)> &change)
{
    const QString path = filePath();
    // The folder is made and limited to its owner before locking, since the lock file sits beside
    // the settings file.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile::setPermissions(QFileInfo(path).absolutePath(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QLockFile lock(path + QStringLiteral(".lock"));
    // A lock older than 10 seconds is taken as stale; after waiting 5 seconds for it the change is
    // dropped and false returned.
    lock.setStaleLockTime(10000);
    if (!lock.tryLock(5000))
        return false;

    QByteArray data;
    if (!readFile(path, data))
        // Writing now would replace every value we could not read.
        throw Error(QStringLiteral("Ayar dosyası okunamadı, ayar kaydedilmedi:\r%1").arg(path));
    QList<FileLine> lines = parseLines(data);

    Entries entries;
    for (const FileLine &line : lines)
        if (line.isValue)
            entries.append({line.name, line.value});
    const Entries before = entries;
    change(entries);

    // Lay the changed values over the lines they came from: entries keep their
    // order, so the value lines are matched in turn; a removed value drops its
    // line, a new one goes at the end.
    QByteArray out;
    // Index just past the last matched entry; searching only from there keeps matching in order,
    // so a file with "A=1" then "a=2" matches line one to entry 0 and line two to entry 1.
    qsizetype next = 0;
    auto lineOf = [](const QPair<QString, QString> &e) {
        return escape(e.first).toUtf8() + '=' + escape(e.second).toUtf8();
    };
    for (const FileLine &line : lines) {
        if (!line.isValue) {
            out += line.raw + '\n';
            continue;
        }
        const auto kept = std::find_if(entries.cbegin() + next, entries.cend(), [&](const auto &e) {
            return sameName(e.first, line.name);
        });
        if (kept == entries.cend())
            continue;   // removed
        next = kept - entries.cbegin() + 1;
        // Spelling is compared exactly here: a changed value or a change of case rewrites the
        // line, anything else keeps its original bytes.
        const bool unchanged = kept->first == line.name && kept->second == line.value;
        out += (unchanged ? line.raw : lineOf(*kept)) + '\n';
    }
    // An entry whose name was nowhere in the list before the change is appended, e.g. writing
    // "Yeni" as 1 to a file without it adds "Yeni=1" at the end.
    for (const auto &e : entries) {
        const bool wasThere = std::any_of(before.cbegin(), before.cend(), [&](const auto &b) {
            return sameName(b.first, e.first);
        });
        if (!wasThere)
            out += lineOf(e) + '\n';
    }

    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the old file in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(out);
    return file.commit();
}

bool SettingsStore::create()
{
    // An existing file counts as created and is left alone; otherwise an empty change writes an
    // empty file.
    if (QFileInfo::exists(filePath()))
        return true;
    return modify([](Entries &) {});
}

bool SettingsStore::write(QAnyStringView name, const QString &value)
{
    const QString key = name.toString();
    // An existing name keeps its stored spelling and gets the new value; a missing one is appended
    // with the caller's spelling.
    return modify([&](Entries &entries) {
        for (auto &e : entries) {
            if (sameName(e.first, key)) {
                e.second = value;
                return;
            }
        }
        entries.append({key, value});
    });
}

bool SettingsStore::remove(QAnyStringView name)
{
    // A missing value returns true without locking or writing, and without creating a missing
    // file.
    if (!contains(name))
        return true;
    const QString key = name.toString();
    return modify([&](Entries &entries) {
        // Removes every entry of that name in any spelling, so duplicate spellings all go.
        entries.removeIf([&](const auto &e) { return sameName(e.first, key); });
    });
}
