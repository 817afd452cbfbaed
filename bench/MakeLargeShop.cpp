// Makes the large shop database at the given path (default: large-shop.db),
// for benchmarks and for trying the program on a big shop by hand. Further
// arguments set the number of products (default 100,000), of sales (200,000,
// five lines each), of customers (5,000) and of days the sales spread over (1,
// ending 1 December 2026) and of invoices (none; ten lines each, over the year
// up to that day, with their journal rows), so growth can be measured:
//   make-large-shop shop-1m.db 1000000 2000000 50000
//   make-large-shop year.db 100000 200000 5000 365
//   make-large-shop invoices.db 100000 200000 50000 365 100000
#include "LargeShop.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : largeshop::defaultPath();
    largeshop::Size size;
    int *const counts[] = {&size.products, &size.sales, &size.customers, &size.days, &size.invoices};
    for (int a = 2; a < argc && a < 7; ++a) {
        bool ok = false;
        *counts[a - 2] = QString::fromLocal8Bit(argv[a]).toInt(&ok);
        if (!ok || *counts[a - 2] < 1) {
            std::fprintf(stderr, "make-large-shop [PATH [PRODUCTS [SALES [CUSTOMERS [DAYS [INVOICES]]]]]]: counts are positive numbers\n");
            return 2;
        }
    }
    QElapsedTimer timer;
    timer.start();
    std::printf("%s\n", qPrintable(largeshop::ensure(path, size)));
    std::fprintf(stderr, "%.1f s\n", timer.elapsed() / 1000.0);
    return 0;
}
