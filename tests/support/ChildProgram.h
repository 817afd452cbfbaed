#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// A program of ours run as a child of a test, in a folder and with an
// environment of the test's: killed and waited for when it goes, whatever way
// the test leaves. What it prints is gathered as it is asked for.
struct ChildProgram {
    ChildProgram(const QString &folder, const QProcessEnvironment &environment, const QString &program,
                 const QStringList &arguments = {})
    {
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(folder);
        process.start(program, arguments);
    }
    ~ChildProgram()
    {
        process.kill();
        process.waitForFinished();
    }
    ChildProgram(const ChildProgram &) = delete;
    ChildProgram &operator=(const ChildProgram &) = delete;

    // whether what it printed so far holds text
    bool says(const QString &text)
    {
        output += QString::fromUtf8(process.readAllStandardOutput());
        return output.contains(text);
    }

    QProcess process;
    QString output;
};
