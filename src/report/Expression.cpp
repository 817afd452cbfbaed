/*
 * Parses report text expressions into a tree of Nodes and evaluates them as Money arithmetic.
 * parse() runs a recursive-descent Parser, from sum over product and unary down to primary, with a
 * bounded nesting depth. resolve() then walks the tree to give each field reference a slot, and
 * evaluate() reads fields and system values through a ValueScope. The tree is held by shared_ptr,
 * so copies of an Expression share its nodes and the slots that resolve sets.
 */
#include "Expression.h"

#include "core/Error.h"
#include "core/Kurus.h"
#include "core/TurkishText.h"

namespace report {

// Only the members the op uses matter: number for Number, ref and slot for Field, system for
// System. Negate, Sum and Round use a alone, and the binary ops use a and b; slot stays -1 until
// resolve.
struct Expression::Node {
    enum class Op { Number, Field, System, Negate, Add, Subtract, Multiply, Divide, Sum, Round };
    Op op = Op::Number;
    Money number;
    FieldRef ref;
    int slot = -1;
    SystemValue system = SystemValue::Date;
    std::unique_ptr<Node> a, b;

    QVariant evaluate(const ValueScope &scope) const;
    void resolve(SlotResolver &resolver);
    void collect(QList<FieldRef> &out) const;
};

// Bool and string values are not numbers here, though toMoney still converts them.
bool isNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return true;
    default:
        return value.metaType() == QMetaType::fromType<Money>();
    }
}

Money toMoney(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<Money>())
        return value.value<Money>();
    switch (value.typeId()) {
    case QMetaType::Bool:
        return Money::fromInt(value.toBool() ? 1 : 0);
    case QMetaType::Double:
        // A double goes through text with four decimals and a comma for the point, so 12.5 becomes
        // 12,5000 before parsing; text that does not parse counts as zero.
        return trtext::parseAmount(QString::number(value.toDouble(), 'f', 4).replace(u'.', u',')).value_or(Money());
    case QMetaType::QString:
        return trtext::parseAmount(value.toString()).value_or(Money());
    default:
        // Other integer types convert through toLongLong, and any other type, null included, is
        // zero.
        return isNumber(value) ? Money::fromInt(value.toLongLong()) : Money();
    }
}

QVariant Expression::Node::evaluate(const ValueScope &scope) const
{
    using enum Op;
    switch (op) {
    case Number:
        return QVariant::fromValue(number);
    case Field:
        return scope.field(slot);
    case System:
        return scope.system(system);
    case Negate:
        return QVariant::fromValue(-toMoney(a->evaluate(scope)));
    case Add:
        return QVariant::fromValue(toMoney(a->evaluate(scope)) + toMoney(b->evaluate(scope)));
    case Subtract:
        return QVariant::fromValue(toMoney(a->evaluate(scope)) - toMoney(b->evaluate(scope)));
    case Multiply:
        return QVariant::fromValue(toMoney(a->evaluate(scope)).times(toMoney(b->evaluate(scope))));
    // When dividedBy yields no value the result is a null QVariant, which an enclosing operator
    // reads as zero.
    case Divide: {
        const auto q = toMoney(a->evaluate(scope)).dividedBy(toMoney(b->evaluate(scope)));
        return q ? QVariant::fromValue(*q) : QVariant();
    }
    // The inner tree is evaluated once for each row the scope's sum covers, each time against that
    // row's scope.
    case Sum: {
        const Node *inner = a.get();
        return QVariant::fromValue(scope.sum([inner](const ValueScope &row) { return toMoney(inner->evaluate(row)); }));
    }
    case Round:
        return QVariant::fromValue(kurus::of(toMoney(a->evaluate(scope))));
    }
    return {};
}

// Must run before evaluate, because a Field node passes its slot, -1 until then, straight to the
// scope.
void Expression::Node::resolve(SlotResolver &resolver)
{
    if (op == Op::Field)
        slot = resolver.slot(ref);
    if (a)
        a->resolve(resolver);
    if (b)
        b->resolve(resolver);
}

