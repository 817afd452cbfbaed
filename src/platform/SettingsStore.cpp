#include "SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <functional>

namespace {

QString &baseOverride()
{
    static QString dir;
    return dir;
}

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

bool sameName(const QString &a, QAnyStringView b)
{
    return QAnyStringView::compare(a, b, Qt::CaseInsensitive) == 0;
}

} // namespace

SettingsStore::SettingsStore(Key key) : m_key(key) {}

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

void SettingsStore::setBaseDirectory(const QString &directory)
{
    baseOverride() = directory;
}

QString SettingsStore::filePath() const
{
    return baseDirectory()
           + (m_key == Key::Main ? QStringLiteral("/DORNIKA.ini") : QStringLiteral("/System.ini"));
}

SettingsStore::Entries SettingsStore::load() const
{
    Entries entries;
    QFile file(filePath());
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    const QString content = QString::fromUtf8(file.readAll());
    const auto lines = QStringView(content).split(u'\n');
    for (QStringView line : lines) {
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        const qsizetype eq = line.indexOf(u'=');
        if (eq <= 0)
            continue;
        entries.append({unescape(line.left(eq)), unescape(line.mid(eq + 1))});
    }
    return entries;
}

QString SettingsStore::read(QAnyStringView name) const
{
    const Entries entries = load();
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
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile::setPermissions(QFileInfo(path).absolutePath(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QLockFile lock(path + QStringLiteral(".lock"));
    lock.setStaleLockTime(10000);
    if (!lock.tryLock(5000))
        return false;

    Entries entries = load();
    change(entries);

    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QByteArray data;
    for (const auto &e : entries)
        data += escape(e.first).toUtf8() + '='
                + escape(e.second).toUtf8() + '\n';
    out.write(data);
    return out.commit();
}

bool SettingsStore::create()
{
    if (QFileInfo::exists(filePath()))
        return true;
    return modify([](Entries &) {});
}

bool SettingsStore::write(QAnyStringView name, const QString &value)
{
    const QString key = name.toString();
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
    if (!contains(name))
        return true;
    const QString key = name.toString();
    return modify([&](Entries &entries) {
        entries.removeIf([&](const auto &e) { return sameName(e.first, key); });
    });
}
