/*
 * Holds the four printed documents' report names, settings keys and texts in one static table, and
 * reads and writes each document's printer and design through the settings store. Reading and
 * saving both pass through setting::printingValue, so one conversion serves both directions.
 * unusable builds the warning shown when a named design file cannot serve. PrinterBox and
 * designFilesHere supply what the settings window's boxes list.
 */
#include "PrintedDocuments.h"

#include "platform/Dialogs.h"
#include "platform/SettingsNames.h"
#include "platform/SettingsStore.h"

#include <QDir>

namespace frame {

const QList<PrintedDocument> &PrintedDocument::all()
{
    // Built once, on the first call; the entries follow the Kind order, which of() relies on.
    static const QList<PrintedDocument> documents = {
        {Receipt, QStringLiteral("frxReportFisim"), setting::FisYazicisi, setting::FisTasarim, QStringLiteral("Fiş Yazıcı"), QStringLiteral("Fiş Tasarım"),
         QStringLiteral("Fiş Ayarlarını Kaydet"), QStringLiteral("Fiş Ayarlarınız Başarılı Bir Şekilde Kaydedilmiştir."),
         QStringLiteral("Fiş \r\nTasarım«»Dizayn"), QStringLiteral("Fiş programın kendi tasarımı ile yazdırılacak.")},
        {BarcodeLabel, QStringLiteral("frxReportbarkod"), setting::BarkodYazicisi, setting::BarkodTasarim, QStringLiteral("Barkod Yazıcı"),
         QStringLiteral("Barkod Tasarım"), QStringLiteral("Barkod Ayarlarını Kaydet"),
         QStringLiteral("Barkod Ayarlarınız Başarılı Bir Şekilde Kaydedilmiştir."),
         QStringLiteral("Barkod\r\nTasarım«»Dizayn"),
         QStringLiteral("Barkod etiketi programın kendi tasarımı ile yazdırılacak.")},
        {Invoice, QStringLiteral("frxReportAnlikFatura"), setting::FaturaYazicisi, setting::FaturaTasarim, QStringLiteral("Fatura Yazıcı"),
         QStringLiteral("Fatura Tasarım"), QStringLiteral("Fatura Ayarlarını Kaydet"),
         QStringLiteral("Fatura Ayarlarınız Başarılı Bir Şekilde Kaydedilmiştir."),
         QStringLiteral("Fatura\r\nTasarım«»Dizayn"), QStringLiteral("Fatura programın kendi tasarımı ile yazdırılacak.")},
        {ReturnReceipt, QStringLiteral("frxReportiade"), setting::FisiadeYazicisi, setting::FisiadeTasarim, QStringLiteral("Fiş İade Yazıcı"),
         QStringLiteral("Fiş İade Tasarım"), QStringLiteral("Fiş İade Ayarlarını Kaydet"),
         QStringLiteral("Fiş İade Ayarlarınız Başarılı Bir Şekilde Kaydedilmiştir."),
         QStringLiteral("Fiş İade\r\nTasarım«»Dizayn"),
         QStringLiteral("İade fişi programın kendi tasarımı ile yazdırılacak.")},
    };
    return documents;
}

const PrintedDocument &PrintedDocument::of(Kind kind)
{
    // at() indexes by the enum's value, so Receipt is entry 0 and ReturnReceipt entry 3.
    return all().at(kind);
}

QString PrintedDocument::storedPrinter() const
{
    // A fresh SettingsStore is made for each read.
    return setting::printingValue(SettingsStore().read(printerValue));
}

QString PrintedDocument::storedDesign() const
{
    return setting::printingValue(SettingsStore().read(designValue));
}

void PrintedDocument::save(const QString &printerText, const QString &designText) const
{
    SettingsStore settings;
    settings.write(printerValue, setting::printingValue(printerText));
    settings.write(designValue, setting::printingValue(designText));
}

std::function<void(const QString &)> PrintedDocument::unusable(QWidget *messageParent) const
{
    // The notice is copied into the callback, so the callback does not depend on this
    // PrintedDocument; messageParent is held only as a pointer.
    return [notice = builtInNotice, messageParent](const QString &message) {
        // The engine's message comes first, then a carriage return and the built-in notice.
        dialogs::warning(message + QLatin1Char('\r') + notice, {}, messageParent);
    };
}

PrinterBox PrinterBox::fill(const QString &stored, const QStringList &installed)
{
    // none stored means the default printer, whichever it is when the document
    // prints: shown as "BOŞ", it is saved again as none, not as today's default
    return {installed, stored.isEmpty() ? setting::noPrintingChoice() : stored};
}

QStringList designFilesHere(const QString &pattern)
{
    // Only file names, not paths, are returned, relative to whatever the working directory is at
    // the time of the call.
    return QDir::current().entryList({pattern}, QDir::Files, QDir::Name);
}

} // namespace frame
