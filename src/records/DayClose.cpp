/*
 * Closes the business day. In one transaction, every row with deger = 1 in five tables is set to 0
 * and the account journal's day is closed. Afterwards the date and time of the close are written
 * to the settings. askAndCloseDay asks the user first, runs the close at the clock's time and
 * shows any Error. After a successful close it exits the program.
 */
#include "DayClose.h"

#include "accounts/AccountJournal.h"
#include "core/Clock.h"
#include "core/Error.h"
#include "db/Connection.h"
#include "db/Transaction.h"
#include "frame/MainWindowServices.h"
#include "platform/Dialogs.h"
#include "platform/SettingsNames.h"
#include "platform/SettingsStore.h"

namespace records {

const QStringList &DayClose::tables()
{
    static const QStringList names{QStringLiteral("Satislar"),       QStringLiteral("SatilanUrunler"),
                                   QStringLiteral("MasrafGiderler"), QStringLiteral("Uruniade"),
                                   QStringLiteral("satisHareketleri")};
    return names;
}

void DayClose::close(const QDateTime &at)
{
    {
        // commit() is reached only when every update and the journal close have returned without
        // throwing.
        db::Transaction transaction(m_connection);
        // Only rows with deger = 1 change. Rows holding any other value stay as they are.
        for (const QString &table : tables())
            m_connection.exec(QStringLiteral("UPDATE [%1] SET [deger] = 0 WHERE [deger] = 1").arg(table));
        accounts::AccountJournal::closeDay(m_connection);
        transaction.commit();
    }
    // The settings are written after the commit, so a failure here leaves the records already
    // closed, as the error message says.
    SettingsStore settings;
    // The settings store the date as "dd.MM.yyyy" and the time as "HH:mm:ss".
    if (!settings.write(setting::GunSonuTarih, at.date().toString(QStringLiteral("dd.MM.yyyy")))
        || !settings.write(setting::GunSonuSaat, at.time().toString(QStringLiteral("HH:mm:ss"))))
        throw Error(QStringLiteral("Gün sonu kayıtları kapatıldı, ancak gün sonu tarihi ayarlara yazılamadı."));
}

bool askAndCloseDay(frame::MainWindowServices &main, db::Connection &connection, const core::Clock &clock,
                    QWidget *parent)
{
    const QString question = QStringLiteral("GÜN HESABI KAPATMAK İSTEDİĞİNİZDEN EMİN MİSİNİZ?\r\n\r\n"
                                            "AYNI ZAMANDA PROGRAMI TAMAMEN KAPATMIŞ OLACAKSINIZ..\r\n\r\n"
                                            "İŞLEMİNİZ ÇALIŞMALARINIZA BAĞLI OLARAK ZAMAN ALABİLİR !\r\n"
                                            "NOT: MUTLAKA VERİTABANI YEDEĞİNİZİ ALIN !");
    // Answering no returns false with nothing changed.
    if (!dialogs::askYesNo(question, QStringLiteral("GÜN HESABI KAPAT"), parent))
        return false;
    // Only Error is caught here, and it is reported with its message. Any other exception passes
    // to the caller.
    try {
        DayClose(connection).close(clock.now());
    } catch (const Error &e) {
        dialogs::error(QStringLiteral("Gün hesabı kapatılamadı.\r%1").arg(e.message()), {}, parent);
        return false;
    }
    // The program exits only after a successful close.
    main.exitProgram(true);
    return true;
}

} // namespace records
