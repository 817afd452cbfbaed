/*
 * Gives SQLite connections a Turkish-aware collation, a sort-key function and a match function.
 * Text arrives as UTF-8 bytes: decode turns them into code points, trletters folds and ranks them,
 * and encode or put3 write the results back as bytes. The collation and turkishCompareUtf8 compare
 * ranks first and code points second, TR_KEY lays out the same two passes as bytes, and TR_MATCH
 * folds both texts and compares their bytes.
 */
#include "SqliteTurkish.h"

#include "core/TurkishLetters.h"

#include <sqlite3.h>
#include <string>
#include <string_view>

namespace db {

namespace {

// decodes one UTF-8 code point at p (p < end); invalid bytes stand for themselves
char32_t decode(const unsigned char *&p, const unsigned char *end)
{
    const unsigned char c = *p++;
    if (c < 0x80)
        return c;
    int extra = 0;
    char32_t cp = 0;
    // The lead byte says how many continuation bytes follow and gives the top bits; a stray
    // continuation byte falls to the last branch and returns itself.
    if ((c & 0xE0) == 0xC0) { extra = 1; cp = c & 0x1F; }
    else if ((c & 0xF0) == 0xE0) { extra = 2; cp = c & 0x0F; }
    else if ((c & 0xF8) == 0xF0) { extra = 3; cp = c & 0x07; }
    else return c;
    for (int i = 0; i < extra; ++i) {
        // A truncated sequence gives U+FFFD and leaves p on the byte that broke it, so the next
        // call reads that byte afresh.
        if (p >= end || (*p & 0xC0) != 0x80)
            return 0xFFFD;
        cp = (cp << 6) | (*p++ & 0x3F);
    }
    return cp;
}

void encode(char32_t cp, std::string &out)
{
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

void foldUtf8(const unsigned char *p, int n, std::string &out)
{
    out.clear();
    out.reserve(size_t(n) + 8);
    const unsigned char *end = p + n;
    while (p < end) {
        const unsigned char c = *p;
        // Other ASCII capitals are lowered by adding 32, with no lookup.
        if (c < 0x80 && c != 'I') { // ASCII without the dotless pair
            out += char((c >= 'A' && c <= 'Z') ? c + 32 : c);
            ++p;
            continue;
        }
        encode(trletters::fold(decode(p, end)), out);
    }
}

int collate(void *, int na, const void *a, int nb, const void *b)
{
    return turkishCompareUtf8(static_cast<const char *>(a), na, static_cast<const char *>(b), nb);
}

// TR_KEY: bytes whose plain order is the collation's order, so that an index
// on TR_KEY(column) is an ordinary index any SQLite tool can read. Each
// letter's Turkish rank, then a 0 byte, then the code points as tie-breaker;
// both in three bytes that never start with 0, so a shorter text sorts first.
void put3(std::string &out, char32_t value)
{
    // Adding 0x010000 keeps the first byte between 0x01 and 0x11 for any code point, so the 0
    // separator sorts below every letter: "a" ends its rank part at the 0 while "ab" continues
    // with 0x01, so "a" sorts first.
    value += 0x010000;
    out += char(value >> 16);
    out += char((value >> 8) & 0xFF);
    out += char(value & 0xFF);
}

void trKey(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    if (argc != 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto *text = sqlite3_value_text(argv[0]);
    const unsigned char *end = text + sqlite3_value_bytes(argv[0]);
    std::string key;
    // Each input byte yields at most one code point, written as three bytes in each of two passes,
    // plus the separator.
    key.reserve(size_t(end - text) * 6 + 1);
    for (const unsigned char *p = text; p < end;)
        put3(key, char32_t(trletters::rank(trletters::fold(decode(p, end)))));
    key += char(0);
    for (const unsigned char *p = text; p < end;)
        put3(key, decode(p, end));
    sqlite3_result_blob(ctx, key.data(), int(key.size()), SQLITE_TRANSIENT);
}

void freeString(void *p) { delete static_cast<std::string *>(p); }

void trMatch(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    if (argc != 3 || sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    // the searched text is the same for every row: fold it once per statement
    std::string local;
    std::string_view needle;
    // SQLite may keep auxiliary data for later rows of the same statement while that argument
    // stays constant; otherwise the text is folded again.
    if (const auto *cached = static_cast<const std::string *>(sqlite3_get_auxdata(ctx, 1))) {
        needle = *cached;
    } else {
        foldUtf8(sqlite3_value_text(argv[1]), sqlite3_value_bytes(argv[1]), local);
        needle = local;
        sqlite3_set_auxdata(ctx, 1, new std::string(local), freeString);
    }
    // Reused across calls on the same thread, so each row avoids a fresh allocation.
    thread_local std::string hay;
    foldUtf8(sqlite3_value_text(argv[0]), sqlite3_value_bytes(argv[0]), hay);
    const std::string_view h(hay);
    bool hit = false;
    // Mode 0 finds the text anywhere, 1 only at the start (substr clamps when the value is
    // shorter), and any other number asks for equality.
    switch (sqlite3_value_int(argv[2])) {
    case 0: hit = h.find(needle) != std::string_view::npos; break;
    case 1: hit = h.substr(0, needle.size()) == needle; break;
    default: hit = h == needle; break;
    }
    sqlite3_result_int(ctx, hit ? 1 : 0);
}

} // namespace

int turkishCompareUtf8(const char *a, int na, const char *b, int nb)
{
    const auto *pa = reinterpret_cast<const unsigned char *>(a);
    const auto *pb = reinterpret_cast<const unsigned char *>(b);
    const unsigned char *ea = pa + na, *eb = pb + nb;
    const unsigned char *sa = pa, *sb = pb;
    while (pa < ea && pb < eb) {
        const int ra = trletters::rank(trletters::fold(decode(pa, ea)));
        const int rb = trletters::rank(trletters::fold(decode(pb, eb)));
        if (ra != rb)
            return ra < rb ? -1 : 1;
    }
    // All compared ranks equal: the text with letters left over is the greater.
    if (pa < ea) return 1;
    if (pb < eb) return -1;
    // equal letters: code points decide (upper case first), so the order is total
    pa = sa; pb = sb;
    while (pa < ea && pb < eb) {
        // "Ali" against "ali": the ranks agree, then 'A' (0x41) below 'a' (0x61) gives -1.
        const char32_t ca = decode(pa, ea), cb = decode(pb, eb);
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return 0;
}

bool registerTurkish(sqlite3 *handle)
{
    if (!handle)
        return false;
    int rc = sqlite3_create_collation(handle, "TURKISH", SQLITE_UTF8, nullptr, collate);
    if (rc != SQLITE_OK)
        return false;
    // SQLite allows only deterministic functions in indexes on expressions, which the name indexes
    // on TR_KEY need.
    rc = sqlite3_create_function(handle, "TR_KEY", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, trKey,
                                 nullptr, nullptr);
    if (rc != SQLITE_OK)
        return false;
    rc = sqlite3_create_function(handle, "TR_MATCH", 3, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                 trMatch, nullptr, nullptr);
    return rc == SQLITE_OK;
}

} // namespace db
