#pragma once

#include <QObject>

class QLineEdit;

namespace platform {

// How every amount box takes the keyboard and the mouse, so that what is
// typed is the amount:
// - typed characters: digits, backspace and one decimal comma, which cannot
//   come first; once the box holds a comma only digits and backspace. Other
//   typed characters are swallowed, and a paste (Ctrl+V, Shift+Insert) too;
// - keys that type no character pass (arrows, Tab, Delete, Enter, F keys),
//   and so do the editing shortcuts: Ctrl+A selects the whole amount, copy,
//   cut, undo and redo;
// - a click selects the whole amount, so the next digit types over it; a drag
//   still selects part of it.
// The box is never filled in on its own: emptied, it stays empty.
class AmountKeyFilter : public QObject
{
    Q_OBJECT
public:
    // filters box's keys and clicks for as long as the box lives
    static void install(QLineEdit *box);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};

} // namespace platform
