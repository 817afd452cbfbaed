#pragma once

#include "Expression.h"

#include <QHash>
#include <QList>
#include <QVariant>

namespace report {

class DataSource;

// Gives each field a design refers to a slot, then fetches the values: the
// data band's source row by row (only the fields used) as the layout comes to
// the rows, every other source once at its current row. The data band's
// source is walked once, forward, so a long report's first page needs only
// its own rows; the source must stay as it is until the walk ends.
class SourceBinder : public SlotResolver
{
public:
    // sources: bound sources by lower-case name; master: the data band's
    // source name or empty. Throws Error when the master is not bound.
    SourceBinder(const QHash<QString, DataSource *> &sources, const QString &master);

    // Throws Error for a source or field that is not there.
    int slot(const FieldRef &ref) override;

    // Call once, after every expression was resolved: reads the other
    // sources and starts the walk of the data band's source.
    void load();

    // Whether the data row is there, reading the source up to it. Reading
    // rows is no change to what the binder holds, so a const one does it.
    bool hasRow(int row) const;
    // Every data row, reading the rest of the source.
    int rowCount() const;
    // The slot's value at a data row (row is ignored for other sources;
    // -1 or past the last row means no row).
    QVariant value(int slot, int row) const;

private:
    struct Slot {
        DataSource *source = nullptr;
        QString field;
        int column = -1;   // >= 0: a column of the data rows
    };

    const QHash<QString, DataSource *> &m_sources;
    DataSource *m_master = nullptr;
    QHash<QString, int> m_slotByName;
    QList<Slot> m_slots;
    QList<QVariant> m_fixed;
    QStringList m_masterFields;
    mutable QList<QList<QVariant>> m_rows;
    mutable bool m_walked = true;   // the data band's source has no rows left to read

    bool readRow() const;
};

} // namespace report
