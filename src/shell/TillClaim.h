#pragma once

#include "platform/ProcessIdentity.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace core {
class Clock;
}
namespace db {
class Connection;
}

namespace shell {

// A till's name belongs to one running program at a time on the shop
// database: the open sale's, hold slots' and invoice window's working rows of
// that name are its. The program claims the name right after the database
// opens, before any window reads such a row, and keeps the claim fresh while
// it runs; a second program that finds the name held by a live program is
// refused.
//
// The claim is a row of `IstasyonKilitleri`. Its holder counts as live when
//  - it is on this machine's boot: its process runs and started when the row
//    says (a process killed, or a later one given its number, is gone at once);
//  - it is on this computer's boot this program last held its till under, now
//    over (a power cut): gone at once;
//  - else (another computer, a clone of this one, another container): its
//    last-seen time, on the database's clock, is under StaleSeconds old.
class TillClaim
{
public:
    static constexpr int RefreshSeconds = 20;
    static constexpr int StaleSeconds = 90;

    // who holds a till's name
    struct Holder {
        QString computer;
        QString machine;
        qint64 pid = 0;
        QDateTime since;        // its start, on its own computer's clock
    };

    // self: this program; lastMachineHere: the boot under which this
    // program's settings last held their till (empty: none known)
    TillClaim(db::Connection &connection, processid::Identity self, QString lastMachineHere, const core::Clock &clock);

    const QString &station() const { return m_station; }
    const processid::Identity &self() const { return m_self; }

    // Claims the name for this program, in one transaction: a free name, one
    // this program holds, or one whose holder is gone. Returns the live holder
    // when another program has it (nothing is written then). Throws Error on a
    // database failure.
    std::optional<Holder> take();

    enum class Refresh {
        Kept,     // the claim is this program's, its last-seen time now
        Skipped,  // not now (the database busy, a transaction open): next time
        Lost      // another program holds the name (lostTo() says which)
    };
    // Says this program still runs. A claim found gone is taken again when the
    // name is free.
    Refresh refresh();
    const std::optional<Holder> &lostTo() const { return m_lostTo; }

    // Gives the name back (only this program's claim); a failure is only
    // logged: the next start finds the process gone.
    void release();

private:
    bool holderIsGone(const QString &machine, qint64 pid, qint64 started, const QVariant &secondsSinceSeen) const;

    db::Connection &m_connection;
    processid::Identity m_self;
    QString m_lastMachineHere;
    const core::Clock &m_clock;
    QString m_station;
    std::optional<Holder> m_lostTo;
};

} // namespace shell
