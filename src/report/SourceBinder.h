#pragma once

#include "Expression.h"

#include <QHash>
#include <QList>
#include <QVariant>

namespace report {

class DataSource;

// Gives each field a design refers to a slot, then fetches the values: the
// data band's source row by row (only the fields used), every other source
// once at its current row.
class SourceBinder : public SlotResolver
{
public:
    // sources: bound sources by lower-case name; master: the data band's
    // source name or empty. Throws Error when the master is not bound.
    SourceBinder(const QHash<QString, DataSource *> &sources, const QString &master);

    // Throws Error for a source or field that is not there.
    int slot(const FieldRef &ref) override;

    // Call once, after every expression was resolved.
    void load();

    int rowCount() const { return int(m_rows.size()); }
    // The slot's value at a data row (row is ignored for other sources;
    // -1 means no row).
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
    QList<QList<QVariant>> m_rows;
};

} // namespace report
