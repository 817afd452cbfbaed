#pragma once

#include "core/Clock.h"
#include "core/Money.h"
#include "db/DataSet.h"
#include "products/Product.h"

#include <QString>
#include <memory>
#include <optional>

namespace db {
class Connection;
}

namespace sales {

// What a line takes from its product, read by the product's key or barcode.
using Product = products::Product;

// The entry fields a product-line add reads: the scale's last weight
// (`Edit1`, kilograms, may carry a decimal point) and the multiplier (`Edit2`).
struct EntryFields {
    QString scaleWeight;
    QString multiplier;
};

enum class AddStatus {
    Added,
    Unregistered,  // no product bears the code
    BadQuantity,   // the multiplier or the weight is not a number above zero
};

struct AddResult {
    AddStatus status = AddStatus::Added;
    int lineKey = 0;              // UrunSatisNo of the new line
    bool multiplierUsed = false;  // the multiplier went into the line: set it back to "1"
    bool badScaleWeight = false;  // with BadQuantity: which field was refused
};

enum class LineField { Quantity, Price };

// The most a line takes: a slip of the finger, or a barcode scanned into the
// multiplier box, is refused instead of rung up.
inline constexpr Quantity kMaxLineQuantity = Money::fromRaw(100000LL * Money::Scale);
inline constexpr Money kMaxLineAmount = Money::fromRaw(1000000000LL * Money::Scale);
// whether a line of this price and quantity stays within those bounds
bool lineWithinBounds(Money price, Quantity quantity);
// A quantity a line takes at this price: above zero, and (a priced product)
// enough for a kuruş, so no line of a price stands at 0,00. Within the bounds.
bool quantityTaken(Money price, Quantity quantity);
// A line's amount (`UrunSatisTutari`): unit price × quantity, a whole kuruş.
Money lineAmount(Money price, Quantity quantity);

// A line as the line keypad shows it.
struct SaleLine {
    QString urunAdi;
    Money price;       // BirimSatisFiyati
    QString quantity;  // BirimAdedi as stored
};


// The receipt number the next sale takes: the highest `Satislar.SatisNo` plus 1.
int nextSaleNumber(db::Connection &connection);
// Deletes this till's open-sale lines and its payment rows of `gecicisatisHareketleri`.
void deleteOpenSaleRows(db::Connection &connection);
// The rows of a working table that belong to this connection's till.
db::Filter ownRows(const db::Connection &connection);
// The sum of this till's stored open-sale line amounts.
Money openSaleTotal(db::Connection &connection);
// Working rows that no till owns yet (written before tills were told apart:
// an open sale, held sales) become this till's.
void claimUnownedRows(db::Connection &connection);

// The open sale: the lines of `GeciciSatilanUrunler` (kept in the database so
// that a sale survives the end of the program) and everything that changes
// them. Its total is always the sum of the stored line amounts: summed by the
// database when the lines are read again, and kept from the amounts stored
// by each add or change in between. A line added, changed or deleted here
// reaches the lines' view as that one row, not as the whole cart read again.
class OpenSale
{
public:
    // clock: the time a line is rung up, written on the line
    explicit OpenSale(db::Connection &connection, const core::Clock &clock = core::systemClock());
    ~OpenSale();

    db::Connection &connection() const { return m_connection; }
    // `tableGeciciSatilanUrunler`: the lines, newest first
    db::DataSet &lines() { return *m_lines; }

    bool isEmpty();
    int lineCount();
    // the Money sum of the stored `UrunSatisTutari`
    Money total();

    std::optional<Product> productByKey(int urunNo);
    // first product (by key) whose `SeriNumarasi` is exactly code
    std::optional<Product> productByBarcode(const QString &code);
    // whether scanning code would ring up a product (its barcode, or a weighed label's)
    bool knowsCode(const QString &code);
    // first product (by key) whose `UrunAdi` is exactly name
    std::optional<Product> productByName(const QString &name);

    // The receipt number the lines carry
    int nextSaleNumber() { return sales::nextSaleNumber(m_connection); }

    // Enter on the barcode field: a weighed-item barcode whose product is
    // known becomes a weighed line; otherwise the whole code is looked up.
    AddResult scanBarcode(const QString &code, const EntryFields &entry);
    // Enter on the name box: the first product with exactly that name;
    // discountText is the discount box, kept on non-weighed lines.
    AddResult addByName(const QString &name, const EntryFields &entry, const QString &discountText);
    // The shared step that turns a found product into a line (barcode
    // entry, picker, quick buttons). barcode is the code the line stores.
    AddResult addProduct(const Product &product, const QString &barcode, const EntryFields &entry);

    // Sell by amount: one line of 1 × amount named after the group, bought at
    // amount less the group's `Kar` percent (empty: 0). 0 when the group is
    // gone (nothing is added).
    int addAmountLine(int kategoriNo, Money amount);

    std::optional<SaleLine> line(int lineKey);

    // A typed quantity or unit price for a line; the amount follows.
    // false when the text is not a number above zero, or signed, or has a
    // point that groups no thousands (nothing is changed).
    bool editLine(int lineKey, LineField field, const QString &text);
    void deleteLine(int lineKey);
    // Removes every line and the payment rows of `gecicisatisHareketleri`.
    void empty();
    // A completed sale has deleted them in its own transaction: they are
    // forgotten here and leave the lines' view without being read again.
    void completed();

    // the quantity text stored in `BirimAdedi` ("2", "1,25")
    static QString quantityText(Quantity quantity);

private:
    AddResult appendLine(const Product &product, const QString &barcode, const EntryFields &entry,
                         const QString *discountText);
    int insertLine(const Product &product, const QString &barcode, Quantity quantity, const QString *discountText);
    void linesKnownChanged(Money amountBefore, Money amountAfter, int countDelta);

    db::Connection &m_connection;
    const core::Clock &m_clock;
    std::unique_ptr<db::DataSet> m_lines;
    // the stored lines' sum and count, while nothing else has written them;
    // forgotten whenever the lines are read again
    std::optional<Money> m_total;
    std::optional<int> m_count;
};

// The change due when the customer pays with one note: note - total while the
// total is below it, else zero.
Money changeFromNote(Money total, int note);

} // namespace sales
