#pragma once

#include <QList>
#include <QString>

namespace db {

class Connection;

// The shop database's layout in numbered steps, one list for both engines.
// The step a database has reached is kept in it, in the one row of
// `SemaSurumu` (a table, not SQLite's user_version: a dump made by standard
// tools and the server keep it alike). The schema scripts make a new database
// at the latest step. A database from before the steps were counted has no
// row; it goes through every step, each of which looks at what the database
// has and changes only what it lacks, and from then on the kept step decides.
//
// Each step runs in its own transaction with the new step number written in
// it, so a step that fails leaves the database at the step before it (and says
// which one); the next opening tries it again.
class SchemaUpgrade
{
public:
    struct Step {
        int number;
        const char *what; // in Turkish, for the report of a failed step
        void (*run)(Connection &conn);
    };

    static const QList<Step> &steps();
    static int latest();

    // The step the database has reached; 0 when it has none kept. Throws
    // Error, in Turkish, when the kept step is above latest() (a newer
    // program's database) or no number: such a database is not to be written.
    static int reached(Connection &conn);

    // Runs the steps after the one reached, in order; returns the numbers
    // run. Nothing on a server database whose tables are not made yet.
    // Throws Error naming the step that failed, or as reached() does before
    // anything is written.
    static QList<int> bringUpToDate(Connection &conn);

    // whether a step makes this table in a database made before it (the file's
    // opening does not miss it)
    static bool addsTable(const QString &table);
};

} // namespace db
