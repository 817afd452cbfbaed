#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace invoices {

// What an invoice operation left out because the record it would change was
// deleted since: the products (by barcode) whose stock did not move, the
// customer whose balance did not move. The owner is told, in words that say
// the record was deleted.
struct SkippedSteps {
    QStringList barcodes; // each once, in the order of the lines
    std::optional<QString> customer; // the name the invoice carries; none: the balance moved

    void skipProduct(const QString &barcode);
    bool isEmpty() const { return barcodes.isEmpty() && !customer; }
    // the sentences for the owner, one a line; empty when nothing was left out
    QString text() const;
};

// "Barkodu 111 olan ürün silindiği için fiyatı güncellenmedi." (or the plural)
QString pricesNotTaken(const QStringList &barcodes);

} // namespace invoices
