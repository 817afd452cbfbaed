/*
 * Maps quick-sale button names to their codes and pages, and reads and writes the twelve page
 * names in hizlisatisGruplar. buttonNames and codeOf agree: page 1 of panel 0 gives
 * hizli41..hizli72, codes 141..172. pageCaptions creates the second panel's rows before reading,
 * and savePageNames renames only rows that exist, in one transaction.
 */
#include "QuickButtons.h"

#include "db/Connection.h"
#include "db/Transaction.h"

namespace sales::quick {

QStringList buttonNames(int panel, int page)
{
    QStringList names;
    // the first panel's numbers leave gaps of eight between pages (1..32, 41..72, ...)
    const int first = panel == 0 ? page * 40 + 1 : page * ButtonsPerPage + 1;
    const QString prefix = panel == 0 ? QStringLiteral("hizli") : QStringLiteral("Button");
    for (int i = 0; i < ButtonsPerPage; ++i)
        names << prefix + QString::number(first + i);
    return names;
}

int codeOf(const QString &buttonName)
{
    QString rest = buttonName;
    int base = 0;
    // The prefix check ignores case, so "HIZLI5" gives 105; the prefix is removed the same way.
    if (rest.startsWith(QStringLiteral("hizli"), Qt::CaseInsensitive))
        base = 100;
    else if (rest.startsWith(QStringLiteral("Button"), Qt::CaseInsensitive))
        base = 500;
    else
        return 0;
    rest.remove(base == 100 ? QStringLiteral("hizli") : QStringLiteral("Button"), Qt::CaseInsensitive);
    bool ok = false;
    const int n = rest.toInt(&ok);
    // A name with nothing numeric after the prefix, or a number of zero or below, gives 0, as a
    // name of no quick button does.
    return ok && n > 0 ? base + n : 0;
}

QString pageName(int panel, int page)
{
    return (panel == 0 ? QStringLiteral("hizlisatis%1") : QStringLiteral("TabSheet%1")).arg(page + 1);
}

void createSecondPanelRows(db::Connection &connection)
{
    const auto exists = [&](int row) {
        return connection.scalar(QStringLiteral("SELECT COUNT(*) FROM [hizlisatisGruplar] WHERE [hizlisatisGrupNo] = ?"),
                                 {row}).toInt() > 0;
    };
    db::Transaction tx(connection);
    // each row under its own number: a counter elsewhere than 8 must not
    // misnumber them (and add six more at every start)
    for (int row = 8; row <= 13; ++row) {
        // Only a missing row is inserted, under its own number, so a repeated call adds nothing;
        // the name comes from row - 7: row 8 gets "GRUP-1", row 13 "GRUP-6".
        if (!exists(row))
            connection.insert(QStringLiteral("hizlisatisGruplar"),
                              {{QStringLiteral("hizlisatisGrupNo"), row},
                               {QStringLiteral("hizlisatisGrupAdi"), QStringLiteral("GRUP-%1").arg(row - 7)}},
                              db::Connection::KeepKey{});
    }
    tx.commit();
}

QList<std::optional<QString>> pageNames(db::Connection &connection)
{
    QList<std::optional<QString>> result;
    // Rows 2..13 are read one by one, so the result always has twelve entries in page order, with
    // a gap as nullopt rather than a shift.
    for (int row = FirstPageRow; row < FirstPageRow + 2 * PagesPerPanel; ++row) {
        db::Query q = connection.query(
            QStringLiteral("SELECT [hizlisatisGrupAdi] FROM [hizlisatisGruplar] WHERE [hizlisatisGrupNo] = ?"), {row});
        if (q.next())
            result << q.text(0);
        else
            result << std::nullopt;
    }
    return result;
}

QString pageCaption(int index, const QString &name)
{
    static const QStringList suffixes = {QStringLiteral(" (F8) "), QStringLiteral(" (F9) "), QStringLiteral(" (F11) "),
                                         QStringLiteral(" (F12) ")};
    // value() gives an empty string past index 3, so pages 4 onward show the name alone; index 0
    // gets " (F8) ".
    return name + suffixes.value(index);
}

QStringList pageCaptions(db::Connection &connection)
{
    createSecondPanelRows(connection);
    QStringList result;
    const QList<std::optional<QString>> names = pageNames(connection);
    for (int i = 0; i < names.size(); ++i)
        result << (names[i] ? pageCaption(i, *names[i]) : QString());
    return result;
}

QList<int> savePageNames(db::Connection &connection, const QStringList &names)
{
    QList<int> saved;
    db::Transaction tx(connection);
    // Names beyond twelve are ignored; index i goes to row 2 + i, so index 6, the second panel's
    // first page, goes to row 8.
    for (int i = 0; i < names.size() && i < 2 * PagesPerPanel; ++i) {
        // a missing row stays missing: only the delivered rows are renamed
        if (connection.updateByKey(QStringLiteral("hizlisatisGruplar"), FirstPageRow + i,
                                   {{QStringLiteral("hizlisatisGrupAdi"), names[i]}}) > 0)
            saved << i;
    }
    tx.commit();
    return saved;
}

} // namespace sales::quick
