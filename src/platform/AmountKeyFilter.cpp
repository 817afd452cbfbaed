#include "AmountKeyFilter.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMouseEvent>

namespace platform {

namespace {

// a minus is let in only at the start, and only one
bool minusFits(const QLineEdit &box)
{
    QString rest = box.text();
    int at = box.cursorPosition();
    if (box.hasSelectedText()) {
        at = box.selectionStart();
        rest.remove(at, box.selectedText().size());
    }
    return at == 0 && !rest.contains(QLatin1Char('-'));
}

// true: the key is swallowed
bool keyPressed(const QLineEdit &box, const QKeyEvent &key, AmountKeyFilter::Minus minus)
{
    switch (key.key()) {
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
    // known by key and modifiers, whatever character the keyboard gives them
    if (key.matches(QKeySequence::Paste))
        return true;
    for (const QKeySequence::StandardKey editing :
         {QKeySequence::SelectAll, QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Undo, QKeySequence::Redo})
        if (key.matches(editing))
            return false;
    const QString typed = key.text();
    if (typed.isEmpty())
        return false;
    if (typed.size() == 1 && typed.at(0).isDigit() && typed.at(0).unicode() < 128)
        return false;
    if (typed == QLatin1String("-") && minus == AmountKeyFilter::Minus::Kept)
        return !minusFits(box);
    const QString text = box.text();
    if (typed == QLatin1String(",") && !text.isEmpty() && !text.contains(QLatin1Char(',')))
        return false;
    return true;
}

// true: the release was handled here
bool released(QLineEdit &box, QMouseEvent &mouse)
{
    if (mouse.button() != Qt::LeftButton || mouse.modifiers() != Qt::NoModifier)
        return false;
    // the box places its cursor (or keeps what a drag selected) first
    static_cast<QObject &>(box).event(&mouse);
    if (!box.hasSelectedText())
        box.selectAll();
    return true;
}

} // namespace

AmountKeyFilter::AmountKeyFilter(QLineEdit *box, Minus minus) : QObject(box), m_minus(minus) {}

void AmountKeyFilter::install(QLineEdit *box, Minus minus)
{
    box->installEventFilter(new AmountKeyFilter(box, minus));
}

bool AmountKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QLineEdit *>(watched);
    if (!box)
        return false;
    if (event->type() == QEvent::KeyPress)
        return keyPressed(*box, *static_cast<QKeyEvent *>(event), m_minus);
    if (event->type() == QEvent::MouseButtonRelease)
        return released(*box, *static_cast<QMouseEvent *>(event));
    return false;
}

} // namespace platform
