#include "DatePicker.h"

#include <QEvent>
#include <QLineEdit>

namespace accounts {

DatePicker::DatePicker(const QDate &date, QWidget *parent) : QDateEdit(date, parent)
{
    setCalendarPopup(true);
    // the format is set here, where the blank text below is already in use
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    lineEdit()->installEventFilter(this);
}

void DatePicker::choose()
{
    if (m_chosen)
        return;
    m_chosen = true;
    setDisplayFormat(displayFormat()); // writes the text anew

}

void DatePicker::mousePressEvent(QMouseEvent *event)
{
    choose();
    QDateEdit::mousePressEvent(event);
}

bool DatePicker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonPress)
        choose();
    return QDateEdit::eventFilter(watched, event);
}

// while not chosen the box is blank and the date stays as it is
QString DatePicker::textFromDateTime(const QDateTime &dateTime) const
{
    return m_chosen ? QDateEdit::textFromDateTime(dateTime) : QStringLiteral(" ");
}

QDateTime DatePicker::dateTimeFromText(const QString &text) const
{
    return m_chosen ? QDateEdit::dateTimeFromText(text) : dateTime();
}

QValidator::State DatePicker::validate(QString &input, int &pos) const
{
    return m_chosen ? QDateEdit::validate(input, pos) : QValidator::Acceptable;
}

} // namespace accounts
