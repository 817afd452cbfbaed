#pragma once

#include "core/Money.h"

#include <QString>

#include <QHash>

namespace db {
class Connection;
class DataSet;
}

// The quick-sale buttons of the sales screen as the product windows see them:
// which button a code selects and what its caption reads. A product on a button
// stores the button's code in `Urunler.HizliButonNo`.
namespace products {

// The button a code selects, compared as text ("101" matches; "0101" and
// "101 " do not): 101-132, 141-172, 181-212, 221-252, 261-292 and 301-332 give
// "hizli" + (code - 100); 501-692 give "Button" + (code - 500). Empty for any
// other text.
QString quickButtonName(const QString &code);

// The caption of a button: the product's name, a carriage return and a line
// feed, then its sale price in the currency format with two decimals and no
// currency symbol, rounded to ten significant digits.
QString quickButtonCaption(const QString &urunAdi, Money birimSatisFiyati);

// The caption of every button some product's code selects, by button name;
// where several products hold one code, the first by key.
QHash<QString, QString> quickButtonCaptions(db::Connection &connection);

// Gives the registered sales screen every caption as the stored products make
// them: a button no product holds any more is emptied, a changed name or price
// shows at once. Nothing without a sales screen.
void refreshQuickButtonCaptions(db::Connection &connection);

// Places a product on a quick-sale button: stores the code exactly as given in
// its `HizliButonNo` (found by `UrunNo`; Error when the product is gone) and
// refreshes the captions, the button it leaves too.
void placeOnQuickButton(db::DataSet &tableUrunler, int urunNo, const QString &code);

// Takes a product off its button (`HizliButonNo` emptied, by `UrunNo`); the
// captions are the caller's to refresh.
void takeOffQuickButton(db::Connection &connection, int urunNo);

} // namespace products
