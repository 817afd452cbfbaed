#include "ShopFixture.h"
#include "TestRegistry.h"

#include "LongLists.h"
#include "WindowTour.h"

#include <QTest>

// Every window of the program, opened as the user opens it over lists longer
// than a block and closed again: while it is open and after it closes the
// program's connection is inside no read, so another till's commit is
// checkpointed at once and nothing goes stale.
class TestNoReadLeftOpen : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyWindowLeavesNoReadOpen()
    {
        ShopFixture f;
        longlists::fill(*f.connection);
        longlists::OtherProgram other(f.env.path(QStringLiteral("veritabani.db")));
        QStringList faults;
        QStringList visited;
        const auto check = [&](const QString &label) {
            if (const int reads = f.connection->readsInProgress())
                faults << QStringLiteral("%1: %2 reads left open").arg(label).arg(reads);
            if (const QString failed = other.commitAndCheckpoint(); !failed.isEmpty())
                faults << label + QStringLiteral(": ") + failed;
        };
        WindowTour tour([&](const WindowTour::Visit &visit) {
            visited << visit.label;
            check(visit.label + QLatin1Char(' ') + visit.window->objectName());
        });
        QString failure;
        QVERIFY2(tour.run(f, &failure), qPrintable(failure));
        check(QStringLiteral("after the tour"));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QVERIFY(visited.size() > 30);
    }
};

DORNIKA_TEST(TestNoReadLeftOpen)
#include "TestNoReadLeftOpen.moc"
