/*
 * Opens a local file with the desktop's program, unless a recorder is alive.
 */
#include "DesktopOpen.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform {

namespace {
DesktopOpenRecorder *recorder = nullptr;
}

DesktopOpenRecorder::DesktopOpenRecorder() { recorder = this; }
DesktopOpenRecorder::~DesktopOpenRecorder() { recorder = nullptr; }

bool openWithDesktop(const QString &path)
{
    // While a recorder exists, the path is noted and the recorder's set answer is returned; no
    // program is started.
    if (recorder) {
        recorder->m_opened << path;
        return recorder->m_opens;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace platform
