#pragma once

#include "db/Filter.h"

#include <QDateTime>
#include <QString>

namespace records {

// Which records the day summary shows. After a close made today or
// yesterday it shows the open day (`deger` 1); otherwise, and before the
// first close, the records dated today.
class OpenDay
{
public:
    // gunSonuTarih "dd.MM.yyyy" and gunSonuSaat "HH:mm:ss" as the day close
    // wrote them; an empty or unreadable date counts as no close
    OpenDay(const QString &gunSonuTarih, const QString &gunSonuSaat, const QDateTime &now);
    // from the settings
    static OpenDay fromSettings(const QDateTime &now);

    bool isOpenDayMode() const { return m_openDay; }
    QDate today() const { return m_now.date(); }
    // the scope of a day table whose date column is dateColumn
    db::Filter scope(const QString &dateColumn) const;
    // `Label38`: how long the day has been open; empty in date mode
    QString openTimeText() const;

private:
    QDateTime m_now;
    QDateTime m_closedAt;
    bool m_openDay = false;
};

} // namespace records
