#pragma once

#include <QDateTime>
#include <QStringList>

class QWidget;

namespace core {
class Clock;
}
namespace db {
class Connection;
}
namespace frame {
class MainWindowServices;
}

namespace records {

// The day close: every open-day row (`deger` 1) of the five day tables and
// of the journal's collections and payments becomes a closed-day row (0), in
// one transaction; only once that has committed are `GunSonuTarih`
// ("dd.MM.yyyy") and `GunSonuSaat` ("HH:mm:ss") written. A failure leaves
// rows and settings as they were.
class DayClose
{
public:
    explicit DayClose(db::Connection &connection) : m_connection(connection) {}

    // the day tables of the records, in the order the close walks them; the
    // journal's come last
    static const QStringList &tables();

    // Throws Error when the rows cannot be closed or the settings not written.
    void close(const QDateTime &at);

private:
    db::Connection &m_connection;
};

// "Gün Hesabı Kapat": asks its four-line question; on "Evet" closes the day
// and ends the program without the exit's own question. A failure shows its
// message and the program stays. Returns whether the day was closed.
bool askAndCloseDay(frame::MainWindowServices &main, db::Connection &connection, const core::Clock &clock,
                    QWidget *parent = nullptr);

} // namespace records
