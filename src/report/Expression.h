#pragma once

#include "core/Money.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

namespace report {

enum class SystemValue {
    Date,        // [Date]   the date the report was prepared
    Time,        // [Time]   its time
    Page,        // [Page], [Page#]  the number of the page being filled, from 1
    Line,        // [Line]   the data row's number within its innermost group
    LineInReport // [Line#]  the data row's number within the report
};

struct FieldRef {
    QString source;
    QString field;
};

// What an expression reads while the report is laid out.
class ValueScope
{
public:
    virtual ~ValueScope() = default;
    virtual QVariant field(int slot) const = 0;
    virtual QVariant system(SystemValue which) const = 0;
    // The sum of perRow over the rows the band being placed covers.
    virtual Money sum(const std::function<Money(const ValueScope &)> &perRow) const = 0;
};

// Turns the field references of an expression into slots of a ValueScope;
// throws Error for a source or field it does not know.
class SlotResolver
{
public:
    virtual ~SlotResolver() = default;
    virtual int slot(const FieldRef &ref) = 0;
};

// The text between brackets in a report text:
//   Source."Field"  Source.Field  <Source."Field">   a field of a bound source
//   Date Time Page Page# Line Line#                  system values
//   SUM(expression)                                  over the band's rows
//   ROUND(expression)                                to the kuruş, half away from zero,
//                                                    as an amount prints ("%2.2n")
//   numbers (12.5), + - * / and parentheses          on amounts
// Names are matched without regard to case.
class Expression
{
public:
    // Throws Error when the text is not an expression.
    static Expression parse(QStringView text);

    void resolve(SlotResolver &resolver);
    QVariant evaluate(const ValueScope &scope) const;
    QList<FieldRef> fields() const;

    struct Node;

private:
    std::shared_ptr<Node> m_root;
};

// Arithmetic view of a value: integers, amounts and amount texts as Money,
// null and anything else as zero.
Money toMoney(const QVariant &value);
// Money, an integer or a floating number.
bool isNumber(const QVariant &value);

} // namespace report
