#pragma once

#include "report/DocumentCatalogue.h"

namespace db {
class Connection;
}

namespace sales {

// The last completed sale as the open sale's tables would hold it while its
// receipt prints: its lines (`SatilanUrunler`) under the columns of
// `GeciciSatilanUrunler`, and its payment (`satisHareketleri`, with the
// payment kind of `Satislar`) under those of `gecicisatisHareketleri`. The
// receipt designs read exactly the columns they print with; with no sale yet
// the sources are there, without rows.
class LastSaleRows
{
public:
    explicit LastSaleRows(db::Connection &connection);

    int saleNumber() const { return m_satisNo; }   // 0: no sale yet
    std::unique_ptr<report::DataSource> lines() const;
    std::unique_ptr<report::DataSource> payment() const;

private:
    db::Connection &m_connection;
    int m_satisNo = 0;
};

} // namespace sales
