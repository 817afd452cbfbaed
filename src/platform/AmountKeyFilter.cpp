#include "AmountKeyFilter.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace platform {

void AmountKeyFilter::install(QLineEdit *box)
{
    box->installEventFilter(new AmountKeyFilter(box));
}

bool AmountKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *box = qobject_cast<QLineEdit *>(watched);
    const auto *key = static_cast<QKeyEvent *>(event);
    switch (key->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return: // Enter and Escape belong to the window
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return false;
    default:
        break;
    }
    if (!box || key->text().isEmpty())
        return false;
    const QString typed = key->text();
    if (typed.size() == 1 && typed.at(0).isDigit() && typed.at(0).unicode() < 128)
        return false;
    const QString text = box->text();
    if (typed == QLatin1String(",") && !text.isEmpty() && !text.contains(QLatin1Char(',')))
        return false;
    return true;
}

} // namespace platform
