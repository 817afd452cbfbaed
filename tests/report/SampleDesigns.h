#pragma once

#include "report/Design.h"
#include "report/MemoryDataSource.h"

#include <memory>

// Three designs like the shop's documents, built in code, with data to fill them.
namespace samples {

// 80 mm receipt roll over the open sale's lines, its payment row and the shop.
report::Design receipt();
// 78 × 33 mm label without bands over one product row.
report::Design label();
// A4 product list with a group on GrupAdi, group and report sums.
report::Design productList();

// Band heights the tests count with.
inline constexpr double ReceiptLineHeight = 4.5;
inline constexpr double ListRowHeight = 5;

struct ReceiptData {
    report::MemoryDataSource lines{{"SatisNo", "UrunAdi", "BirimAdedi", "BirimSatisFiyati", "UrunSatisTutari"}};
    report::MemoryDataSource payment{{"KullaniciTuru", "HareketTipi", "indirim", "alinanPara", "paraUstu"}};
    report::MemoryDataSource shop{{"magazaAdi", "kisiAdi", "magazaAdresi", "InternetAdresi", "notlar"}};
};
// lineCount lines: "Ürün 1" .. each 1,5 × (i × 1.000,25)
std::unique_ptr<ReceiptData> receiptData(int lineCount);

report::MemoryDataSource shopRow();
report::MemoryDataSource productRow(const QString &barcode, const QString &name, const char *price);

// rowCount products; group names change in row order in runs (not sorted),
// and one group comes back after another.
report::MemoryDataSource products(int rowCount);
QString groupOfRow(int row);

} // namespace samples
