/*
 * A validator that accepts only ASCII digits; empty input is Acceptable.
 */
#include "EntryKeyRules.h"

#include <QLineEdit>

namespace products {

EntryKeyRules::EntryKeyRules(QObject *parent) : QValidator(parent) {}

QValidator::State EntryKeyRules::validate(QString &input, int &) const
{
    for (const QChar c : input)
        if (c < u'0' || c > u'9')
            return Invalid;
    return Acceptable;
}

void EntryKeyRules::apply(QLineEdit *box)
{
    // The validator is parented to the box, so it is deleted with it.
    box->setValidator(new EntryKeyRules(box));
}

} // namespace products
