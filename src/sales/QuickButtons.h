#pragma once

#include "core/Money.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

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

// The twelve page names live in rows 2 to 13 of `hizlisatisGruplar`
// (row 2: the first panel's first page ... row 13: the second panel's last).
inline constexpr int FirstPageRow = 2;

// rows 8 to 13, the second panel's, created when missing ("GRUP-1".."GRUP-6")
void createSecondPanelRows(db::Connection &connection);
// the names of the twelve pages in page order; nullopt for a missing row
QList<std::optional<QString>> pageNames(db::Connection &connection);
// a page's tab caption: the first four pages carry the key that selects them
QString pageCaption(int index, const QString &name);
// The twelve tab captions (a missing row: empty), the second panel's rows
// created first.
QStringList pageCaptions(db::Connection &connection);
// Writes the names of the rows that exist, in one go; the indexes written.
QList<int> savePageNames(db::Connection &connection, const QStringList &names);

} // namespace sales::quick
