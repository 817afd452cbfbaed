// The main window's exit, database backup and web notice commands, wired to
// ExitSequence, DatabaseBackup and WebNotice.
#include "TMdiForm.h"

#include "DatabaseBackup.h"
#include "ExitSequence.h"
#include "ImmediateEnd.h"
#include "WebNotice.h"

#include "db/ShopData.h"
#include "platform/Dialogs.h"

#include <QFileDialog>
#include <QTimer>

namespace shell {

// Registers the main window's exit and backup commands, plus the online notice command when a
// notice service is configured, and carries them out. Exit builds an ExitSequence from three
// callbacks (stop five timers, pick a backup file, terminate) and runs it inside dialogs::guarded.
// The backup command runs DatabaseBackup directly. Both get their file through chooseBackupName
// and so share SaveDialog1. Termination goes through m_terminate, which is set here to
// endProgramNow.
void TMdiForm::installExitCommands()
{
    m_terminate = [] { endProgramNow(); };
    setCommandHandler(QStringLiteral("MenuCikis"), [this] { MenuCikisClick(); });
    setCommandHandler(QStringLiteral("VeritabannYedekle1"), [this] { VeritabannYedekle1Click(); });
    // without a notice service named by the build, "Online Bilgilendirme" stays off
    if (const QUrl service = WebNotice::configuredService(); !service.isEmpty()) {
        m_notice = new WebNotice(service, this);
        setCommandHandler(QStringLiteral("G1"), [this] { G1Click(); });
    }
}

QString TMdiForm::chooseBackupName()
{
    // Made on first use and then kept, so exit backups and menu backups reuse one dialog.
    if (!SaveDialog1)
        SaveDialog1 = DatabaseBackup::makeDialog(this);
    return DatabaseBackup::choose(*SaveDialog1);
}

void TMdiForm::exitProgram(bool cikisOnaysiz)
{
    ExitSequence::Steps steps;
    steps.stopTimers = [this] {
        for (QTimer *timer : {Timer1, Timer2, Timer3, Timer4, Timer5})
            timer->stop();
    };
    steps.chooseBackupName = [this] { return chooseBackupName(); };
    steps.terminate = [this] {
        // Checked because m_terminate may be empty, in which case the step does nothing.
        if (m_terminate)
            m_terminate();
    };
    dialogs::guarded([&] {
        ExitSequence(m_shop.connection(), std::move(steps))
            .run(cikisOnaysiz, QDate::currentDate(), frame::Workstation::current(), this);
    });
}

void TMdiForm::MenuCikisClick() { exitProgram(false); }

void TMdiForm::VeritabannYedekle1Click()
{
    DatabaseBackup(m_shop.connection())
        .run(chooseBackupName(), QDate::currentDate(), DatabaseBackup::menuFailure(), this);
}

void TMdiForm::G1Click()
{
    if (m_notice)
        m_notice->start(frame::Workstation::current());
}

} // namespace shell
