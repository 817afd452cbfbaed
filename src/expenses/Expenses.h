#pragma once

#include "core/Money.h"
#include "core/RecordStamp.h"
#include "db/Filter.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace core {
class Clock;
}
namespace db {
class Connection;
}

namespace expenses {

// What the add box of "Masraflar & Giderler" holds.
struct NewExpense {
    QString amount; // "Tutar*": an amount with a decimal comma, at most two decimals
    QString name;   // "Gider Adı Ne Olduğu *"
    QString note;   // "NOT*"
    QString group;  // "Grup*": a group's name or free text
};

// The shop's expenses (`MasrafGiderler`) under their groups (`MasrafGruplari`):
// saving one, the totals and filters the expense window shows, the group
// look-ups. Group names are not unique; a name stands for the first group
// that has it (Turkish case rules, the whole name).
class Expenses
{
public:
    Expenses(db::Connection &connection, const core::Clock &clock);

    enum class Refusal { None, NoAmount, BadAmount, NoName };
    static QString message(Refusal refusal);
    struct Saved {
        Refusal refusal = Refusal::None;
        int kimlik = 0;
    };
    // writes one row dated now (`Tarih` the day, `DetayliTarih` the time of
    // day), open-day flag 1, stamped when someone is logged in
    Saved add(const NewExpense &expense, const core::RecordStamp &stamp);
    // the typed amount: digits, one decimal comma with up to two decimals,
    // thousands points only between groups of three; nullopt otherwise
    static std::optional<Money> parseAmount(const QString &text);

    // -- the list's filters ("Tarih" holds the day of the save) ------------
    db::Filter today() const;               // "Günlük Gider"
    db::Filter lastThirtyDays() const;      // "Aylık Gider": today − 30 through today, 31 days
    static db::Filter range(const QDate &from, const QDate &to);
    // the expenses of the group of that name, all dates; none when no group has it
    db::Filter group(const QString &name);

    Money total(const db::Filter &filter);

    // -- groups ---------------------------------------------------------------
    // `no` of the first group of that name; 0 when none
    int groupNo(const QString &name);
    bool groupExists(const QString &name) { return groupNo(name) != 0; }
    // every group's name, in table order
    QStringList groupNames();
    int addGroup(const QString &name);
    // the expenses filed under the group
    int expensesIn(int no);
    // deletes the group unless an expense is filed under it, tested in the
    // same statement; false when it is in use (nothing deleted)
    bool removeGroup(int no);

private:
    QDate day() const;
    db::Connection &m_connection;
    const core::Clock &m_clock;
};

} // namespace expenses
