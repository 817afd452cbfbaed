#include "ProcessIdentity.h"

#include <QFile>
#include <QSysInfo>
#include <QUuid>
#include <unistd.h>

namespace processid {

namespace {

QByteArray readProc(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// the boot id, or a number of this process's own when the kernel gives none:
// every other process then counts as on another machine
QString thisBoot()
{
    QString boot = QString::fromLatin1(readProc(QStringLiteral("/proc/sys/kernel/random/boot_id")).trimmed());
    if (boot.isEmpty())
        boot = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // "pid:[4026531836]"
    char space[64] = {};
    const ssize_t length = ::readlink("/proc/self/ns/pid", space, sizeof space - 1);
    return length > 0 ? boot + QLatin1Char('/') + QString::fromLatin1(space, length) : boot;
}

} // namespace

Identity current()
{
    static const QString machine = thisBoot();
    Identity self;
    self.computer = QSysInfo::machineHostName();
    self.machine = machine;
    self.pid = qint64(::getpid());
    self.started = startOf(self.pid).value_or(0);
    return self;
}

std::optional<qint64> startOf(qint64 pid)
{
    if (pid <= 0)
        return std::nullopt;
    // "pid (name) state ppid ...": the name may hold blanks and parentheses,
    // so the fields are counted after its last ')'; the state is field 3,
    // the start field 22
    const QByteArray stat = readProc(QStringLiteral("/proc/%1/stat").arg(pid));
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0)
        return std::nullopt;
    const QList<QByteArray> fields = stat.mid(close + 1).simplified().split(' ');
    if (fields.size() < 20)
        return std::nullopt;
    const QByteArray state = fields.at(0);
    if (state == "Z" || state == "X" || state == "x")
        return std::nullopt;
    bool ok = false;
    const qint64 started = fields.at(19).toLongLong(&ok);
    return ok ? std::optional<qint64>(started) : std::nullopt;
}

bool isRunning(qint64 pid, qint64 started)
{
    const std::optional<qint64> now = startOf(pid);
    return now && *now == started;
}

} // namespace processid
