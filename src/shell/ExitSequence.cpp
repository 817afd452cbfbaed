#include "ExitSequence.h"

#include "DatabaseBackup.h"
#include "Login.h"

#include "platform/Dialogs.h"

namespace shell {

bool ExitSequence::run(bool cikisOnaysiz, const QDate &today, const frame::Workstation &where, QWidget *parent)
{
    if (!cikisOnaysiz
        && !dialogs::askYesNo(QStringLiteral("Çıkış Yapmak İstediğinizden Emin misiniz ?"), QStringLiteral("ÇIKIŞ"),
                              parent))
        return false;
    if (m_steps.stopTimers)
        m_steps.stopTimers();
    if (m_steps.chooseBackupName)
        backUp(today, parent);
    releaseSlotAtExit(where);
    if (m_steps.terminate)
        m_steps.terminate();
    return true;
}

// A copy asked for and not written is never passed over in silence: the owner
// tries again (the save dialog once more) or leaves knowingly without one.
void ExitSequence::backUp(const QDate &today, QWidget *parent)
{
    for (;;) {
        QString reason;
        if (DatabaseBackup(m_connection).copy(m_steps.chooseBackupName(), today, &reason, parent)
            != DatabaseBackup::Outcome::Failed)
            return;
        const QString question = DatabaseBackup::exitFailure() + QStringLiteral("\r\r") + reason
                                 + QStringLiteral("\r\rYedeklemeyi yeniden denemek ister misiniz?"
                                                  "\r(Hayır: program yedek alınmadan kapanır.)");
        if (!dialogs::askYesNo(question, QStringLiteral("ÇIKIŞ"), parent))
            return;
    }
}

} // namespace shell
