/*
 * Keeps the working lines of the invoice being entered in the `GeciciFatura` table, each row
 * tagged with this till's station, and every query, update and delete filters on it. Edits arrive
 * through add and change, which read the stored line, check the typed text, recompute its amounts
 * with lineAmounts and write it back through store; insertLine serves both add and load. Each
 * write is followed by a notice to the open DataSet (rowInserted, rowChanged, rowRemoved,
 * allRowsRemoved), so the grid shows it without reopening. Counts and totals are summed in SQL
 * over the stored rows each time they are asked for.
 */
#include "InvoiceLines.h"

#include "core/Error.h"
#include "core/TurkishText.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/Transaction.h"
#include "products/Product.h"

namespace invoices {

namespace {

const QString kTable = QStringLiteral("GeciciFatura");
// the largest quantity a line takes: `Miktar` is a whole number of the database's int
constexpr qint64 kMaxMiktar = 999'999'999;

// The refusal texts change returns for the grid to show; whenever one is returned, nothing is
// stored and the line keeps its values.
const QString kRefusedMiktar = QStringLiteral("Lütfen Miktar olarak 0 veya daha büyük bir tam sayı giriniz.");
const QString kRefusedFiyat = QStringLiteral("Lütfen Fiyat olarak geçerli bir tutar giriniz.");
const QString kRefusedIskonto = QStringLiteral("Lütfen İskonto olarak 0 ile 100 arasında bir oran giriniz.");
const QString kRefusedKdv = QStringLiteral("Lütfen KDV olarak 0 ile 100 arasında bir tam sayı giriniz.");

// a stored discount text; one the window did not write reads as no discount
Money discountOf(const QString &text)
{
    // When the parse yields no value, value_or gives a default Money, so a discount text that does
    // not parse counts as no discount instead of failing a computation.
    return trtext::parseAmountOrZero(text).value_or(Money());
}

LineInput inputOf(const WorkingLine &line)
{
    // Aggregate initialisation, so the order must follow LineInput's fields: price, quantity, both
    // discounts, VAT rate.
    return {line.fiyat, line.miktar, discountOf(line.iskonto1), discountOf(line.iskonto2), line.kdv};
}

// a typed number without sign: digits, thousands points, one decimal comma
std::optional<Money> typedNumber(const QString &text)
{
    // Blank or all-space text counts as zero, so clearing a cell sets the value to 0 rather than
    // being refused; any other text goes to the parser, whose empty result means a refusal.
    return text.trimmed().isEmpty() ? std::optional<Money>(Money()) : trtext::parseTypedQuantity(text);
}

std::optional<qint64> wholeNumber(const QString &text, qint64 max)
{
    // Example: "1.500" reads as 1500 and passes; "2,5" reads as 2.5, whose raw value leaves a
    // remainder by Money::Scale, so it is refused; for KDV, with max 100, "101" is refused while
    // "100" passes.
    const std::optional<Money> n = typedNumber(text);
    if (!n || n->raw() % Money::Scale != 0 || n->wholePart() > max)
        return std::nullopt;
    return n->wholePart();
}

} // namespace

// The DataSet shows only this station's rows, ordered by their key `no`.
InvoiceLines::InvoiceLines(db::Connection &connection)
    : m_connection(connection), m_rows(std::make_unique<db::DataSet>(connection, kTable))
{
    m_rows->setObjectName(QStringLiteral("geciciFatura"));
    m_rows->setFilter(db::eq(QStringLiteral("Istasyon"), connection.station()));
    m_rows->setOrder(QStringLiteral("no"));
    m_rows->open();
}

InvoiceLines::~InvoiceLines() = default;

// If several of this till's lines share the barcode, MIN makes the one with the lowest `no` the
// line that is counted up.
InvoiceLines::Added InvoiceLines::add(const products::Product &product, Money price)
{
    const QVariant found = m_connection.scalar(
        QStringLiteral("SELECT MIN([no]) FROM [GeciciFatura] WHERE [Barkod] = ? AND [Istasyon] = ?"),
        {product.seriNumarasi, m_connection.station()});
    // A null result means no line carries the barcode; if the found line cannot be read back, the
    // product gets a new line instead.
    if (!found.isNull()) {
        std::optional<WorkingLine> counted = line(found.toInt());
        if (counted) {
            // Only the quantity changes; the amounts are recomputed from the stored price,
            // discounts and VAT rate. An Error from lineAmounts leaves this call, unlike in
            // change, where it becomes a message.
            ++counted->miktar;
            counted->amounts = lineAmounts(inputOf(*counted));
            store(*counted);
            return Added::CountedUp;
        }
    }
    // A new line starts at one unit with both discounts as the text "0", the same text change
    // stores for a blank discount.
    WorkingLine fresh;
    fresh.barkod = product.seriNumarasi;
    fresh.urunNo = QString::number(product.urunNo);
    fresh.urunAdi = product.urunAdi;
    fresh.birim = product.urunBirim;
    fresh.miktar = 1;
    fresh.fiyat = price;
    fresh.kdv = product.kdv;
    fresh.iskonto1 = fresh.iskonto2 = QStringLiteral("0");
    insertLine(fresh);
    return Added::NewLine;
}

void InvoiceLines::insertLine(WorkingLine &fresh)
{
    // The amounts are computed before the insert because they are stored with the row; the key the
    // database assigns is written back into the caller's WorkingLine.
    fresh.amounts = lineAmounts(inputOf(fresh));
    fresh.no = m_connection.insert(
        kTable, {{QStringLiteral("Barkod"), fresh.barkod},
                 {QStringLiteral("UrunNo"), fresh.urunNo},
                 {QStringLiteral("UrunAdi"), fresh.urunAdi},
                 {QStringLiteral("Miktar"), fresh.miktar},
                 {QStringLiteral("Birim"), fresh.birim},
                 {QStringLiteral("fiyat"), QVariant::fromValue(fresh.fiyat)},
                 {QStringLiteral("KDV"), fresh.kdv},
                 {QStringLiteral("iskonto1"), fresh.iskonto1},
                 {QStringLiteral("iskonto2"), fresh.iskonto2},
                 {QStringLiteral("tutar"), QVariant::fromValue(fresh.amounts.tutar)},
                 {QStringLiteral("KDVtutar"), QVariant::fromValue(fresh.amounts.kdvTutar)},
                 {QStringLiteral("kdvNet"), QVariant::fromValue(fresh.amounts.kdvNet)},
                 {QStringLiteral("iskontoTutar"), QVariant::fromValue(fresh.amounts.iskontoTutar)},
                 {QStringLiteral("iskontoNet"), QVariant::fromValue(fresh.amounts.iskontoNet)},
                 {QStringLiteral("Istasyon"), m_connection.station()}});
    m_rows->rowInserted(fresh.no);
}

void InvoiceLines::load(QList<WorkingLine> lines)
{
    // The delete and every insert share one transaction, and commit is reached only after every
    // insert has succeeded; each loaded line gets a new `no`.
    db::Transaction tx(m_connection);
    clear();
    for (WorkingLine &line : lines)
        insertLine(line);
    tx.commit();
}

std::optional<QString> InvoiceLines::change(int no, const QString &column, const QString &text)
{
    // A missing line or a column outside the six editable ones throws Error; a text the column
    // does not take returns its message before anything is written.
    std::optional<WorkingLine> changed = line(no);
    if (!changed)
        throw Error(QStringLiteral("Fatura satırı bulunamadı."));
    if (column == QLatin1String("Miktar")) {
        const std::optional<qint64> miktar = wholeNumber(text, kMaxMiktar);
        if (!miktar)
            return kRefusedMiktar;
        changed->miktar = *miktar;
    } else if (column == QLatin1String("fiyat")) {
        const std::optional<Money> fiyat = typedNumber(text);
        if (!fiyat)
            return kRefusedFiyat;
        changed->fiyat = *fiyat;
    } else if (column == QLatin1String("KDV")) {
        const std::optional<qint64> kdv = wholeNumber(text, 100);
        if (!kdv)
            return kRefusedKdv;
        changed->kdv = int(*kdv);
    } else if (column == QLatin1String("iskonto1") || column == QLatin1String("iskonto2")) {
        const std::optional<Money> rate = typedNumber(text);
        if (!rate || *rate > Money::fromInt(100))
            return kRefusedIskonto;
        const QString kept = text.trimmed().isEmpty() ? QStringLiteral("0") : text.trimmed();
        (column == QLatin1String("iskonto1") ? changed->iskonto1 : changed->iskonto2) = kept;
    } else if (column == QLatin1String("Birim")) {
        // The unit is free text, cut to its first 255 characters.
        changed->birim = text.left(255);
    } else {
        throw Error(QStringLiteral("Bu alan değiştirilemez."));
    }
    // Amounts are computed only after the new value is set; if that throws, its message is
    // returned without storing, so the stored line keeps its former values.
    try {
        changed->amounts = lineAmounts(inputOf(*changed));
    } catch (const Error &e) {
        return e.message(); // an amount too large for the line
    }
    store(*changed);
    return std::nullopt;
}

void InvoiceLines::remove(int no)
{
    // Deletes only when the key belongs to this station; the DataSet is told of the removal either
    // way.
    m_connection.exec(QStringLiteral("DELETE FROM [GeciciFatura] WHERE [no] = ? AND [Istasyon] = ?"),
                      {no, m_connection.station()});
    m_rows->rowRemoved(no);
}

void InvoiceLines::clear()
{
    m_connection.exec(QStringLiteral("DELETE FROM [GeciciFatura] WHERE [Istasyon] = ?"), {m_connection.station()});
    m_rows->allRowsRemoved();
}

int InvoiceLines::count()
{
    return m_connection
        .scalar(QStringLiteral("SELECT COUNT(*) FROM [GeciciFatura] WHERE [Istasyon] = ?"), {m_connection.station()})
        .toInt();
}

InvoiceTotals InvoiceLines::totals()
{
    // One SQL pass sums the stored amounts; if the query gives no row, the totals stay at their
    // defaults.
    db::Query q = m_connection.query(QStringLiteral("SELECT SUM([tutar]), SUM([kdvNet]), SUM([iskontoNet]) "
                                                    "FROM [GeciciFatura] WHERE [Istasyon] = ?"),
                                     {m_connection.station()});
    InvoiceTotals t;
    if (q.next())
        t = {q.money(0), q.money(1), q.money(2)};
    return t;
}

namespace {

// readLine reads these columns by position, so the order here and the indices there must change
// together.
const QString kLineColumns = QStringLiteral(
    "SELECT [no], [Barkod], [Birim], [iskonto1], [iskonto2], [UrunAdi], [UrunNo], [KDV], [Miktar], [fiyat], "
    "[tutar], [iskontoNet], [iskontoTutar], [kdvNet], [KDVtutar] FROM [GeciciFatura] ");

WorkingLine readLine(const db::Query &q)
{
    WorkingLine l;
    l.no = q.integer(0);
    l.barkod = q.text(1);
    l.birim = q.text(2);
    l.iskonto1 = q.text(3);
    l.iskonto2 = q.text(4);
    l.urunAdi = q.text(5);
    l.urunNo = q.text(6);
    l.kdv = q.integer(7);
    l.miktar = q.raw(8).toLongLong();
    l.fiyat = q.money(9);
    // Columns 10 to 14 fill LineAmounts by position, so their order must match that struct's
    // fields.
    l.amounts = {q.money(10), q.money(11), q.money(12), q.money(13), q.money(14)};
    return l;
}

} // namespace

QList<WorkingLine> InvoiceLines::lines()
{
    db::Query q = m_connection.query(kLineColumns + QStringLiteral("WHERE [Istasyon] = ? ORDER BY [no]"),
                                     {m_connection.station()});
    QList<WorkingLine> out;
    while (q.next())
        out << readLine(q);
    return out;
}

std::optional<WorkingLine> InvoiceLines::line(int no)
{
    db::Query q = m_connection.query(kLineColumns + QStringLiteral("WHERE [no] = ? AND [Istasyon] = ?"),
                                     {no, m_connection.station()});
    if (!q.next())
        return std::nullopt;
    return readLine(q);
}

void InvoiceLines::store(const WorkingLine &l)
{
    // The update matches both the key and this station; any count other than one row means the
    // line is gone or belongs to another till, and Error is thrown before the DataSet hears of a
    // change.
    const int changed = m_connection.updateByKey(
        kTable, l.no,
        {{QStringLiteral("Birim"), l.birim},
         {QStringLiteral("iskonto1"), l.iskonto1},
         {QStringLiteral("iskonto2"), l.iskonto2},
         {QStringLiteral("KDV"), l.kdv},
         {QStringLiteral("Miktar"), l.miktar},
         {QStringLiteral("fiyat"), QVariant::fromValue(l.fiyat)},
         {QStringLiteral("tutar"), QVariant::fromValue(l.amounts.tutar)},
         {QStringLiteral("iskontoNet"), QVariant::fromValue(l.amounts.iskontoNet)},
         {QStringLiteral("iskontoTutar"), QVariant::fromValue(l.amounts.iskontoTutar)},
         {QStringLiteral("kdvNet"), QVariant::fromValue(l.amounts.kdvNet)},
         {QStringLiteral("KDVtutar"), QVariant::fromValue(l.amounts.kdvTutar)}},
        db::eq(QStringLiteral("Istasyon"), m_connection.station()));
    if (changed != 1)
        throw Error(QStringLiteral("Fatura satırı bulunamadı."));
    m_rows->rowChanged(l.no);
}

void clearPrintCopy(db::Connection &connection)
{
    connection.exec(QStringLiteral("DELETE FROM [GeciciFaturahizli] WHERE [Istasyon] = ?"), {connection.station()});
}

void emptyWorkingTables(db::Connection &connection)
{
    db::Transaction tx(connection);
    // Both deletes run in one transaction and also take rows whose `Istasyon` is NULL; the table
    // names pass through quoteName because they are placed into the SQL text.
    for (const QString &table : {kTable, QStringLiteral("GeciciFaturahizli")})
        connection.exec(QStringLiteral("DELETE FROM %1 WHERE [Istasyon] = ? OR [Istasyon] IS NULL")
                            .arg(db::Connection::quoteName(table)),
                        {connection.station()});
    tx.commit();
}

} // namespace invoices
