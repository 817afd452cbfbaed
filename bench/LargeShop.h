#pragma once

#include <QRandomGenerator>
#include <QStringList>

namespace db {
class Connection;
}

// The large shop the benchmarks run on: 100,000 products, 5,000 customers,
// 200,000 sales with 1,000,000 sold lines. Made once and kept beside the
// benchmark programs (it takes a while); the same seed gives the same shop.
namespace largeshop {

struct Size {
    int products = 100000;
    int customers = 5000;
    int sales = 200000;
    int linesPerSale = 5;
    int days = 1;   // the sales spread evenly over this many days, in order, up to 1 December 2026
    int invoices = 0;     // over the year up to 1 December 2026, with their journal rows
    int invoiceLines = 10;
};

// Creates the shop database at path unless it is there already; returns path.
QString ensure(const QString &path, const Size &size = Size());

// Barcodes drawn at random from those the shop holds, whatever its size, so
// a lookup measures a hit and not a miss.
class BarcodeDraw
{
public:
    explicit BarcodeDraw(db::Connection &shop, quint32 seed = 1);
    QString next();
    qsizetype size() const { return m_barcodes.size(); }

private:
    QStringList m_barcodes;
    QRandomGenerator m_rng;
};
// the default place: $DORNIKA_LARGE_SHOP, else large-shop.db in the working directory
QString defaultPath();

} // namespace largeshop
