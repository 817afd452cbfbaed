/*
 * Collects the barcodes and the customer that an invoice operation left unchanged, and words them
 * for the owner. The same sentence pattern serves both the stock case and the price case.
 */
#include "SkippedSteps.h"

namespace invoices {

namespace {

// one product or several: "Barkodu 111 olan ürün silindiği için stoğu ...",
// "Barkodları 111, 333 olan ürünler silindiği için stokları ..."
QString productsDeleted(const QStringList &barcodes, const QString &ofOne, const QString &ofSeveral,
                        const QString &notDone)
{
    // No barcodes gives an empty string, which pricesNotTaken passes on as it is.
    if (barcodes.isEmpty())
        return {};
    // One flag picks the possessive, the noun and the caller's word together, so singular and
    // plural never mix.
    const bool one = barcodes.size() == 1;
    return QStringLiteral("%1 %2 olan %3 silindiği için %4 %5.")
        .arg(one ? QStringLiteral("Barkodu") : QStringLiteral("Barkodları"), barcodes.join(QStringLiteral(", ")),
             one ? QStringLiteral("ürün") : QStringLiteral("ürünler"), one ? ofOne : ofSeveral, notDone);
}

} // namespace

void SkippedSteps::skipProduct(const QString &barcode)
{
    // The contains check keeps each barcode once, so several lines of one product name it once, in
    // first-seen order.
    if (!barcodes.contains(barcode))
        barcodes << barcode;
}

QString SkippedSteps::text() const
{
    QStringList lines;
    if (!barcodes.isEmpty())
        lines << productsDeleted(barcodes, QStringLiteral("stoğu"), QStringLiteral("stokları"),
                                 QStringLiteral("değiştirilmedi"));
    if (customer)
        lines << QStringLiteral("\"%1\" carisi silindiği için bakiyesi değiştirilmedi.").arg(*customer);
    // The sentences are joined by carriage returns, one per line of the message.
    return lines.join(QLatin1Char('\r'));
}

QString pricesNotTaken(const QStringList &barcodes)
{
    return productsDeleted(barcodes, QStringLiteral("fiyatı"), QStringLiteral("fiyatları"),
                           QStringLiteral("güncellenmedi"));
}

} // namespace invoices
