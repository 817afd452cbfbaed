/*
 * Wraps TillClaim with a timer and the texts the user sees. take() claims the till's name; on
 * success it starts the refresh timer and records this boot's machine in the settings, so that a
 * later start can treat a claim this boot leaves behind as over. Each timer tick calls refresh(),
 * which ends the program with a warning once the claim is found lost. The destructor gives the
 * name back only while it is held.
 */
#include "TillLease.h"

#include "ImmediateEnd.h"

#include "core/Clock.h"
#include "core/Error.h"
#include "core/TurkishText.h"
#include "platform/Dialogs.h"
#include "platform/SettingsNames.h"
#include "platform/SettingsStore.h"

namespace shell {

namespace {

// TillClaim compares a holder's boot against this setting; take() writes it after a successful
// claim.
QString lastMachineHere()
{
    return SettingsStore().read(setting::IstasyonAcilisi);
}

// Shows the holder's computer and its start time, with "?" when the row carried no valid start
// time.
QString who(const TillClaim::Holder &holder)
{
    return QStringLiteral("bilgisayar: %1, açılış: %2")
        .arg(holder.computer, holder.since.isValid() ? trtext::formatDateTime(holder.since) : QStringLiteral("?"));
}

} // namespace

TillLease::TillLease(db::Connection &connection, processid::Identity self)
    : m_claim(connection, std::move(self), lastMachineHere(), core::systemClock())
{
    // 20 seconds × 1000 gives a 20000 ms interval; the timer only starts once take() succeeds.
    m_timer.setInterval(TillClaim::RefreshSeconds * 1000);
    connect(&m_timer, &QTimer::timeout, this, &TillLease::refresh);
}

TillLease::~TillLease()
{
    // Skipped for a program that was refused or that lost its claim, so the other program's row is
    // left alone.
    if (m_held)
        m_claim.release();
}

QString TillLease::take()
{
    // A returned holder is a live program; whether it is on this machine's boot decides if the
    // stale-time hint is added.
    if (const auto holder = m_claim.take())
        return refusalText(m_claim.station(), *holder, holder->machine == m_claim.self().machine);
    m_held = true;
    m_timer.start();
    // a claim this boot leaves behind is known over after a restart
    try {
        SettingsStore settings;
        // Written only when it differs, so an ordinary restart on the same boot writes nothing; a
        // failure is only logged because the claim is already held.
        if (settings.read(setting::IstasyonAcilisi) != m_claim.self().machine)
            settings.write(setting::IstasyonAcilisi, m_claim.self().machine);
    } catch (const Error &e) {
        qWarning("%s", qUtf8Printable(e.message()));
    }
    return {};
}

void TillLease::refresh()
{
    // Kept and Skipped both leave the timer running; a Skipped refresh is tried again on the next
    // tick.
    if (m_claim.refresh() != TillClaim::Refresh::Lost)
        return;
    // Stopped and cleared before the warning, so no further tick acts on a lost claim and the
    // destructor does not release it.
    m_timer.stop();
    m_held = false;
    // refresh() sets lostTo() whenever it returns Lost, so the dereference has a value.
    dialogs::warning(lostText(m_claim.station(), *m_claim.lostTo()), QStringLiteral("DORNIKA"));
    endProgramNow();
}

QString TillLease::ownNameHelp()
{
    return QStringLiteral("Bu programa kendi kasa adını vermek için ayar dosyasına \"Istasyon=KASA2\" gibi bir satır "
                          "ekleyin (her kasaya ayrı bir ad) ve programı yeniden başlatın. Ayar dosyası: %1 "
                          "(DORNIKACONFIG bu ayarı göstermez).")
        .arg(SettingsStore().filePath());
}

QString TillLease::refusalText(const QString &station, const TillClaim::Holder &holder, bool sameMachine)
{
    QString text = QStringLiteral("UYARI ! \"%1\" kasası şu anda başka bir DORNIKA tarafından kullanılıyor (%2).\r"
                                  "Bir kasa adı aynı anda tek bir programda açık olabilir; yoksa iki programın açık "
                                  "satışları birbirine karışır. Bu program kapanıyor.\r")
                       .arg(station, who(holder))
                   + ownNameHelp();
    // On the same boot, liveness comes from the process itself, so the wait does not apply. From
    // another computer, the name frees once its last-seen time is StaleSeconds (90) old.
    if (!sameMachine)
        text += QStringLiteral("\rO bilgisayardaki program kapandıysa (elektrik kesintisi gibi), kasa adı en geç %1 "
                               "saniye sonra serbest kalır.")
                    .arg(TillClaim::StaleSeconds);
    return text;
}

QString TillLease::lostText(const QString &station, const TillClaim::Holder &holder)
{
    return QStringLiteral("UYARI ! \"%1\" kasasını başka bir DORNIKA devraldı (%2); bu program bir süre kendini "
                          "veritabanına bildiremedi. Aynı adla iki program açık satışları karıştıracağı için bu "
                          "program kapanıyor.\r")
               .arg(station, who(holder))
           + ownNameHelp();
}

} // namespace shell
