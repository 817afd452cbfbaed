#pragma once

#include <QList>
#include <QStringList>

namespace db {
class Connection;
class ShopData;
} // namespace db
namespace report {
class Report;
}

namespace records {

// "Gün Raporu": the figures as shown, one row in `Tablo1` (ten texts) and
// one in `Tablo2` (five), and the one-page day report over them. `Tablo2` is
// shared with the sales screen's hold slot, so only the rows written here are
// removed again, by their `Kimlik`.
class DayReport
{
public:
    explicit DayReport(db::ShopData &shop) : m_shop(shop) {}

    struct Rows {
        int tablo1 = 0;
        int tablo2 = 0;
    };
    // first: the ten texts of Tablo1, second: the five of Tablo2
    Rows write(const QStringList &first, const QStringList &second);
    // the report over these rows, prepared
    void prepare(report::Report &report, const Rows &rows);
    // empties Tablo1 and deletes the Tablo2 rows written here
    void cleanUp(const QList<Rows> &written);

private:
    db::ShopData &m_shop;
};

} // namespace records
