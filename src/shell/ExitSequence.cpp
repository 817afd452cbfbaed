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
        DatabaseBackup(m_connection).run(m_steps.chooseBackupName(), today, DatabaseBackup::exitFailure(), parent);
    releaseSlotAtExit(where);
    if (m_steps.terminate)
        m_steps.terminate();
    return true;
}

} // namespace shell
