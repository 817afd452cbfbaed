#include "TillClaim.h"

#include "core/Clock.h"
#include "core/Error.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "db/Transaction.h"

namespace shell {

namespace {

// the columns that say which process a claim is
const QString kThisProcess = QStringLiteral("[Istasyon] = ? AND [Acilis] = ? AND [SurecNo] = ? AND [SurecBaslangici] = ?");

// A claim is worth nothing once its program is gone, as it is after a power
// cut: its commits need not wait for the disk, which at the start would stand
// before the first screen. Commits on the connection wait again afterwards.
class UnsyncedCommits
{
public:
    explicit UnsyncedCommits(db::Connection &connection) : m_connection(connection)
    {
        if (connection.engine() != db::Connection::Engine::SQLite)
            return;
        m_level = connection.scalar(QStringLiteral("PRAGMA synchronous")).toInt();
        connection.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    }
    ~UnsyncedCommits()
    {
        if (m_level < 0)
            return;
        try {
            m_connection.exec(QStringLiteral("PRAGMA synchronous=%1").arg(m_level));
        } catch (const Error &e) {
            qWarning("%s", qUtf8Printable(e.message()));
        }
    }
    UnsyncedCommits(const UnsyncedCommits &) = delete;
    UnsyncedCommits &operator=(const UnsyncedCommits &) = delete;

private:
    db::Connection &m_connection;
    int m_level = -1;
};

} // namespace

TillClaim::TillClaim(db::Connection &connection, processid::Identity self, QString lastMachineHere,
                     const core::Clock &clock)
    : m_connection(connection), m_self(std::move(self)), m_lastMachineHere(std::move(lastMachineHere)), m_clock(clock),
      m_station(connection.station())
{
    m_self.computer = m_self.computer.left(255);
    m_self.machine = m_self.machine.left(100);
}

bool TillClaim::holderIsGone(const QString &machine, qint64 pid, qint64 started, const QVariant &secondsSinceSeen) const
{
    if (machine == m_self.machine) {
        if (pid == m_self.pid && started == m_self.started)
            return true; // this program's own claim
        return !processid::isRunning(pid, started);
    }
    // an earlier boot of this computer: over, whatever its clock said last
    if (!m_lastMachineHere.isEmpty() && machine == m_lastMachineHere)
        return true;
    // elsewhere: only its last word tells; a time ahead of the database's
    // clock counts as fresh
    return secondsSinceSeen.isNull() || secondsSinceSeen.toLongLong() > StaleSeconds;
}

std::optional<TillClaim::Holder> TillClaim::take()
{
    const QString select = QStringLiteral("SELECT [Bilgisayar], [Acilis], [SurecNo], [SurecBaslangici], [BaslamaTarihi], "
                                          "%1 FROM [IstasyonKilitleri] WHERE [Istasyon] = ?")
                               .arg(m_connection.dialect().secondsSince(QStringLiteral("[SonGorulme]")));
    const QString insert = QStringLiteral("INSERT INTO [IstasyonKilitleri] ([Istasyon], [Bilgisayar], [Acilis], [SurecNo], "
                                          "[SurecBaslangici], [BaslamaTarihi], [SonGorulme]) VALUES (?, ?, ?, ?, ?, ?, %1)")
                               .arg(m_connection.dialect().utcNow());
    const QVariantList mine{m_station,     m_self.computer, m_self.machine, m_self.pid,
                            m_self.started, m_clock.now()};
    const UnsyncedCommits unsynced(m_connection);
    // a program starting at the same moment may win a step: look again
    for (int attempt = 1;; ++attempt) {
        db::Transaction tx(m_connection);
        std::optional<Holder> holder;
        qint64 started = 0;
        QVariant secondsSinceSeen;
        {
            db::Query q = m_connection.query(select, {m_station});
            if (q.next()) {
                holder = Holder{q.text(0), q.text(1), q.raw(2).toLongLong(), q.dateTime(4)};
                started = q.raw(3).toLongLong();
                secondsSinceSeen = q.raw(5);
            }
        }
        try {
            if (holder) {
                if (!holderIsGone(holder->machine, holder->pid, started, secondsSinceSeen))
                    return holder;
                // taken over only as it was read
                const int gone = m_connection.exec(
                    QStringLiteral("DELETE FROM [IstasyonKilitleri] WHERE [Istasyon] = ? AND coalesce([Acilis], '') = ? "
                                   "AND coalesce([SurecNo], 0) = ? AND coalesce([SurecBaslangici], 0) = ?"),
                    {m_station, holder->machine, holder->pid, started});
                if (gone != 1) {
                    if (attempt >= 3)
                        throw Error(QStringLiteral("Kasa adı alınamadı: %1").arg(m_station));
                    continue;
                }
            }
            m_connection.exec(insert, mine);
            tx.commit();
            return std::nullopt;
        } catch (const Error &) {
            if (attempt >= 3)
                throw;
        }
    }
}

TillClaim::Refresh TillClaim::refresh()
{
    m_lostTo.reset();
    // an operation of the program's own is open (a question asked inside
    // it): its rollback would take the refresh with it
    if (m_connection.transactionDepth() > 0)
        return Refresh::Skipped;
    try {
        if (m_connection.exec(QStringLiteral("UPDATE [IstasyonKilitleri] SET [SonGorulme] = %1 WHERE %2")
                                  .arg(m_connection.dialect().utcNow(), kThisProcess),
                              {m_station, m_self.machine, m_self.pid, m_self.started})
            == 1)
            return Refresh::Kept;
        m_lostTo = take();
        return m_lostTo ? Refresh::Lost : Refresh::Kept;
    } catch (const Error &) {
        return Refresh::Skipped;
    }
}

void TillClaim::release()
{
    try {
        m_connection.exec(QStringLiteral("DELETE FROM [IstasyonKilitleri] WHERE %1").arg(kThisProcess),
                          {m_station, m_self.machine, m_self.pid, m_self.started});
    } catch (const Error &e) {
        qWarning("%s", qUtf8Printable(e.message()));
    }
}

} // namespace shell
