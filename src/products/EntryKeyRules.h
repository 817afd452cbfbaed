#pragma once

#include <QValidator>

class QLineEdit;

namespace products {

// What the product windows' boxes accept from the keyboard: barcode boxes
// digits only, number boxes digits and one decimal comma that may not come
// first. A refused key is swallowed without a message. Text written by other
// windows (the keypad, the picker) is not checked here; the save checks it.
class EntryKeyRules : public QValidator
{
    Q_OBJECT
public:
    enum class Kind { Digits, Amount };

    EntryKeyRules(Kind kind, QObject *parent);
    State validate(QString &input, int &pos) const override;

    static void apply(QLineEdit *box, Kind kind);

private:
    Kind m_kind;
};

} // namespace products