// Depth-first with the left side first, and duplicates are kept, so A.x + A.x gives two entries.
void Expression::Node::collect(QList<FieldRef> &out) const
{
    if (op == Op::Field)
        out.append(ref);
    if (a)
        a->collect(out);
    if (b)
        b->collect(out);
}

namespace {

using Node = Expression::Node;
using NodePtr = std::unique_ptr<Node>;

class Parser
{
public:
    explicit Parser(QStringView text) : m_text(text) {}

    // Anything left after a full sum is an error, so 1 2 fails at the 2.
    NodePtr parseAll()
    {
        NodePtr node = sum();
        skipBlanks();
        if (m_pos < m_text.size())
            fail();
        return node;
    }

private:
    // how deep brackets and signs may nest: each level is a call while the
    // expression is read, worked out and let go
    static constexpr int MaxDepth = 50;

    QStringView m_text;
    qsizetype m_pos = 0;
    int m_depth = 0;

    [[noreturn]] void fail() const
    {
        throw Error(QStringLiteral("Rapor tasarımındaki ifade okunamadı: [%1]").arg(m_text.toString()));
    }

    // one level deeper for as long as it lives
    class Deeper
    {
    public:
        // The count rises on entry and falls in the destructor, also while an exception unwinds,
        // so only the current nesting counts; the 51st level throws.
        explicit Deeper(Parser &parser) : m_parser(parser)
        {
            if (++m_parser.m_depth > MaxDepth)
                throw Error(QStringLiteral("Rapor tasarımındaki ifade çok iç içe (en çok %1 düzey): [%2]")
                                .arg(MaxDepth)
                                .arg(m_parser.m_text.toString()));
        }
        ~Deeper() { --m_parser.m_depth; }

    private:
        Parser &m_parser;
    };

    void skipBlanks()
    {
        while (m_pos < m_text.size() && m_text[m_pos].isSpace())
            ++m_pos;
    }

    // Skips blanks first and consumes the character only on a match.
    bool take(QChar c)
    {
        skipBlanks();
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }

    void expect(QChar c)
    {
        if (!take(c))
            fail();
    }

    static NodePtr binary(Node::Op op, NodePtr a, NodePtr b)
    {
        auto node = std::make_unique<Node>();
        node->op = op;
        node->a = std::move(a);
        node->b = std::move(b);
        return node;
    }

    // Loops rather than recursing, so operators associate to the left: 10 - 3 - 2 is (10 - 3) - 2,
    // which is 5. product binds tighter, so 1 + 2 * 3 is 7.
    NodePtr sum()
    {
        NodePtr node = product();
        for (;;) {
            if (take(u'+'))
                node = binary(Node::Op::Add, std::move(node), product());
            else if (take(u'-'))
                node = binary(Node::Op::Subtract, std::move(node), product());
            else
                return node;
        }
    }

    NodePtr product()
    {
        NodePtr node = unary();
        for (;;) {
            if (take(u'*'))
                node = binary(Node::Op::Multiply, std::move(node), unary());
            else if (take(u'/'))
                node = binary(Node::Op::Divide, std::move(node), unary());
            else
                return node;
        }
    }

    // A leading minus nests once per sign, so --5 uses two depth levels and evaluates to 5.
    NodePtr unary()
    {
        if (take(u'-')) {
            const Deeper deeper(*this);
            return binary(Node::Op::Negate, unary(), nullptr);
        }
        return primary();
    }

    // The first character chooses the form: a bracket, an angled reference or a digit. Otherwise
    // an identifier is read, and it becomes a function when followed by an opening bracket, a
    // field when followed by a point, and a system value when it stands alone.
    NodePtr primary()
    {
        skipBlanks();
        if (m_pos >= m_text.size())
            fail();
        const QChar c = m_text[m_pos];
        if (take(u'(')) {
            const Deeper deeper(*this);
            NodePtr node = sum();
            expect(u')');
            return node;
        }
        if (take(u'<')) {
            NodePtr node = reference(identifier());
            expect(u'>');
            return node;
        }
        if (c.isDigit())
            return number();
        const QString name = identifier();
        skipBlanks();
        if (m_pos < m_text.size() && m_text[m_pos] == u'(')
            return function(name);
        if (m_pos < m_text.size() && m_text[m_pos] == u'.')
            return reference(name);
        return systemValue(name);
    }

