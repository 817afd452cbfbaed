/*
 * An application-wide event filter. On the first Show of each date box with a calendar popup, it
 * raises that calendar's minimum height by one line of its font.
 */
#include "CalendarFit.h"

#include <QCalendarWidget>
#include <QDateTimeEdit>
#include <QEvent>

void CalendarFit::install(QObject *application)
{
    application->installEventFilter(new CalendarFit(application));
}

bool CalendarFit::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Show)
        return false;
    auto *box = qobject_cast<QDateTimeEdit *>(watched);
    if (!box || !box->calendarPopup() || box->property("calendarFitted").toBool())
        return false;
    // The flag means each box is fitted only once; later shows pass untouched.
    box->setProperty("calendarFitted", true);
    QCalendarWidget *calendar = box->calendarWidget();
    calendar->ensurePolished();
    // room for one more text line, shared out over the weeks' rows
    calendar->setMinimumHeight(calendar->sizeHint().height() + calendar->fontMetrics().height());
    // The event always goes on, so the box is shown as usual.
    return false;
}
