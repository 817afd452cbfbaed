/*
 * Checks a from/to date range against today. refuseDateRange shows the first refusal as a message
 * and moves focus to the date field at fault.
 */
#include "DateRange.h"

#include "platform/Dialogs.h"

#include <QDateEdit>

namespace frame::kit {

std::optional<DateRangeRefusal> checkDateRange(const QDate &from, const QDate &to, const QDate &today)
{
    // Tomorrow is still accepted: with today as day 10, a start of day 11 passes and day 12 is
    // refused.
    const QDate tomorrow = today.addDays(1);
    // The checks run in order, so a future start is reported even when the end is also wrong.
    if (from > tomorrow)
        return DateRangeRefusal{
            QStringLiteral("Başlangıç Tarihi Gelecek bir tarih olamaz. Lütfen düzeltip tekrar deneyiniz."), false};
    if (to > tomorrow)
        return DateRangeRefusal{
            QStringLiteral("Bitiş Tarihi Gelecek bir tarih olamaz. Lütfen düzeltip tekrar deneyiniz ."), true};
    if (from > to)
        return DateRangeRefusal{
            QStringLiteral("Başlangıç Tarihi Bitiş tarihinden sonra olamaz. Lütfen düzeltip tekrar deneyiniz ."), true};
    return std::nullopt;
}

bool refuseDateRange(QDateEdit *start, QDateEdit *end, const QDate &today, QWidget *window)
{
    const std::optional<DateRangeRefusal> refusal = checkDateRange(start->date(), end->date(), today);
    if (!refusal)
        return false;
    dialogs::information(refusal->message, QString(), window);
    (refusal->atEnd ? end : start)->setFocus();
    return true;
}

} // namespace frame::kit
