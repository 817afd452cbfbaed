#include "DatePicker.h"

namespace accounts {

DatePicker::DatePicker(const QDate &date, QWidget *parent) : QDateEdit(date, parent)
{
    // a format with no date in it: the picker shows a blank, the date stays
    setDisplayFormat(QStringLiteral(" "));
    setCalendarPopup(true);
}

void DatePicker::choose()
{
    if (m_chosen)
        return;
    m_chosen = true;
    const QDate kept = date();
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    setDate(kept);
}

void DatePicker::mousePressEvent(QMouseEvent *event)
{
    choose();
    QDateEdit::mousePressEvent(event);
}

} // namespace accounts
