#pragma once

#include "Expression.h"

#include <QList>
#include <QString>

namespace report {

// A report text: literal parts and [expressions], e.g. "Toplam : [SUM(<X."Tutar">)] TL".
class TextTemplate
{
public:
    // Throws Error for an unclosed bracket or an expression it cannot read.
    static TextTemplate parse(const QString &text);

    bool isConstant() const { return m_expressions.isEmpty(); }
    void resolve(SlotResolver &resolver);
    // Each expression's value formatted with format and blankWhenZero (see formatValue).
    QString render(const ValueScope &scope, const QString &format, bool blankWhenZero) const;
    QList<FieldRef> fields() const;

private:
    QStringList m_literals;          // one more than expressions: text before, between and after
    QList<Expression> m_expressions;
};

} // namespace report
