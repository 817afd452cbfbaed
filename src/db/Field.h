#pragma once

#include "Schema.h"

#include "core/Money.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace db {

// One field of a data set's current row, with the text conversions the
// windows use: money reads as its shortest decimal text ("12,5"), a date as
// "dd.MM.yyyy" (with the time when it has one), null as empty text or zero.
class Field
{
public:
    Field(const QString &name, ColumnType type, const QVariant &value)
        : m_name(name), m_type(type), m_value(value) {}

    const QString &name() const { return m_name; }
    ColumnType type() const { return m_type; }
    bool isNull() const { return !m_value.isValid() || m_value.isNull(); }
    const QVariant &value() const { return m_value; }

    QString toText() const;
    Money toMoney() const;
    int toInt() const;
    QDateTime toDateTime() const;
    QDate toDate() const;
    bool toBool() const;

private:
    QString m_name;
    ColumnType m_type;
    QVariant m_value;
};

// the text of a stored value of a column type (see Field)
QString valueToText(const QVariant &value, ColumnType type);

} // namespace db
