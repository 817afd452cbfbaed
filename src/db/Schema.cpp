/*
 * Finds a TableSchema's columns by name, ignoring case, or by the Counter type. The index forms
 * give -1 when nothing matches; the reference forms throw an Error naming the table.
 */
#include "Schema.h"

#include "core/Error.h"

namespace db {

int TableSchema::indexOf(const QString &column) const
{
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].name.compare(column, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

const Column &TableSchema::column(const QString &name) const
{
    const int i = indexOf(name);
    if (i < 0)
        throw Error(QStringLiteral("%1 tablosunda %2 alanı yok.").arg(this->name, name));
    return columns[i];
}

int TableSchema::keyIndex() const
{
    // The first Counter column found is the key; any later one is never returned.
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].type == ColumnType::Counter)
            return i;
    return -1;
}

const Column &TableSchema::key() const
{
    const int i = keyIndex();
    if (i < 0)
        throw Error(QStringLiteral("%1 tablosunun anahtar alanı yok.").arg(name));
    return columns[i];
}

bool isTextual(ColumnType type)
{
    return type == ColumnType::Text || type == ColumnType::Memo;
}

} // namespace db
