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

// The product groups every shop database starts with (the schema script's rows
// of `Kategoriler`); the program relies on them by number.
inline constexpr int kGenelGroup = 1;   // the default group, named kGenelGroupName
inline constexpr QLatin1StringView kGenelGroupName("GENEL");
inline constexpr int kWeighedGroup = 8; // "Terazili Ürün Grubu": weighed goods

} // namespace db
