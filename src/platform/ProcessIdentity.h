#pragma once

#include <QString>
#include <optional>

// Who a running program is, in words another program on the shop database can
// check: the computer, this boot of it, the process and when it started.
namespace processid {

struct Identity {
    QString computer;     // the host name
    // this boot of this machine, as seen from this process: the kernel's boot
    // id (new at every boot, different on machines cloned from one image) and
    // the process-number space (different in each container)
    QString machine;
    qint64 pid = 0;
    qint64 started = 0;   // the process's start, in clock ticks since the boot
};

// this process
Identity current();
// The start of process pid of this machine's boot, as Identity::started
// gives it; none when no such process runs (a dead one not yet reaped
// neither).
std::optional<qint64> startOf(qint64 pid);
// process pid of this machine's boot runs, and is the one that started then
// (not a later process given the same number)
bool isRunning(qint64 pid, qint64 started);

} // namespace processid
