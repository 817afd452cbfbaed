/*
 * Checks docs/windows.md against the windows the program really opens. readTable turns the
 * markdown table into a map from class name to the titles and files its row lists. A WindowTour
 * records each title shown by every namespaced window class it meets. The two must match both
 * ways: each seen class has a row with exactly its titles, each row's class was seen, and each row
 * names files that exist, the first declaring the class. Faults are gathered and reported
 * together.
 */
#include "ShopFixture.h"
#include "TestRegistry.h"

#include "WindowTour.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QWidget>

namespace {

// Stands for an empty title on both sides: the table writes it as an em dash and the tour maps an
// empty windowTitle to it, so the two sets compare equal.
const QString kNoTitle = QStringLiteral("—");

struct Row {
    QSet<QString> titles;
    QStringList files;
};

// The table of docs/windows.md: | "title", "title" | `class` | `file`, `file` |
QMap<QString, Row> readTable(const QString &path, QStringList &faults)
{
    QMap<QString, Row> rows;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        faults << path + QStringLiteral(": cannot be read");
        return rows;
    }
    // A match is a quoted title in capture 1, possibly empty, or a bare em dash in capture 2,
    // which becomes kNoTitle; so a title cell reading "Kasa", — gives the set {Kasa, —}.
    static const QRegularExpression quoted(QStringLiteral("\"([^\"]*)\"|(—)"));
    static const QRegularExpression ticked(QStringLiteral("`([^`]+)`"));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        // Splitting a row on the bar gives five cells, the outer two empty; the header and its
        // dashed line also give five but have no backtick in the class cell, so they are skipped.
        const QStringList cells = line.split(QLatin1Char('|'));
        // a row: "", title, class, files, ""
        if (cells.size() != 5 || !cells.at(2).contains(QLatin1Char('`')))
            continue;
        Row row;
        for (auto m = quoted.globalMatch(cells.at(1)); m.hasNext();) {
            const auto match = m.next();
            row.titles.insert(match.captured(2).isEmpty() ? match.captured(1) : kNoTitle);
        }
        for (auto m = ticked.globalMatch(cells.at(3)); m.hasNext();)
            row.files << m.next().captured(1);
        // The class is the first backticked name in its cell; a second row for the same class is a
        // fault and replaces the first in the map.
        const QString cls = ticked.match(cells.at(2)).captured(1);
        if (rows.contains(cls))
            faults << cls + QStringLiteral(": two rows");
        rows.insert(cls, row);
    }
    return rows;
}

} // namespace

// docs/windows.md leads from what a window shows in its title to its class
// and files; the table holds every window the program opens, and only those.
class TestWindowTitles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tableMatchesTheWindows()
    {
        const QString root = QStringLiteral(DORNIKA_SOURCE_ROOT);
        QStringList faults;
        const QMap<QString, Row> table = readTable(root + QStringLiteral("/docs/windows.md"), faults);

        ShopFixture f;
        QMap<QString, QSet<QString>> seen; // class -> titles
        WindowTour tour([&seen](const WindowTour::Visit &v) {
            QWidget *window = v.window;
            const QString cls = QString::fromLatin1(window->metaObject()->className());
            if (!cls.contains(QLatin1String("::"))) // Qt's own popups and dialogs
                return;
            seen[cls].insert(window->windowTitle().isEmpty() ? kNoTitle : window->windowTitle());
        });
        QString failure;
        QVERIFY2(tour.run(f, &failure), qPrintable(failure));

        for (auto it = seen.cbegin(); it != seen.cend(); ++it) {
            const QStringList titles(it.value().cbegin(), it.value().cend());
            if (!table.contains(it.key()))
                faults << QStringLiteral("no row for `%1` (\"%2\")").arg(it.key(), titles.join(QStringLiteral("\", \"")));
            else if (table.value(it.key()).titles != it.value())
                faults << QStringLiteral("`%1` shows \"%2\"").arg(it.key(), titles.join(QStringLiteral("\", \"")));
        }
        for (auto it = table.cbegin(); it != table.cend(); ++it) {
            if (!seen.contains(it.key()))
                faults << QStringLiteral("`%1`: no such window opened").arg(it.key());
            // Drops the namespace, so shell::TMdiForm gives TMdiForm, which the first listed file
            // must contain after "class ".
            const QString shortName = it.key().section(QStringLiteral("::"), -1);
            if (it.value().files.isEmpty())
                faults << QStringLiteral("`%1`: no files").arg(it.key());
            for (const QString &name : it.value().files) {
                QFile file(root + QLatin1Char('/') + name);
                if (!file.open(QIODevice::ReadOnly))
                    faults << QStringLiteral("`%1`: no file %2").arg(it.key(), name);
                else if (name == it.value().files.first()
                         && !QString::fromUtf8(file.readAll()).contains(QStringLiteral("class ") + shortName))
                    faults << QStringLiteral("`%1`: not declared in %2").arg(it.key(), name);
            }
        }
        // one line each: a long message would be cut
        for (const QString &fault : faults)
            qWarning("%s", qUtf8Printable(fault));
        QVERIFY2(faults.isEmpty(), "docs/windows.md differs from the windows the program opens (see above)");
    }
};

DORNIKA_TEST(TestWindowTitles)
#include "TestWindowTitles.moc"
