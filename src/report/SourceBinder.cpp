/*
 * Gives field references numbered slots, then serves their values. Fields of the master source
 * become columns of cached rows, which are read forward in one pass and only as far as a caller
 * asks. Fields of other sources are read once, in load(). Every slot() call must come before
 * load(), and hasRow(), rowCount() and value() come after it.
 */
#include "SourceBinder.h"

#include "DataSource.h"
#include "core/Error.h"

namespace report {

SourceBinder::SourceBinder(const QHash<QString, DataSource *> &sources, const QString &master)
    : m_sources(sources)
{
    if (!master.isEmpty()) {
        m_master = sources.value(master.toLower());
        if (!m_master)
            throw Error(QStringLiteral("Rapor veri kaynağı bulunamadı: %1").arg(master));
    }
}

int SourceBinder::slot(const FieldRef &ref)
{
    // The unit separator keeps the source and field names from running together; because both are
    // lower-cased, a repeated reference in any letter case gets its earlier slot back.
    const QString key = ref.source.toLower() + QChar(0x1f) + ref.field.toLower();
    if (const auto it = m_slotByName.constFind(key); it != m_slotByName.cend())
        return *it;
    DataSource *source = m_sources.value(ref.source.toLower());
    if (!source)
        throw Error(QStringLiteral("Rapor veri kaynağı bulunamadı: %1").arg(ref.source));
    QString field;
    for (const QString &name : source->fieldNames()) {
        if (name.compare(ref.field, Qt::CaseInsensitive) == 0) {
            // The name is kept as the source spells it, because that is the name later value()
            // calls pass.
            field = name;
            break;
        }
    }
    if (field.isEmpty())
        throw Error(QStringLiteral("Rapor alanı bulunamadı: %1.\"%2\"").arg(ref.source, ref.field));
    Slot s{source, field, -1};
    // Master fields take the next free column; the second distinct master field is column 1 of
    // every cached row.
    if (source == m_master) {
        s.column = int(m_masterFields.size());
        m_masterFields.append(field);
    }
    m_slots.append(s);
    m_slotByName.insert(key, int(m_slots.size()) - 1);
    return int(m_slots.size()) - 1;
}

void SourceBinder::load()
{
    m_fixed.clear();
    for (const Slot &s : std::as_const(m_slots))
        m_fixed.append(s.column < 0 ? s.source->value(s.field) : QVariant());
    m_rows.clear();
    m_walked = !m_master;
    if (m_master)
        m_master->first();
}

bool SourceBinder::readRow() const
{
    if (m_walked)
        return false;
    if (m_master->eof()) {
        m_walked = true;
        return false;
    }
    QList<QVariant> row;
    row.reserve(m_masterFields.size());
    for (const QString &field : std::as_const(m_masterFields))
        row.append(m_master->value(field));
    m_rows.append(std::move(row));
    m_master->next();
    return true;
}

bool SourceBinder::hasRow(int row) const
{
    if (row < 0)
        return false;
    // Reads forward until row is cached. Asking for row 5 with 3 rows cached reads rows 3, 4 and
    // 5, and stops early with false at the end of the source.
    while (row >= m_rows.size()) {
        if (!readRow())
            return false;
    }
    return true;
}

int SourceBinder::rowCount() const
{
    while (readRow()) {
    }
    return int(m_rows.size());
}

QVariant SourceBinder::value(int slot, int row) const
{
    const Slot &s = m_slots.at(slot);
    if (s.column < 0)
        return m_fixed.at(slot);
    if (!hasRow(row))
        return {};
    return m_rows.at(row).at(s.column);
}

} // namespace report
