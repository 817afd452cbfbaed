/*
 * Turns the open sale's figures into what the payment step checks, stores and shows. It works out
 * the payable as lines less discount in whole kuruş, checks a split and a short cash payment, and
 * builds the payment-row and dialog texts. paymentRow builds a PaymentRow from a Checkout;
 * recordPayment then writes it in one transaction that fixes the sale number and gives it to this
 * till's lines. Customer lookups read `Musteriler`, and saleMargin reads this till's lines to warn
 * when a discount would sell below cost.
 */
#include "Payment.h"

#include "Checkout.h"

#include "core/Kurus.h"
#include "core/TurkishText.h"
#include "db/Connection.h"
#include "db/Transaction.h"
#include "OpenSale.h"

#include <QStringList>

namespace sales {

namespace {

// CRLF-ended line that goes before the payment text whenever a debt needs a named customer.
const QString kCustomerLine = QStringLiteral("Müşteri Adı: %1\r\n");

// "NAKİT", "KART", "BORÇ" for the parts that are not zero, in this order
QStringList partNames(const SplitParts &parts)
{
    // A split of cash 10 and debt 5 gives NAKİT and BORÇ; a part of zero is left out.
    QStringList names;
    if (!parts.cash.isZero())
        names << QStringLiteral("NAKİT");
    if (!parts.card.isZero())
        names << QStringLiteral("KART");
    if (!parts.debt.isZero())
        names << QStringLiteral("BORÇ");
    return names;
}

std::optional<SaleCustomer> firstCustomer(db::Connection &connection, const QString &column, const QVariant &value)
{
    // The column is quoted as a name, and ordering by key makes the lowest `MusteriNo` win when
    // names repeat.
    db::Query q = connection.query(
        QStringLiteral("SELECT [MusteriNo], [AdiSoyadi], [ToplamBorc], [BabaAdi] FROM [Musteriler] WHERE %1 = ? "
                       "ORDER BY [MusteriNo]")
            .arg(db::Connection::quoteName(column)),
        {value});
    if (!q.next())
        return std::nullopt;
    // Blacklisted only when `BabaAdi` is exactly "1".
    return SaleCustomer{q.integer(0), q.text(1), q.money(2), q.text(3) == QLatin1String("1")};
}

} // namespace

// A total carried over from a line with fractions of a kuruş is brought to whole kuruş here, after
// the discount is taken off.
Money payableAmount(Money linesTotal, Money discount) { return kurus::of(linesTotal - discount); }

std::optional<SplitParts> settleSplit(const SplitParts &typed, Money payable)
{
    // Exact equality with no tolerance: payable 100,00 with parts of 60 and 30 is refused.
    if (typed.cash + typed.card + typed.debt != payable)
        return std::nullopt;
    return typed;
}

bool cashShort(const std::optional<Money> &received, Money payable)
{
    // No amount received is taken as exactly the payable, so it is never short.
    return received && *received < payable;
}

Money changeDue(const std::optional<Money> &received, Money payable)
{
    return received ? *received - payable : Money();
}

QString cashShortMessage(Money received, Money payable)
{
    return QStringLiteral("Alınan Para, Toplam Tutardan az olamaz.\rToplam Tutar : %1\rAlınan Para : %2\rEksik : %3")
        .arg(trtext::formatN2(payable), trtext::formatN2(received), trtext::formatN2(payable - received));
}

QString paymentRowKind(PayKind kind, const SplitParts &parts)
{
    switch (kind) {
    case PayKind::Cash: return QStringLiteral("Nakit");
    case PayKind::Card: return QStringLiteral("Kredi Kartı");
    case PayKind::OnAccount: return QStringLiteral("Borç");
    case PayKind::Split: break;
    }
    // Split parts are joined by '+' with no spaces; the dialog joins them with " + ".
    return partNames(parts).join(QLatin1Char('+'));
}

QString dialogPaymentText(PayKind kind, const SplitParts &parts, const QString &customer)
{
    const QString prefix = QStringLiteral("Ödeme Türü : ");
    switch (kind) {
    case PayKind::Cash: return prefix + QStringLiteral("NAKİT ");
    case PayKind::Card: return prefix + QStringLiteral("BANKA/KREDİ KARTI ");
    case PayKind::OnAccount:
        // An empty result asks the dialog to keep its own caption when a debt has no customer.
        return customer.isEmpty() ? QString() : kCustomerLine.arg(customer) + prefix + QStringLiteral("BORÇ ");
    case PayKind::Split: break;
    }
    const QString text = prefix + partNames(parts).join(QStringLiteral(" + "));
    if (parts.debt.isZero())
        return text;
    // A split with a debt part needs a customer just like an on-account sale.
    return customer.isEmpty() ? QString() : kCustomerLine.arg(customer) + text;
}

QString shownAmount(Money amount) { return trtext::formatN2(amount); }

std::optional<Money> amountOf(const QString &text)
{
    const std::optional<Money> typed = trtext::parseAmountOrZero(text);
    // A blank box is zero, and a text that is no amount stays nullopt rather than turning into
    // zero.
    return typed ? std::optional<Money>(kurus::of(*typed)) : std::nullopt;
}

PaymentRow paymentRow(const Checkout &checkout, Money payable)
{
    const std::optional<Money> &received = checkout.moneyReceived;
    PaymentRow row;
    row.indirim = checkout.discount ? trtext::formatShort(*checkout.discount) : QStringLiteral("0");
    row.paraUstu = received ? shownAmount(changeDue(received, payable)) : QStringLiteral("0");
    // With no money typed, a named customer records "0" received; otherwise the exact payable.
    if (received)
        row.alinanPara = trtext::formatShort(*received);
    else
        row.alinanPara = checkout.customerName.isEmpty() ? shownAmount(payable) : QStringLiteral("0");
    row.hareketTipi = paymentRowKind(checkout.kind, checkout.split);
    return row;
}

int recordPayment(db::Connection &connection, const PaymentRow &row, const core::RecordStamp &stamp)
{
    // the number is taken here, where the receipt gets it: a payment row that
    // holds it keeps every other till from taking it before the sale is stored
    db::Transaction tx(connection);
    // The number is taken inside the transaction and every line of this till is renumbered to it
    // before the payment row holds it.
    const int saleNo = nextSaleNumber(connection);
    connection.exec(QStringLiteral("UPDATE [GeciciSatilanUrunler] SET [SatisNo] = ? WHERE [Istasyon] = ?"),
                    {saleNo, connection.station()});
    QVariantMap values{{QStringLiteral("Istasyon"), connection.station()},
                       {QStringLiteral("SatisNo"), saleNo},
                       {QStringLiteral("indirim"), row.indirim},
                       {QStringLiteral("paraUstu"), row.paraUstu},
                       {QStringLiteral("alinanPara"), row.alinanPara},
                       {QStringLiteral("HareketTipi"), row.hareketTipi}};
    // The stamp adds its own fields to the row before the insert.
    stamp.putOn(values);
    connection.insert(QStringLiteral("gecicisatisHareketleri"), values);
    tx.commit();
    return saleNo;
}

std::optional<SaleCustomer> customerByKey(db::Connection &connection, int musteriNo)
{
    return firstCustomer(connection, QStringLiteral("MusteriNo"), musteriNo);
}

std::optional<SaleCustomer> customerByName(db::Connection &connection, const QString &name)
{
    return firstCustomer(connection, QStringLiteral("AdiSoyadi"), name);
}

SaleMargin saleMargin(db::Connection &connection)
{
    SaleMargin margin;
    db::Query q = connection.query(
        QStringLiteral("SELECT [BirimAdedi], [UrunSatisTutari], [AlisFiyati] FROM [GeciciSatilanUrunler] "
                       "WHERE [Istasyon] = ?"),
        {connection.station()});
    while (q.next()) {
        // A quantity text that does not parse counts as zero, adding no cost.
        const Quantity quantity = trtext::parseAmount(q.text(0)).value_or(Quantity());
        margin.saleValue += kurus::of(q.money(1));
        // Cost is summed unrounded and brought to kuruş once afterwards: 3 × 0,333 gives 0,999 and
        // then 1,00, not 3 × 0,33.
        margin.cost += q.money(2).times(quantity);
    }
    margin.cost = kurus::of(margin.cost);
    return margin;
}

QString lossWarning(const SaleMargin &margin)
{
    // The amount shown is largestDiscount(), the sale value less the cost.
    return QStringLiteral("Zarar etmiş oluyorsunuz. Biginize.\r\nZarar etmemek için en fazla ")
           + trtext::formatShort(margin.largestDiscount()) + QStringLiteral(" tl indirim yapınız.");
}

} // namespace sales
