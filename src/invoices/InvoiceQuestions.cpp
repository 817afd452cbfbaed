/*
 * Asks the two questions that follow a saved invoice: whether to copy the line prices into their
 * products, and whether to print the invoice. Errors of the price update are shown, not thrown.
 */
#include "InvoiceQuestions.h"

#include "InvoiceDocument.h"
#include "InvoicePosting.h"
#include "SkippedSteps.h"

#include "core/Error.h"
#include "platform/Dialogs.h"

namespace invoices {

namespace {
const QString kTitle = QStringLiteral("FATURA");
}

void offerPriceUpdate(db::Connection &connection, InvoiceLines &lines, QWidget *window)
{
    if (!dialogs::askYesNo(QStringLiteral("Ürünler Üzerinden yaptığınız Değişikleri Kaydetmek ister misiniz?."), kTitle,
                           window))
        return;
    PriceUpdate update;
    try {
        update = updatePurchasePrices(connection, lines);
    } catch (const Error &e) {
        // the invoice is stored; it can still be printed
        dialogs::error(e.message(), QString(), window);
        return;
    }
    // When no product took a price, only the skipped list is shown as a warning; otherwise success
    // is reported, with that list appended.
    if (update.taken == 0 && !update.skipped.isEmpty()) {
        dialogs::warning(pricesNotTaken(update.skipped), QString(), window);
        return;
    }
    QString done = QStringLiteral("Güncelleme Başarılı");
    if (!update.skipped.isEmpty())
        done += QStringLiteral("\r\r") + pricesNotTaken(update.skipped);
    dialogs::information(done, QString(), window);
}

bool offerPrint(db::Connection &connection, int musteriNo, QWidget *window)
{
    const dialogs::Answer answer = dialogs::yesNoCancel(
        QStringLiteral("Fatura Başarılı bir şekilde kaydedildi.\r\r  Faturayı yazdırmak ister misiniz?"), kTitle, window);
    // Cancel returns false; No returns true without printing; Yes previews this customer's invoice
    // first.
    if (answer == dialogs::Answer::Cancel)
        return false;
    if (answer == dialogs::Answer::Yes) {
        InvoiceDocument document = InvoiceDocument::fromSettings(window);
        document.prepare(connection, musteriNo);
        document.preview(window);
    }
    return true;
}

} // namespace invoices
