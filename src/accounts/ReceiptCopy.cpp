/*
 * Builds and previews the receipt copy of one sale. prepare reads the sale's payment rows, sold
 * lines and shop settings into data sets of its own, binds them to the report, lays it out and
 * unbinds them. preview shows only what the last successful prepare laid out. showReceiptCopy runs
 * both steps and shows the refusal message instead when there is one.
 */
#include "ReceiptCopy.h"

#include "accounts/documents/ReceiptCopyDesign.h"

#include "db/DataSet.h"
#include "frame/MainWindowServices.h"
#include "platform/Dialogs.h"
#include "report/DataSetSource.h"
#include "report/ReportOutput.h"

namespace accounts {

int ReceiptCopy::saleNumberOf(const QString &satisNo, const QString &aciklama)
{
    // Example: an empty satisNo with aciklama "42 nolu ..." gives the text "42", then 42. A text
    // that fails toInt, or a number of 0 or less, gives 0.
    QString text = satisNo.trimmed();
    if (text.isEmpty()) {
        const int at = aciklama.indexOf(QStringLiteral(" nolu"));
        if (at < 0)
            return 0;
        text = aciklama.left(at).trimmed();
    }
    bool ok = false;
    const int number = text.toInt(&ok);
    return ok && number > 0 ? number : 0;
}

ReceiptCopy::ReceiptCopy(db::Connection &connection) : m_connection(connection), m_report(ReceiptCopyDesign::builtIn()) {}

QString ReceiptCopy::prepare(int satisNo, std::optional<int> musteriNo)
{
    // This text is built up front but returned only when the sale has no lines.
    const QString notThere = QStringLiteral("%1 Nolu Fiş Bulunamadı.").arg(satisNo);
    // A number of 0 or less, which is what saleNumberOf returns when it finds none, gets its own
    // message before any query.
    if (satisNo <= 0)
        return QStringLiteral("Bu Harekete ait Fiş Numarası Bulunamadı.");
    // The lines make the sale; without its payment row (older data) the copy
    // still shows them, with the payment's fields empty.
    db::DataSet payment(m_connection, QStringLiteral("satisHareketleri"));
    // In satisHareketleri the sale number is passed as a string, as SaleReversal also does. The
    // lines below compare it as a number.
    payment.setFilter(db::eq(QStringLiteral("satisNo"), QString::number(satisNo)));
    payment.setOrder(QStringLiteral("no"));
    payment.open();
    db::DataSet lines(m_connection, QStringLiteral("SatilanUrunler"));
    db::Filter filter = db::eq(QStringLiteral("SatisNo"), satisNo);
    // With a customer number given, only that customer's lines of the sale are kept.
    if (musteriNo)
        filter &= db::eq(QStringLiteral("MusteriNo"), *musteriNo);
    lines.setFilter(filter);
    lines.setOrder(QStringLiteral("UrunSatisNo"));
    if (lines.isEmpty())
        return notThere;
    db::DataSet shop(m_connection, QStringLiteral("ayarlar"));
    shop.open();
    report::DataSetSource paymentRows(payment), lineRows(lines), shopRows(shop);
    m_report.bind(ReceiptCopyDesign::paymentSource(), paymentRows);
    m_report.bind(ReceiptCopyDesign::linesSource(), lineRows);
    m_report.bind(ReceiptCopyDesign::shopSource(), shopRows);
    m_report.prepare();
    // Unbinding after prepare drops the sources that point at these local data sets before they go
    // out of scope. The laid-out result stays in m_report for preview.
    for (const QString *name : {&ReceiptCopyDesign::paymentSource(), &ReceiptCopyDesign::linesSource(), &ReceiptCopyDesign::shopSource()})
        m_report.unbind(*name);
    return QString();
}

void ReceiptCopy::preview(QWidget *parent) const { frame::reportOutput().preview(m_report, parent); }

void showReceiptCopy(db::Connection &connection, int satisNo, std::optional<int> musteriNo, QWidget *parent)
{
    ReceiptCopy copy(connection);
    const QString message = copy.prepare(satisNo, musteriNo);
    if (!message.isEmpty()) {
        dialogs::information(message, {}, parent);
        return;
    }
    copy.preview(parent);
}

} // namespace accounts
