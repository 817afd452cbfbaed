/*
 * Works out from the last close's stored date and time whether the day summary runs in open-day
 * mode. From that it builds the matching row filter and the "open for" text.
 */
#include "OpenDay.h"

#include "platform/SettingsNames.h"
#include "platform/SettingsStore.h"

namespace records {

OpenDay::OpenDay(const QString &gunSonuTarih, const QString &gunSonuSaat, const QDateTime &now) : m_now(now)
{
    const QDate day = QDate::fromString(gunSonuTarih.trimmed(), QStringLiteral("dd.MM.yyyy"));
    // If the date cannot be read, m_openDay stays false and the window runs in date mode.
    if (!day.isValid())
        return;
    QTime time = QTime::fromString(gunSonuSaat.trimmed(), QStringLiteral("HH:mm:ss"));
    // A time that cannot be read counts as midnight of the close day.
    if (!time.isValid())
        time = QTime(0, 0);
    m_closedAt = QDateTime(day, time);
    // Only a close dated today or yesterday gives open-day mode. For example, with now on the
    // 15th, a close on the 14th is open-day mode, while a close on the 13th or a later date is
    // date mode.
    m_openDay = day <= now.date() && day >= now.date().addDays(-1);
}

OpenDay OpenDay::fromSettings(const QDateTime &now)
{
    SettingsStore settings;
    return OpenDay(settings.read(setting::GunSonuTarih), settings.read(setting::GunSonuSaat), now);
}

db::Filter OpenDay::scope(const QString &dateColumn) const
{
    if (m_openDay)
        return db::eq(QStringLiteral("deger"), 1);
    return db::onDay(dateColumn, today());
}

QString OpenDay::openTimeText() const
{
    if (!m_openDay)
        return {};
    // the wall-clock difference, so a clock set back never shows a negative time
    const qint64 minutes = qMax<qint64>(0, m_closedAt.secsTo(m_now) / 60);
    // For example, 125 minutes shows as "02 Saat 05 dakikadır".
    if (minutes >= 24 * 60)
        return QStringLiteral("Gün hesabı 24 saatten fazladır açık.");
    return QStringLiteral("Gün Hesabı %1 Saat %2 dakikadır açık.")
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

} // namespace records
