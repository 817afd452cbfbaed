/*
 * Splits a report text into literal runs and bracketed expressions when parsed. It then resolves
 * the expressions' field slots and renders by putting each literal and formatted value in turn.
 */
#include "TextTemplate.h"

#include "ValueFormat.h"
#include "core/Error.h"

namespace report {

TextTemplate TextTemplate::parse(const QString &text)
{
    TextTemplate t;
    QString literal;
    qsizetype i = 0;
    while (i < text.size()) {
        if (text.at(i) != u'[') {
            literal += text.at(i++);
            continue;
        }
        // The closing bracket is the first one outside a quoted field name.
        qsizetype end = i + 1;
        bool quoted = false;
        // A ] inside double quotes does not close the bracket, so in [<X."a]b">] the first ] is
        // skipped.
        while (end < text.size() && (quoted || text.at(end) != u']')) {
            if (text.at(end) == u'"')
                quoted = !quoted;
            ++end;
        }
        if (end >= text.size())
            throw Error(QStringLiteral("Rapor tasarımındaki metinde \"]\" eksik: %1").arg(text));
        // The text before each bracket becomes a literal of its own, even when empty, so there is
        // always one more literal than expressions.
        t.m_literals.append(literal);
        literal.clear();
        t.m_expressions.append(Expression::parse(QStringView(text).mid(i + 1, end - i - 1)));
        i = end + 1;
    }
    t.m_literals.append(literal);
    return t;
}

void TextTemplate::resolve(SlotResolver &resolver)
{
    for (Expression &e : m_expressions)
        e.resolve(resolver);
}

QString TextTemplate::render(const ValueScope &scope, const QString &format, bool blankWhenZero) const
{
    // Starts from the leading literal: "a[x]b" renders as "a", then x's text, then "b".
    QString out = m_literals.first();
    for (qsizetype i = 0; i < m_expressions.size(); ++i) {
        out += formatValue(m_expressions.at(i).evaluate(scope), format, blankWhenZero);
        out += m_literals.at(i + 1);
    }
    return out;
}

QList<FieldRef> TextTemplate::fields() const
{
    QList<FieldRef> out;
    for (const Expression &e : m_expressions)
        out += e.fields();
    return out;
}

} // namespace report
