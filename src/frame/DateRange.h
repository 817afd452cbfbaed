#pragma once

#include <QDate>
#include <QString>
#include <optional>

class QDateEdit;
class QWidget;

// The range of days the statements and lists are asked for.
namespace frame::kit {

// Why a range cannot be shown: the message and whether the end box is at
// fault (else the start box). Tomorrow still passes as a start or an end.
struct DateRangeRefusal {
    QString message;
    bool atEnd = false;
};
std::optional<DateRangeRefusal> checkDateRange(const QDate &from, const QDate &to, const QDate &today);

// A range the user cannot ask for is told over the window and the box at
// fault takes the focus; true then.
bool refuseDateRange(QDateEdit *start, QDateEdit *end, const QDate &today, QWidget *window);

} // namespace frame::kit
