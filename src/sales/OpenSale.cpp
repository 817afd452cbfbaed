/*
 * The open sale of one till: rows of `GeciciSatilanUrunler` tagged with the connection's station,
 * plus the free functions the payment step shares with it. OpenSale claims rows no till owns, then
 * opens a filtered DataSet of its own lines. Each add runs scanBarcode, addByName or addProduct
 * into appendLine and then insertLine, which checks the quantity against the line bounds and
 * writes one row. The total and count are cached as optionals: insertLine, editLine and deleteLine
 * adjust them by the known change, while a rowsReset drops them so the next read sums in the
 * database again.
 */
#include "OpenSale.h"

#include "HoldSlots.h"
#include "WeighedBarcode.h"

#include "core/Kurus.h"
#include "core/TurkishText.h"
#include "db/Connection.h"
#include "db/Transaction.h"
#include "products/ProductRecord.h"
#include "products/Stock.h"

#include <QDateTime>

namespace sales {

namespace {

// The lines' table, shared by the DataSet, the insert and the claim of unowned rows.
const QString kLines = QStringLiteral("GeciciSatilanUrunler");

// the scale writes its weight with a decimal point ("1.234" kg)
std::optional<Quantity> parseScaleWeight(const QString &text)
{
    // The point becomes a comma so the Turkish-rules parser reads the scale's "1.234" as 1,234 kg,
    // the same mark `BirimAdedi` stores ("1,25").
    QString t = text.trimmed();
    t.replace(QLatin1Char('.'), QLatin1Char(','));
    return trtext::parseAmount(t);
}

} // namespace

// Stored sales and other tills' pending payment rows are both counted. For example, Satislar up to
// 41 and another till's payment row holding 42 give 43. This till's own rows are left out, so its
// next payment step does not count the number it is about to replace.
int nextSaleNumber(db::Connection &connection)
{
    // another till's payment step has taken its number already
    return connection
               .scalar(QStringLiteral("SELECT MAX([n]) FROM (SELECT MAX([SatisNo]) AS [n] FROM [Satislar] UNION ALL "
                                      "SELECT MAX([SatisNo]) FROM [gecicisatisHareketleri] WHERE [Istasyon] <> ?) AS [x]"),
                       {connection.station()})
               .toInt()
           + 1;
}

// Only this station's rows go; other tills' open sales stay. Both deletes run on the caller's
// transaction, as empty() opens one around them.
void deleteOpenSaleRows(db::Connection &connection)
{
    connection.exec(QStringLiteral("DELETE FROM [GeciciSatilanUrunler] WHERE [Istasyon] = ?"), {connection.station()});
    connection.exec(QStringLiteral("DELETE FROM [gecicisatisHareketleri] WHERE [Istasyon] = ?"), {connection.station()});
}

bool lineWithinBounds(Money price, Quantity quantity)
{
    // abs bounds negative prices and quantities as well, and each factor is refused before the
    // product is formed.
    if (quantity.abs() > kMaxLineQuantity || price.abs() > kMaxLineAmount)
        return false;
    return price.times(quantity).abs() <= kMaxLineAmount; // cannot overflow within the bounds above
}

bool quantityTaken(Money price, Quantity quantity)
{
    // quantity must be above zero before the kuruş test below applies.
    if (quantity <= Money() || !lineWithinBounds(price, quantity))
        return false;
    // A priced line must come to at least a kuruş: price 0,01 × 0,001 kg is 0,00001, which is 0,00
    // in whole kuruş and is refused. A zero-priced product passes with any positive quantity.
    return price.isZero() || !lineAmount(price, quantity).isZero();
}

// Every stored `UrunSatisTutari` goes through kurus::times, so the cached total adds whole kuruş
// only.
Money lineAmount(Money price, Quantity quantity) { return kurus::times(price, quantity); }

db::Filter ownRows(const db::Connection &connection) { return db::eq(QStringLiteral("Istasyon"), connection.station()); }

// A query that returns no row gives zero.
Money openSaleTotal(db::Connection &connection)
{
    db::Query q = connection.query(
        QStringLiteral("SELECT SUM([UrunSatisTutari]) FROM [GeciciSatilanUrunler] WHERE [Istasyon] = ?"),
        {connection.station()});
    return q.next() ? q.money(0) : Money();
}

void claimUnownedRows(db::Connection &connection)
{
    // the hold slots' tables also keep other windows' scratch rows, which belong to no till
    QStringList tables{kLines, QStringLiteral("gecicisatisHareketleri")};
    // The first two tables also take rows with a NULL station; the hold-slot tables only take the
    // unclaimed marker.
    const int openSaleTables = tables.size();
    for (int slot = 1; slot <= HoldSlots::Count; ++slot)
        tables << HoldSlots::table(slot);
    const QString unclaimed = QString::fromLatin1(db::kUnclaimedStation);
    for (int i = 0; i < tables.size(); ++i) {
        const QString where = i < openSaleTables ? QStringLiteral("[Istasyon] IS NULL OR [Istasyon] = ?")
                                                 : QStringLiteral("[Istasyon] = ?");
        const QString table = db::Connection::quoteName(tables[i]);
        // read first: most starts find nothing to claim and need no write lock
        if (!connection.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2").arg(table, where), {unclaimed}).isValid())
            continue;
        // Both the NULL rows (open-sale tables) and the marker rows move to this station in one
        // update per table.
        connection.exec(QStringLiteral("UPDATE %1 SET [Istasyon] = ? WHERE %2").arg(table, where),
                        {connection.station(), unclaimed});
    }
}

OpenSale::OpenSale(db::Connection &connection, const core::Clock &clock)
    : m_connection(connection), m_clock(clock), m_lines(std::make_unique<db::DataSet>(connection, kLines))
{
    // Claiming comes before open() so the station filter already sees the claimed rows.
    claimUnownedRows(connection);
    // Descending key order, so the newest line comes first, as lines() promises.
    m_lines->setOrder(QStringLiteral("UrunSatisNo"), false);
    m_lines->setFilter(ownRows(connection));
    m_lines->open();
    // whoever read the lines again (a held sale back, a completed sale) may have changed them
    QObject::connect(m_lines.get(), &db::DataSet::rowsReset, m_lines.get(), [this] {
        m_total.reset();
        m_count.reset();
    });
}

OpenSale::~OpenSale() = default;

// Runs the COUNT query only when no count is cached.
bool OpenSale::isEmpty() { return lineCount() == 0; }

int OpenSale::lineCount()
{
    if (!m_count)
        m_count = m_connection
                      .scalar(QStringLiteral("SELECT COUNT(*) FROM [GeciciSatilanUrunler] WHERE [Istasyon] = ?"),
                              {m_connection.station()})
                      .toInt();
    // Counts only this station's lines; the value is kept until a rowsReset or a delete adjusts
    // it.
    return *m_count;
}

Money OpenSale::total()
{
    if (!m_total)
        m_total = openSaleTotal(m_connection);
    return *m_total;
}

// Only a cache already held is adjusted; an absent one stays absent and is summed later. For
// example, a cached 10,00 with a line edited from 2,50 to 5,00 becomes 12,50.
void OpenSale::linesKnownChanged(Money amountBefore, Money amountAfter, int countDelta)
{
    if (m_total)
        *m_total += amountAfter - amountBefore;
    if (m_count)
        *m_count += countDelta;
}

std::optional<Product> OpenSale::productByKey(int urunNo)
{
    return products::productByKey(m_connection, urunNo);
}

std::optional<Product> OpenSale::productByBarcode(const QString &code)
{
    return products::productByBarcode(m_connection, code);
}

std::optional<Product> OpenSale::productByName(const QString &name)
{
    return products::productByName(m_connection, name);
}

bool OpenSale::knowsCode(const QString &code)
{
    // Same order as scanBarcode: a weighed label's product barcode first, then the whole code, so
    // the answer matches what a scan would do.
    if (const auto weighed = decodeWeighedBarcode(code); weighed && productByBarcode(weighed->productBarcode))
        return true;
    return productByBarcode(code).has_value();
}

AddResult OpenSale::scanBarcode(const QString &code, const EntryFields &entry)
{
    // A decoded weighed label whose product is unknown falls through to the whole-code lookup
    // below.
    if (const auto weighed = decodeWeighedBarcode(code)) {
        if (const auto product = productByBarcode(weighed->productBarcode)) {
            // Refused with badScaleWeight set, so the screen knows the weight was at fault.
            if (!quantityTaken(product->satisFiyati, weighed->weight))
                return {AddStatus::BadQuantity, 0, false, true};
            // the weight is in the code: the multiplier and the group do not matter
            AddResult r;
            // The line stores the product's own barcode, not the scanned label, and carries no
            // discount.
            r.lineKey = insertLine(*product, product->seriNumarasi, weighed->weight, nullptr);
            return r;
        }
    }
    const auto product = productByBarcode(code);
    if (!product)
        return {AddStatus::Unregistered};
    return addProduct(*product, code, entry);
}

AddResult OpenSale::addByName(const QString &name, const EntryFields &entry, const QString &discountText)
{
    const auto product = productByName(name);
    if (!product)
        return {AddStatus::Unregistered};
    // The discount pointer is given, so the line gets `indirim` and `Kazanc` unless appendLine
    // takes the weighed branch.
    return appendLine(*product, product->seriNumarasi, entry, &discountText);
}

AddResult OpenSale::addProduct(const Product &product, const QString &barcode, const EntryFields &entry)
{
    return appendLine(product, barcode, entry, nullptr);
}

AddResult OpenSale::appendLine(const Product &product, const QString &barcode, const EntryFields &entry,
                               const QString *discountText)
{
    AddResult r;
    Quantity quantity = Money::fromInt(1);
    bool weighed = false;
    // A weighed-group product with an empty scale field falls through to the multiplier, or to a
    // quantity of 1.
    if (product.kategoriNo == products::kWeighedGroup && !entry.scaleWeight.trimmed().isEmpty()) {
        const auto weight = parseScaleWeight(entry.scaleWeight);
        // an empty pan, a tare taken off or a garbled reply rings nothing up
        if (!weight)
            return {AddStatus::BadQuantity, 0, false, true};
        quantity = *weight;
        weighed = true;
        discountText = nullptr; // the weighed branch keeps neither discount nor margin
    } else if (!entry.multiplier.trimmed().isEmpty()) {
        const auto multiplier = trtext::parseTypedQuantity(entry.multiplier);
        if (!multiplier)
            return {AddStatus::BadQuantity, 0, false, false};
        quantity = *multiplier;
        r.multiplierUsed = true;
    }
    const bool entered = weighed || r.multiplierUsed;
    // A weighed or typed quantity must pass quantityTaken. The default 1 only meets the bounds, so
    // a zero-priced product still rings up with it.
    if (entered ? !quantityTaken(product.satisFiyati, quantity) : !lineWithinBounds(product.satisFiyati, quantity))
        return {AddStatus::BadQuantity, 0, false, weighed};
    r.lineKey = insertLine(product, barcode, quantity, discountText);
    return r;
}

int OpenSale::insertLine(const Product &product, const QString &barcode, Quantity quantity, const QString *discountText)
{
    const Money amount = lineAmount(product.satisFiyati, quantity);
    // `SatisNo` is provisional: recordPayment gives every line of the till the final number when
    // the sale is paid.
    QVariantMap row{
        {QStringLiteral("SatisNo"), nextSaleNumber()},
        {QStringLiteral("UrunNo"), product.urunNo},
        {QStringLiteral("SeriNumarasi"), barcode},
        {QStringLiteral("UrunAdi"), product.urunAdi},
        {QStringLiteral("BirimAdedi"), quantityText(quantity)},
        {QStringLiteral("UrunAciklamasi"), trtext::formatDateTime(m_clock.now())},
        {QStringLiteral("BirimSatisFiyati"), QVariant::fromValue(product.satisFiyati)},
        {QStringLiteral("UrunSatisTutari"), QVariant::fromValue(amount)},
        {QStringLiteral("AlisFiyati"), QVariant::fromValue(product.alisFiyati)},
        {QStringLiteral("Istasyon"), m_connection.station()},
    };
    // `Kazanc` is the unit margin (sale price less purchase price), not multiplied by the
    // quantity.
    if (discountText) {
        row.insert(QStringLiteral("indirim"), *discountText);
        row.insert(QStringLiteral("Kazanc"), QVariant::fromValue(product.satisFiyati - product.alisFiyati));
    }
    const int key = m_connection.insert(kLines, row);
    // The caches move first, then the view gets just this row; the key returned is `UrunSatisNo`.
    linesKnownChanged(Money(), amount, 1);
    m_lines->rowInserted(key);
    return key;
}

int OpenSale::addAmountLine(int kategoriNo, Money amount)
{
    db::Query q = m_connection.query(
        QStringLiteral("SELECT [KategoriAdi], [Kar] FROM [Kategoriler] WHERE [KategoriNo] = ?"), {kategoriNo});
    if (!q.next())
        return 0;
    // A NULL `Kar` is a zero rate, so the purchase price equals the amount.
    const Money rate = q.isNull(1) ? Money() : q.money(1);
    // Amount 100,00 with `Kar` 20 gives a line sold at 100,00 and bought at 80,00, quantity 1 and
    // no discount.
    const Product line{products::kAmountLineUrunNo, q.text(0), QString(products::kAmountLineBarcode), amount, amount - amount.percent(rate), 0};
    return insertLine(line, line.seriNumarasi, Money::fromInt(1), nullptr);
}

std::optional<SaleLine> OpenSale::line(int lineKey)
{
    db::Query q = m_connection.query(QStringLiteral("SELECT [UrunAdi], [BirimSatisFiyati], [BirimAdedi] FROM "
                                                    "[GeciciSatilanUrunler] WHERE [UrunSatisNo] = ?"),
                                     {lineKey});
    // A key with no row gives nullopt.
    if (!q.next())
        return std::nullopt;
    return SaleLine{q.text(0), q.money(1), q.text(2)};
}

bool OpenSale::editLine(int lineKey, LineField field, const QString &text)
{
    // The text is parsed before the transaction, so a non-number costs no lock.
    const auto typed = trtext::parseTypedQuantity(text);
    if (!typed)
        return false;
    // a writer from the start: a read that turned into a write would meet
    // another till's lock without waiting for it
    db::Transaction tx(m_connection);
    // Optional because the stored `BirimAdedi` text may not parse; the check below then refuses
    // the edit.
    std::optional<Quantity> quantity;
    Money price, amountBefore;
    {
        db::Query q = m_connection.query(
            QStringLiteral("SELECT [BirimAdedi], [BirimSatisFiyati], [UrunSatisTutari] FROM [GeciciSatilanUrunler] "
                           "WHERE [UrunSatisNo] = ? AND [Istasyon] = ?"),
            {lineKey, m_connection.station()});
        if (!q.next())
            return false;
        quantity = trtext::parseAmount(q.text(0));
        price = q.money(1);
        // A NULL stored amount counts as zero, so the cache adjustment adds the whole new amount.
        amountBefore = q.isNull(2) ? Money() : q.money(2);
    }
    if (field == LineField::Quantity) {
        // A new quantity is tested at the stored price. A new price is only checked against the
        // bounds, with the stored quantity, below.
        if (!quantityTaken(price, *typed))
            return false;
        quantity = typed;
    } else {
        price = *typed;
    }
    if (!quantity || *quantity <= Money() || !lineWithinBounds(price, *quantity))
        return false;
    const Money amount = lineAmount(price, *quantity);
    m_connection.exec(QStringLiteral("UPDATE [GeciciSatilanUrunler] SET [BirimAdedi] = ?, [BirimSatisFiyati] = ?, "
                                     "[UrunSatisTutari] = ? WHERE [UrunSatisNo] = ?"),
                      {quantityText(*quantity), QVariant::fromValue(price), QVariant::fromValue(amount), lineKey});
    tx.commit();
    linesKnownChanged(amountBefore, amount, 0);
    m_lines->rowChanged(lineKey);
    return true;
}

void OpenSale::deleteLine(int lineKey)
{
    const int deleted = m_connection.exec(
        QStringLiteral("DELETE FROM [GeciciSatilanUrunler] WHERE [UrunSatisNo] = ? AND [Istasyon] = ?"),
        {lineKey, m_connection.station()});
    // the sum is taken again by the database: a delete is rare
    m_total.reset();
    // deleted is 0 when the key is not one of this till's lines, leaving the count as it was.
    if (m_count)
        *m_count -= deleted;
    m_lines->rowRemoved(lineKey);
}

void OpenSale::empty()
{
    // a completed sale has emptied them in its own transaction already
    if (!isEmpty()
        || m_connection.scalar(QStringLiteral("SELECT COUNT(*) FROM [gecicisatisHareketleri] WHERE [Istasyon] = ?"),
                               {m_connection.station()}).toInt() > 0) {
        db::Transaction tx(m_connection);
        deleteOpenSaleRows(m_connection);
        tx.commit();
    }
    // Runs whether or not anything was deleted, so the view and the caches always end empty.
    completed();
}

void OpenSale::completed()
{
    // Set to a known zero rather than reset, so the next total() or lineCount() needs no query.
    m_total = Money();
    m_count = 0;
    m_lines->allRowsRemoved();
}

QString OpenSale::quantityText(Quantity quantity) { return trtext::formatShort(quantity); }

// Total 37,50 paid with a 50 note gives 12,50; with a 20 note, zero.
Money changeFromNote(Money total, int note)
{
    const Money n = Money::fromInt(note);
    return total < n ? n - total : Money();
}

} // namespace sales
