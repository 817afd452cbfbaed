#pragma once

#include <QObject>

class QLineEdit;

namespace platform {

// The keys an amount box takes as they are typed: digits, backspace and one
// decimal comma, which cannot come first; once the box holds a comma only
// digits and backspace. Other typed characters are swallowed (a paste too);
// keys that type no character (arrows, Tab, Delete, Enter, F keys) pass.
class AmountKeyFilter : public QObject
{
    Q_OBJECT
public:
    // filters box's keys for as long as the box lives
    static void install(QLineEdit *box);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};

} // namespace platform
