#pragma once

#include <QChar>

// Turkish letter rules on single code points, shared by the text helpers and
// the database's search function and collation so that both agree.
namespace trletters {

// lower case by Turkish rules: I -> ı, İ -> i
inline char32_t fold(char32_t c)
{
    if (c == U'I')
        return 0x0131;
    if (c == 0x0130)
        return U'i';
    if (c < 0x80)
        return (c >= U'A' && c <= U'Z') ? c + 32 : c;
    return QChar::toLower(c);
}

// place of a folded code point in Turkish order: blanks and punctuation, then
// digits, then the alphabet a b c ç d e f g ğ h ı i j k l m n o ö p q r s ş t u ü v w x y z
// (q, w, x where the Latin alphabet puts them), then everything else
inline int rank(char32_t folded)
{
    static constexpr char32_t alphabet[] = {
        U'a', U'b', U'c', 0x00E7, U'd', U'e', U'f', U'g', 0x011F, U'h', 0x0131, U'i', U'j', U'k', U'l', U'm',
        U'n', U'o', 0x00F6, U'p', U'q', U'r', U's', 0x015F, U't', U'u', 0x00FC, U'v', U'w', U'x', U'y', U'z'};
    if (folded >= U'0' && folded <= U'9')
        return 200 + int(folded - U'0');
    if (folded < 0x80 && !(folded >= U'a' && folded <= U'z'))
        return int(folded);
    for (int i = 0; i < int(sizeof(alphabet) / sizeof(alphabet[0])); ++i)
        if (alphabet[i] == folded)
            return 300 + i;
    return 1000 + int(folded);
}

} // namespace trletters
