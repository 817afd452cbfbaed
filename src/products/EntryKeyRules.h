#pragma once

#include <QValidator>

class QLineEdit;

namespace products {

// What the product windows' barcode boxes accept from the keyboard: digits
// only; a refused key is swallowed without a message. Text written by other
// windows (the keypad, the picker) is not checked here; the save checks it.
// (Their amount boxes take keys as every amount box does: platform::AmountKeyFilter.)
class EntryKeyRules : public QValidator
{
    Q_OBJECT
public:
    explicit EntryKeyRules(QObject *parent);
    State validate(QString &input, int &pos) const override;

    static void apply(QLineEdit *box);
};

} // namespace products
