// Makes the large shop database at the given path (default: large-shop.db),
// for benchmarks and for trying the program on a big shop by hand.
#include "LargeShop.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : largeshop::defaultPath();
    std::printf("%s\n", qPrintable(largeshop::ensure(path)));
    return 0;
}
