/*
 * Holds the expense rules over the `MasrafGiderler` and `MasrafGruplari` tables: checking and
 * inserting an expense, building the date and group filters the window lists by, summing `Miktar`
 * under a filter, and the group look-ups. Group names turn into numbers through groupNo, which
 * both add and group use, so an expense's `GrupNo` and a group filter agree on the first group of
 * a name. The clock gives both the saved date and the day the filters count from.
 */
#include "Expenses.h"

#include "core/Clock.h"
#include "core/TurkishText.h"
#include "db/Connection.h"
#include "db/GroupUse.h"
#include "db/Query.h"
#include "db/ScopeSums.h"

#include <QRegularExpression>

namespace expenses {

namespace {
const QString kTable = QStringLiteral("MasrafGiderler");
const QString kGroups = QStringLiteral("MasrafGruplari");
// Ties a group's `no` to the expenses' `GrupNo` for the member count and the guarded delete.
const db::GroupUse kGroupUse{kGroups, QStringLiteral("no"), kTable, QStringLiteral("GrupNo")};
// a group number no group has: counters start at 1
constexpr int kNoGroup = -1;

// Empty optional texts are stored as NULL rather than as empty strings.
QVariant textOrNull(const QString &text) { return text.isEmpty() ? QVariant() : QVariant(text); }
} // namespace

Expenses::Expenses(db::Connection &connection, const core::Clock &clock) : m_connection(connection), m_clock(clock) {}

QDate Expenses::day() const { return m_clock.now().date(); }

QString Expenses::message(Refusal refusal)
{
    switch (refusal) {
    case Refusal::NoAmount: return QStringLiteral("LÜTFEN TUTARI BOŞ BIRAKMAYINIZ.");
    case Refusal::BadAmount: return QStringLiteral("LÜTFEN GEÇERLİ BİR TUTAR GİRİNİZ. ÖRNEĞİN : 150,75");
    case Refusal::NoName: return QStringLiteral("LÜTFEN GİDERİN NE OLDUĞUNU BOŞ BIRAKMAYINIZ.");
    case Refusal::None: break;
    }
    return {};
}

std::optional<Money> Expenses::parseAmount(const QString &text)
{
    // twelve whole digits stay far inside what an amount can hold
    static const QRegularExpression shape(QStringLiteral("^[0-9.]{1,16}(,[0-9]{0,2})?$"));
    // The shape is checked on the trimmed text: "1.250,75" passes, while "150,755" and "12a" fail.
    // Text that passes still goes to parseTypedQuantity, and a nullopt from it is passed on.
    if (!shape.match(text.trimmed()).hasMatch())
        return std::nullopt;
    return trtext::parseTypedQuantity(text);
}

Expenses::Saved Expenses::add(const NewExpense &expense, const core::RecordStamp &stamp)
{
    // The checks run in this order, so a form with neither amount nor name reports the missing
    // amount first.
    if (expense.amount.isEmpty())
        return {Refusal::NoAmount, 0};
    const std::optional<Money> amount = parseAmount(expense.amount);
    if (!amount)
        return {Refusal::BadAmount, 0};
    if (expense.name.isEmpty())
        return {Refusal::NoName, 0};
    const QDateTime now = m_clock.now();
    // A typed group that no group has keeps its text in `GrupAdi` but gets a NULL `GrupNo`.
    const int group = groupNo(expense.group);
    QVariantMap row{{QStringLiteral("Tarih"), now.date()},
                    {QStringLiteral("Miktar"), QVariant::fromValue(*amount)},
                    {QStringLiteral("GiderAdi"), expense.name},
                    {QStringLiteral("GiderAciklamasi"), textOrNull(expense.note)},
                    {QStringLiteral("GrupAdi"), textOrNull(expense.group)},
                    {QStringLiteral("GrupNo"), group != 0 ? QVariant(group) : QVariant()},
                    {QStringLiteral("deger"), 1},
                    {QStringLiteral("DetayliTarih"), now.time()}};
    stamp.putOn(row);
    // The result carries the new row's key as returned by insert.
    return {Refusal::None, m_connection.insert(kTable, row)};
}

db::Filter Expenses::today() const { return db::onDay(QStringLiteral("Tarih"), day()); }

// Counts from day − 30 onward with no upper bound, so today is included.
db::Filter Expenses::lastThirtyDays() const { return db::ge(QStringLiteral("Tarih"), day().addDays(-30)); }

db::Filter Expenses::range(const QDate &from, const QDate &to) { return db::daysBetween(QStringLiteral("Tarih"), from, to); }

db::Filter Expenses::group(const QString &name)
{
    const int no = groupNo(name);
    // An empty or unknown name gives 0 here, and so a filter that matches no row rather than an
    // unfiltered list.
    return db::eq(QStringLiteral("GrupNo"), no != 0 ? no : kNoGroup);
}

Money Expenses::total(const db::Filter &filter)
{
    return db::sumOver(m_connection, kTable, filter, QStringLiteral("Miktar"));
}

int Expenses::groupNo(const QString &name)
{
    if (name.isEmpty())
        return 0;
    QVariantList params;
    const db::Search byName{QStringLiteral("GrupAdi"), db::Match::Whole, name};
    const QString where = byName.toSql(m_connection, m_connection.table(kGroups), params);
    db::Query q = m_connection.query(
        QStringLiteral("SELECT [no] FROM [MasrafGruplari] WHERE %1 ORDER BY [no]").arg(where), params);
    // The lowest `no` among whole-name matches wins; no match gives 0.
    return q.next() ? q.integer(0) : 0;
}

QStringList Expenses::groupNames()
{
    db::Query q = m_connection.query(QStringLiteral("SELECT [GrupAdi] FROM [MasrafGruplari] ORDER BY [no]"));
    QStringList names;
    while (q.next())
        names << q.text(0);
    return names;
}

int Expenses::addGroup(const QString &name) { return m_connection.insert(kGroups, {{QStringLiteral("GrupAdi"), name}}); }

int Expenses::expensesIn(int no) { return db::membersOf(m_connection, kGroupUse, no); }

bool Expenses::removeGroup(int no) { return db::removeUnusedGroup(m_connection, kGroupUse, no); }

} // namespace expenses
