/*
 * Appends keypad keys to an amount field, refusing a leading or second comma.
 */
#include "KeypadText.h"

namespace sales::keypad {

QString press(const QString &field, const QString &key)
{
    if (key == QLatin1String(",") && (field.isEmpty() || field.contains(QLatin1Char(','))))
        return field;
    return field + key;
}

} // namespace sales::keypad
