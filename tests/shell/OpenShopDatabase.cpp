// open-shop-database NAME GO: the start's opening of the shop database alone,
// for tests that run several at once. Waits until the file GO exists, so
// programs started together meet at the opening; opens the database as the
// program's start does, adds a category NAME and prints "opened" (exit 0), or
// prints the error (exit 1).
#include "core/Error.h"
#include "shell/DatabaseStart.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3)
        return 2;
    while (!QFileInfo::exists(args.at(2)))
        QThread::usleep(200);
    try {
        auto connection = openShopDatabase();
        connection->insert(QStringLiteral("Kategoriler"), {{QStringLiteral("KategoriAdi"), args.at(1)}});
        std::printf("opened\n");
        return 0;
    } catch (const Error &e) {
        std::printf("%s\n", qUtf8Printable(e.message()));
        return 1;
    }
}
