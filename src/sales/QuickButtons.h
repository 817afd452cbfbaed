#pragma once

#include "core/Money.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

// The quick-sale buttons' codes and captions. A product placed on a button
// keeps the button's code in `Urunler.HizliButonNo`: 100 plus the number of
// `hizli<K>` (first panel), 500 plus the number of `Button<K>` (second panel).
namespace sales::quick {

inline constexpr int PagesPerPanel = 6;
inline constexpr int ButtonsPerPage = 32;

// the button names of one page of a panel (panel 0 or 1, page 0..5), in order
QStringList buttonNames(int panel, int page);
// the code of a button from its name; 0 for a name that is not a quick button
int codeOf(const QString &buttonName);
// the page names: "hizlisatis1".."hizlisatis6", "TabSheet1".."TabSheet6"
QString pageName(int panel, int page);

// name, a line break, the sale price in the money format
QString caption(const QString &productName, Money price);
// the caption of every button code some product holds (the first product by
// key where several hold one code)
QHash<int, QString> captions(db::Connection &connection);

// The names of the twelve pages (rows 2 to 13 of `hizlisatisGruplar`, the
// first four with the key that selects them). Rows 8 to 13, the second
// panel's, are created first when missing.
QStringList pageCaptions(db::Connection &connection);

} // namespace sales::quick
