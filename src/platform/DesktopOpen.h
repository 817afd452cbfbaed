#pragma once

#include <QString>
#include <QStringList>

// Hands a file to the desktop's program for its type (a workbook to the
// spreadsheet program, a document to its viewer), as a user's double click would.
namespace platform {

// false when the desktop has no program for it (or no desktop runs)
bool openWithDesktop(const QString &path);

// Test hook: while one exists, nothing is started; each path is recorded.
class DesktopOpenRecorder
{
public:
    DesktopOpenRecorder();
    ~DesktopOpenRecorder();
    DesktopOpenRecorder(const DesktopOpenRecorder &) = delete;
    DesktopOpenRecorder &operator=(const DesktopOpenRecorder &) = delete;

    const QStringList &opened() const { return m_opened; }
    // what openWithDesktop() answers meanwhile (true: the desktop took the file)
    void setAnswer(bool opens) { m_opens = opens; }

private:
    friend bool openWithDesktop(const QString &path);
    QStringList m_opened;
    bool m_opens = true;
};

} // namespace platform
