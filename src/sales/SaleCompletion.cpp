/*
 * Turns the station's open sale into a stored sale inside one transaction. It reads the open lines
 * with their products' groups and totals price and cost, then works out how the payable amount is
 * paid and checks the customer. It writes the sale header, one SatilanUrunler row and a stock
 * withdrawal per line, and a payment movement. Any on-account part is posted to the customer's
 * journal, and the open rows are deleted. Every throw comes before commit, so nothing of a failed
 * completion is committed.
 */
#include "SaleCompletion.h"

#include "OpenSale.h"

#include "accounts/AccountJournal.h"
#include "accounts/Customers.h"
#include "core/Error.h"
#include "core/Kurus.h"
#include "core/TurkishText.h"
#include "db/Connection.h"
#include "db/Transaction.h"
#include "products/ProductRecord.h"
#include "products/Stock.h"

#include <QDateTime>
#include <QList>

namespace sales {

namespace {

// One line of the open sale as completion reads it.
struct Line {
    int urunNo = 0;
    QString urunAdi;
    Money amount;     // UrunSatisTutari
    Money unitPrice;  // BirimSatisFiyati
    Money unitCost;   // AlisFiyati
    Quantity quantity;
    QVariant groupNo;   // the product's KategoriNo as text; null when the product is gone
    QVariant groupName; // its GrupAdi
    QString barcode;    // SeriNumarasi
};

QVariant money(Money m) { return QVariant::fromValue(m); }
// An empty text is stored as null.
QVariant textOrNull(const QString &text) { return text.isEmpty() ? QVariant() : QVariant(text); }

// the lines in the order they were rung up, each with its product's group
QList<Line> openSaleLines(db::Connection &c)
{
    // Only this station's lines are read; the LEFT JOIN keeps lines whose product is gone, leaving
    // the group fields null.
    db::Query q = c.query(QStringLiteral(
        "SELECT [g].[UrunNo], [g].[UrunAdi], [g].[UrunSatisTutari], [g].[BirimSatisFiyati], [g].[AlisFiyati], "
        "[g].[BirimAdedi], [u].[KategoriNo], [u].[GrupAdi], [g].[SeriNumarasi] FROM [GeciciSatilanUrunler] [g] "
        "LEFT JOIN [Urunler] [u] ON [u].[UrunNo] = [g].[UrunNo] WHERE [g].[Istasyon] = ? ORDER BY [g].[UrunSatisNo]"),
        {c.station()});
    QList<Line> lines;
    while (q.next()) {
        // The quantity is kept as text; one line that does not parse stops the whole completion
        // with an error naming that line.
        const auto quantity = trtext::parseAmount(q.text(5));
        if (!quantity)
            throw Error(QStringLiteral("'%1' satırının miktarı (%2) bir sayı değildir.").arg(q.text(1), q.text(5)));
        // a line kept from before amounts were made in kuruş is stored as it was printed
        lines << Line{q.integer(0),  q.text(1),
                      kurus::of(q.money(2)), q.money(3),
                      q.money(4),    *quantity,
                      q.isNull(6) ? QVariant() : QVariant(QString::number(q.integer(6))),
                      q.isNull(7) ? QVariant() : QVariant(q.text(7)),
                      q.text(8)};
    }
    return lines;
}

// The number the payment step fixed, unless another station has stored a
// sale under it since: then the next free one.
int saleNumber(db::Connection &c, int fixed)
{
    // fixed 0 or below means no number was fixed; a fixed number another station has used since,
    // e.g. 120, gives way to nextSaleNumber.
    if (fixed > 0 && !c.scalar(QStringLiteral("SELECT 1 FROM [Satislar] WHERE [SatisNo] = ?"), {fixed}).isValid())
        return fixed;
    return nextSaleNumber(c);
}

} // namespace

SaleCompletion::SaleCompletion(db::Connection &connection, core::RecordStamp stamp, const core::Clock &clock)
    : m_connection(connection), m_stamp(std::move(stamp)), m_clock(clock)
{
}

CompletedSale SaleCompletion::complete(const Checkout &in)
{
    db::Connection &c = m_connection;
    db::Transaction tx(c);

    const QList<Line> lines = openSaleLines(c);
    if (lines.isEmpty()) // completed already, or emptied meanwhile: nothing to write twice
        throw Error(QStringLiteral("Satılacak Ürünler Listesi Boş."));

    Money linesTotal, cost;
    for (const Line &l : lines) {
        linesTotal += l.amount;
        // Cost is unit cost times quantity per line, e.g. 2.50 times 3 gives 7.50; linesTotal sums
        // the line amounts already held to kuruş.
        cost += l.unitCost.times(l.quantity);
    }
    // the boxes give whole kuruş already; a caller's own figures are held to the same rule
    const Money discount = kurus::of(in.discount.value_or(Money()));
    const std::optional<Money> received =
        in.moneyReceived ? std::optional<Money>(kurus::of(*in.moneyReceived)) : std::nullopt;
    // The typed split parts are held to kuruş as well, before settleSplit checks them against the
    // payable.
    const SplitParts typedSplit{kurus::of(in.split.cash), kurus::of(in.split.card), kurus::of(in.split.debt)};

    CompletedSale done;
    done.payable = payableAmount(linesTotal, discount);
    SplitParts paid;
    switch (in.kind) {
    case PayKind::Cash:
        // Cash is short only against the payable; the cash recorded is the payable, and the change
        // is worked out separately for the movement.
        if (cashShort(received, done.payable))
            throw Error(cashShortMessage(*received, done.payable));
        paid.cash = done.payable;
        break;
    case PayKind::Card: paid.card = done.payable; break;
    case PayKind::OnAccount: paid.debt = done.payable; break;
    case PayKind::Split:
        // A split stands only when settleSplit returns parts; otherwise the error asks for a
        // remainder of zero.
        if (const auto settled = settleSplit(typedSplit, done.payable))
            paid = *settled;
        else
            throw Error(QStringLiteral("Kalan değeriniz \"0,00\"(sıfır) olmalıdır."));
        break;
    }
    // The on-account part is the debt share: the whole payable for OnAccount, the typed debt for
    // Split, zero otherwise.
    done.onAccount = paid.debt;

    QString customerName;
    // A given customer number must exist; without one, the sale may go through only when nothing
    // goes on account.
    if (in.musteriNo != 0) {
        const std::optional<QString> name = accounts::Customers(c, {}).name(in.musteriNo);
        if (!name)
            throw Error(QStringLiteral("Cari/Müşteri bulunamadı; silinmiş olabilir."));
        customerName = *name;
    } else if (in.kind == PayKind::OnAccount) {
        throw Error(QStringLiteral("Lütfen Cari Müşteriyi Seçiniz."));
    } else if (!done.onAccount.isZero()) {
        throw Error(QStringLiteral("Lütfen Cari/Müşteri Seçiniz."));
    }

    const QDateTime now = m_clock.now();
    const QDate today = now.date();
    const QTime time = now.time();
    // The number is chosen only after every check has passed, inside the same transaction as the
    // rows that use it.
    done.satisNo = saleNumber(c, in.saleNo);

    // The header's Kazanc holds the discount and AlisFiyati the total cost; MusteriAdi holds the
    // note, null when empty, while the customer's name goes on the lines.
    QVariantMap header{{QStringLiteral("SatisNo"), done.satisNo},
                       {QStringLiteral("MusteriNo"), in.musteriNo},
                       {QStringLiteral("SatisTarihi"), today},
                       {QStringLiteral("SatisSaati"), time},
                       {QStringLiteral("deger"), 1},
                       {QStringLiteral("ToplamTutar"), money(done.payable)},
                       {QStringLiteral("AlisFiyati"), money(cost)},
                       {QStringLiteral("Kazanc"), money(discount)},
                       {QStringLiteral("MusteriAdi"), textOrNull(in.note)},
                       {QStringLiteral("HareketTipi"), accounts::kind::PosSatis}};
    m_stamp.putOn(header);
    c.insert(QStringLiteral("Satislar"), header, db::Connection::KeepKey{});

    const QVariant customerNo = in.musteriNo != 0 ? QVariant(in.musteriNo) : QVariant();
    const QVariant customerText = in.musteriNo != 0 ? QVariant(customerName) : QVariant();
    products::Stock stock(tx);
    for (const Line &l : lines) {
        // known line by line: the sale's mark is lost when a sale is held or outlives the program
        const bool general = products::Stock::isAmountLine(l.urunNo, l.barcode);
        c.exec(QStringLiteral("INSERT INTO [SatilanUrunler] ([SatisNo], [UrunNo], [UrunAdi], [UrunSatisTutari], "
                              "[BirimSatisFiyati], [BirimAlisFiyati], [SatisTarihi], [DetayliTarih], [deger], [GrupNo], "
                              "[GrupAdi], [BirimAdedi], [MusteriNo], [MusteriAdi], [barkod]) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?, ?, ?, ?, ?)"),
               {done.satisNo, l.urunNo, l.urunAdi, money(l.amount), money(l.unitPrice), money(l.unitCost), today, time,
                general ? QVariant(QString::number(products::kGenelGroup)) : l.groupNo,
                general ? QVariant(QString(products::kGenelGroupName)) : l.groupName, money(l.quantity), customerNo, customerText,
                products::Stock::storedMark(l.urunNo, l.barcode)});
        if (!general)
            stock.take(l.urunNo, l.quantity);
    }

    QVariantMap movement{{QStringLiteral("tarih"), today},
                         {QStringLiteral("DetayliTarih"), time},
                         {QStringLiteral("deger"), 1},
                         {QStringLiteral("satisNo"), QString::number(done.satisNo)},
                         {QStringLiteral("nakit"), money(paid.cash)},
                         {QStringLiteral("kart"), money(paid.card)},
                         {QStringLiteral("borc"), money(paid.debt)},
                         {QStringLiteral("indirim"), money(discount)},
                         {QStringLiteral("alinanPara"), money(received.value_or(Money()))},
                         {QStringLiteral("paraUstu"), money(changeDue(received, done.payable))}};
    m_stamp.putOn(movement);
    c.insert(QStringLiteral("satisHareketleri"), movement);

    // An OnAccount sale is posted even when its payable is zero; for other kinds, only a non-zero
    // debt part posts.
    if (!done.onAccount.isZero() || in.kind == PayKind::OnAccount) {
        const QString description =
            in.kind == PayKind::Split
                ? accounts::AccountJournal::splitSaleDescription(done.satisNo, paid.cash, paid.card, paid.debt,
                                                                 in.note)
                : accounts::AccountJournal::saleDescription(done.satisNo, in.note);
        // Whatever wording the journal asks for, it gets this completion's own stamp.
        accounts::AccountJournal(c, [this](core::StampWording) { return m_stamp; }, m_clock).postSale(in.musteriNo, done.satisNo, done.onAccount, description);
    }

    // The open rows go inside the same transaction, so a call after a commit finds no lines and
    // throws at the empty check instead of storing the sale twice.
    deleteOpenSaleRows(c);
    tx.commit();
    return done;
}

} // namespace sales
