#include "BarcodeLabel.h"

#include "report/DataSetSource.h"

#include "db/DataSet.h"
#include "platform/Dialogs.h"
#include "platform/SettingsNames.h"
#include "platform/SettingsStore.h"
#include "report/DesignBuilder.h"
#include "report/DesignChoice.h"
#include "report/LabelBadge.h"

namespace products {

const QString &BarcodeLabel::sourceName()
{
    static const QString name = QStringLiteral("frxDBDatasetURUNLER");
    return name;
}

report::Design BarcodeLabel::builtInDesign()
{
    report::PageSetup page = report::PageSetup::custom(78, 33, {2.5, 3.3, 3.3, 2.7});
    page.name = QStringLiteral("barkod");
    report::DesignBuilder b(page);
    b.printer(QStringLiteral("Default"));
    report::BandBuilder label = b.page();
    const QString &source = sourceName();
    label.field(2, 0, 68, 8, source, QStringLiteral("UrunAdi"))
        .name(QStringLiteral("frxDBDatasetURUNLERUrunAdi"))
        .pixels(13)
        .bold();
    label.field(31, 8, 39, 14, source, QStringLiteral("BirimSatisFiyati"))
        .name(QStringLiteral("frxDBDatasetURUNLERBirimSatisFiyati"))
        .money()
        .pixels(36)
        .bold()
        .centre();
    label.barcode(6, 9, 20.9, 14.9, QStringLiteral("[%1.\"SeriNumarasi\"]").arg(source))
        .name(QStringLiteral("BarCode1"))
        .size(9)
        .centre();
    label.picture(53, 19, 27, 8, report::labelBadge()).name(QStringLiteral("Picture1"));
    return b.design();
}

BarcodeLabel::BarcodeLabel(const QString &designFile, const QString &printer, QWidget *messageParent)
    : m_report(report::chooseDesign(builtInDesign(), designFile, printer, [messageParent](const QString &message) {
          dialogs::warning(message + QStringLiteral("\rBarkod etiketi programın kendi tasarımı ile yazdırılacak."), {},
                           messageParent);
      }))
{
}

BarcodeLabel BarcodeLabel::fromSettings(QWidget *messageParent)
{
    SettingsStore settings;
    return BarcodeLabel(setting::printingValue(settings.read(setting::BarkodTasarim)),
                        setting::printingValue(settings.read(setting::BarkodYazicisi)), messageParent);
}

const report::PreparedReport &BarcodeLabel::prepare(db::DataSet &tableUrunler, const QString &column,
                                                    const QVariant &key)
{
    auto narrowed = tableUrunler.narrow(db::eq(column, key));
    if (tableUrunler.isEmpty()) {
        m_report = report::Report(m_report.design()); // no pages
        return m_report.prepared();
    }
    report::DataSetSource products(tableUrunler);
    m_report.bind(sourceName(), products);
    m_report.prepare();
    m_report.unbind(sourceName());
    return m_report.prepared();
}

const report::PreparedReport &BarcodeLabel::prepareByBarcode(db::DataSet &tableUrunler, const QString &barcode)
{
    return prepare(tableUrunler, QStringLiteral("SeriNumarasi"), barcode);
}

const report::PreparedReport &BarcodeLabel::prepareByUrunNo(db::DataSet &tableUrunler, int urunNo)
{
    return prepare(tableUrunler, QStringLiteral("UrunNo"), urunNo);
}

} // namespace products
