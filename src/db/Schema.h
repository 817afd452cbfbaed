#pragma once

#include <QList>
#include <QString>

namespace db {

// The column types of the shop database, whatever engine stores them.
enum class ColumnType { Counter, Integer, Text, Money, DateTime, YesNo, Memo };

struct Column {
    QString name;
    ColumnType type = ColumnType::Text;
    int width = 0; // characters, for Text
};

struct TableSchema {
    QString name;
    QList<Column> columns;

    // index of a column by name, without regard to case; -1 when missing
    int indexOf(const QString &column) const;
    const Column &column(const QString &name) const; // throws when missing
    // the counter key column
    const Column &key() const;
    int keyIndex() const;
};

bool isTextual(ColumnType type);

} // namespace db
