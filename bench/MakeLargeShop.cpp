// Makes the large shop database at the given path (default: large-shop.db),
// for benchmarks and for trying the program on a big shop by hand. A second
// argument sets the number of products (default 100,000), so growth with the
// catalogue can be measured: make-large-shop shop-1k.db 1000
#include "LargeShop.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : largeshop::defaultPath();
    largeshop::Size size;
    if (argc > 2) {
        bool ok = false;
        size.products = QString::fromLocal8Bit(argv[2]).toInt(&ok);
        if (!ok || size.products < 1) {
            std::fprintf(stderr, "make-large-shop [PATH [PRODUCTS]]: PRODUCTS must be a positive number\n");
            return 2;
        }
    }
    std::printf("%s\n", qPrintable(largeshop::ensure(path, size)));
    return 0;
}
