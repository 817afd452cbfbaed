#pragma once

struct sqlite3;

namespace db {

// Registers on a SQLite connection:
//  - collation TURKISH: Turkish alphabetical order, case-insensitive first;
//  - TR_KEY(value): a sort key whose byte order is the collation's order; the
//    shop's name indexes are on it, so that plain SQLite tools read the file;
//  - TR_MATCH(value, text, mode): 1 when value contains (mode 0), starts with
//    (1) or equals (2) text under Turkish case rules. No wildcards: "%" and "_"
//    in the text are plain characters. A NULL value never matches.
// Returns false when SQLite refused.
bool registerTurkish(sqlite3 *handle);

// the same comparison the collation uses, on UTF-8 texts
int turkishCompareUtf8(const char *a, int lengthA, const char *b, int lengthB);

} // namespace db
