#include "ImmediateEnd.h"

#include <QCoreApplication>

namespace shell {

namespace {
ImmediateEndRecorder *recorder = nullptr;
}

ImmediateEndRecorder::ImmediateEndRecorder() { recorder = this; }
ImmediateEndRecorder::~ImmediateEndRecorder() { recorder = nullptr; }

void endProgramNow()
{
    if (recorder) {
        ++recorder->m_ends;
        return;
    }
    // exit(), not quit(): quit() would ask every window to close first
    QCoreApplication::exit(0);
}

} // namespace shell
