/*
 * Splits a scale label into its product code and weight after checking the length, the leading "2"
 * and that only digits come before the check digit.
 */
#include "WeighedBarcode.h"

namespace sales {

std::optional<WeighedBarcode> decodeWeighedBarcode(QStringView code)
{
    if (code.size() != 13 || code.front() != QLatin1Char('2'))
        return std::nullopt;
    for (int i = 0; i < 12; ++i) {
        // isDigit also accepts digits from other scripts; rejecting anything above '9' keeps the
        // check to ASCII digits.
        if (!code[i].isDigit() || code[i].unicode() > '9')
            return std::nullopt;
    }
    const qint64 kilograms = code.mid(7, 2).toLongLong();
    const qint64 grams = code.mid(9, 3).toLongLong();
    // For "2123456012505", kilograms = 1 and grams = 250, which gives product "2123456" and
    // Money::fromParts(1, 2500).
    return WeighedBarcode{code.left(7).toString(), Money::fromParts(kilograms, grams * 10)};
}

} // namespace sales