    // Reads digits and points and turns the points into commas for parseAmount, so 12.5 is read as
    // 12,5 while 1.2.3 fails.
    NodePtr number()
    {
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && (m_text[m_pos].isDigit() || m_text[m_pos] == u'.'))
            ++m_pos;
        const QString digits = m_text.mid(start, m_pos - start).toString().replace(u'.', u',');
        const auto value = trtext::parseAmount(digits);
        if (!value || digits.count(u',') > 1)
            fail();
        auto node = std::make_unique<Node>();
        node->number = *value;
        return node;
    }

    // # may appear after the first character, so Page# and Line# are read as single names; an
    // empty name or one starting with a digit fails.
    QString identifier()
    {
        skipBlanks();
        const qsizetype start = m_pos;
        while (m_pos < m_text.size()) {
            const QChar c = m_text[m_pos];
            if (!(c.isLetterOrNumber() || c == u'_' || (c == u'#' && m_pos > start)))
                break;
            ++m_pos;
        }
        if (m_pos == start || m_text[start].isDigit())
            fail();
        return m_text.mid(start, m_pos - start).toString();
    }

    NodePtr reference(const QString &source)
    {
        expect(u'.');
        QString field;
        // A quoted field runs to the next quote and may hold spaces or points; an empty quoted
        // name fails like a missing one.
        if (take(u'"')) {
            const qsizetype end = m_text.indexOf(u'"', m_pos);
            if (end < 0)
                fail();
            field = m_text.mid(m_pos, end - m_pos).toString();
            m_pos = end + 1;
        } else {
            field = identifier();
        }
        if (field.isEmpty())
            fail();
        auto node = std::make_unique<Node>();
        node->op = Node::Op::Field;
        node->ref = {source, field};
        return node;
    }

    // Only SUM and ROUND are known, in any case; the argument is a full sum inside its own depth
    // level.
    NodePtr function(const QString &name)
    {
        Node::Op op;
        if (name.compare(QLatin1String("SUM"), Qt::CaseInsensitive) == 0)
            op = Node::Op::Sum;
        else if (name.compare(QLatin1String("ROUND"), Qt::CaseInsensitive) == 0)
            op = Node::Op::Round;
        else
            fail();
        expect(u'(');
        const Deeper deeper(*this);
        NodePtr node = binary(op, sum(), nullptr);
        expect(u')');
        return node;
    }

    // Page and Page# give the same value, while Line# differs from Line; any other name fails.
    NodePtr systemValue(const QString &name)
    {
        static const QList<std::pair<QLatin1String, SystemValue>> names = {
            {QLatin1String("Date"), SystemValue::Date},   {QLatin1String("Time"), SystemValue::Time},
            {QLatin1String("Page"), SystemValue::Page},   {QLatin1String("Page#"), SystemValue::Page},
            {QLatin1String("Line"), SystemValue::Line},   {QLatin1String("Line#"), SystemValue::LineInReport},
        };
        for (const auto &[text, which] : names) {
            if (name.compare(text, Qt::CaseInsensitive) == 0) {
                auto node = std::make_unique<Node>();
                node->op = Node::Op::System;
                node->system = which;
                return node;
            }
        }
        fail();
    }
};

} // namespace

Expression Expression::parse(QStringView text)
{
    Expression e;
    e.m_root = std::shared_ptr<Node>(Parser(text).parseAll().release());
    return e;
}

void Expression::resolve(SlotResolver &resolver) { m_root->resolve(resolver); }

QVariant Expression::evaluate(const ValueScope &scope) const { return m_root->evaluate(scope); }

QList<FieldRef> Expression::fields() const
{
    QList<FieldRef> out;
    m_root->collect(out);
    return out;
}

} // namespace report
