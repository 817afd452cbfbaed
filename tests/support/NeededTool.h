#pragma once

#include <QStandardPaths>
#include <QString>
#include <QTest>

// A program a test runs, from a Debian package of scripts/install-packages.sh:
// its path, or, when it is missing, a failed check naming the package and an
// empty path (the caller returns). A machine without it fails the run rather
// than leaving the check out quietly.
inline QString neededTool(const QString &program, const char *package)
{
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        QTest::qFail(qPrintable(QStringLiteral("%1 is not installed (Debian package %2, which "
                                               "scripts/install-packages.sh installs)")
                                    .arg(program, QLatin1String(package))),
                     __FILE__, __LINE__);
    return path;
}
