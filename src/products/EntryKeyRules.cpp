#include "EntryKeyRules.h"

#include <QLineEdit>

namespace products {

EntryKeyRules::EntryKeyRules(Kind kind, QObject *parent) : QValidator(parent), m_kind(kind) {}

QValidator::State EntryKeyRules::validate(QString &input, int &) const
{
    bool comma = false;
    for (int i = 0; i < input.size(); ++i) {
        const QChar c = input[i];
        if (c >= u'0' && c <= u'9')
            continue;
        if (m_kind == Kind::Amount && c == u',' && !comma && i > 0) {
            comma = true;
            continue;
        }
        return Invalid;
    }
    return Acceptable;
}

void EntryKeyRules::apply(QLineEdit *box, Kind kind)
{
    box->setValidator(new EntryKeyRules(kind, box));
}

} // namespace products
