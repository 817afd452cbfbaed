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
    // What a typed minus does: swallowed as any other character, or kept
    // (first, once) where the save refuses a negative amount in words: a
    // dropped minus would turn "-5" into 5 without a word.
    enum class Minus { Dropped, Kept };
    // filters box's keys and clicks for as long as the box lives
    static void install(QLineEdit *box, Minus minus = Minus::Dropped);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    AmountKeyFilter(QLineEdit *box, Minus minus);
    Minus m_minus;
};

} // namespace platform
