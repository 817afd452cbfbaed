/*
 * Runs every test class that registered itself through registerTest, one after another under a
 * single Application. The first argument can name one class to run on its own. The failure counts
 * of all the classes are added into the exit code.
 */
#include "TestRegistry.h"

#include "platform/Application.h"

#include <QList>
#include <QTest>
#include <cstdio>
#include <memory>

namespace testsupport {

namespace {
struct Entry {
    const char *name;
    std::function<QObject *()> factory;
};
// A function-local static exists before any registration from another source file's static
// initializer calls registerTest.
QList<Entry> &registry()
{
    static QList<Entry> entries;
    return entries;
}
} // namespace

bool registerTest(const char *name, std::function<QObject *()> factory)
{
    registry().append({name, std::move(factory)});
    return true;
}

} // namespace testsupport

// usage: tests_<folder> [TestClass] [Qt Test options]
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    app.setApplicationName(QStringLiteral("DORNIKA"));

    QStringList args = app.arguments();
    QString only;
    // A first argument not starting with '-' is taken out as the class name, so Qt Test sees only
    // its own options; "Foo -v2" runs Foo with "-v2".
    if (args.size() > 1 && !args.at(1).startsWith(QLatin1Char('-'))) {
        only = args.takeAt(1);
    }
    int failures = 0;
    bool ran = false;
    for (const auto &entry : testsupport::registry()) {
        if (!only.isEmpty() && only != QLatin1String(entry.name))
            continue;
        ran = true;
        std::unique_ptr<QObject> test(entry.factory());
        failures += QTest::qExec(test.get(), args);
    }
    // Returns 2 when no class matched, including when none was registered at all.
    if (!ran) {
        std::fprintf(stderr, "no test class named %s\n", qPrintable(only));
        return 2;
    }
    return failures == 0 ? 0 : 1;
}
