#include "ImportLabel.h"

#include "core/TurkishText.h"
#include "platform/Dialogs.h"
#include "platform/SettingsNames.h"
#include "report/DesignBuilder.h"
#include "report/DesignChoice.h"
#include "report/LabelBadge.h"
#include "report/MemoryDataSource.h"

namespace shell {

namespace {

LabelPrintRecorder *recorder = nullptr;

QStringList fieldNames()
{
    QStringList names;
    for (int i = 1; i <= 10; ++i)
        names << QStringLiteral("Alan%1").arg(i);
    return names;
}

} // namespace

LabelPrintRecorder::LabelPrintRecorder(const QString &pdfFolder) : m_pdfFolder(pdfFolder)
{
    recorder = this;
}

LabelPrintRecorder::~LabelPrintRecorder()
{
    recorder = nullptr;
}

const QString &ImportLabel::sourceName()
{
    static const QString name = QStringLiteral("frxDBDatasetTABLE1");
    return name;
}

report::Design ImportLabel::builtInDesign()
{
    report::PageSetup page = report::PageSetup::custom(78, 33, {2.5, 3.3, 3.3, 2.7});
    page.name = QStringLiteral("barkod");
    report::DesignBuilder b(page);
    b.printer(QStringLiteral("Default"));
    report::BandBuilder label = b.page();
    const QString &source = sourceName();
    label.field(2, 0, 68, 8, source, QStringLiteral("Alan1"))
        .name(QStringLiteral("frxDBDatasetTABLE1Alan1"))
        .pixels(13)
        .bold();
    label.field(31, 8, 39, 14, source, QStringLiteral("Alan4"))
        .name(QStringLiteral("frxDBDatasetTABLE1Alan4"))
        .money()
        .pixels(36)
        .bold()
        .centre();
    label.barcode(6, 9, 20.9, 14.9, QStringLiteral("[%1.\"Alan2\"]").arg(source))
        .name(QStringLiteral("BarCode1"))
        .size(9)
        .centre();
    label.picture(53, 19, 27, 8, report::labelBadge()).name(QStringLiteral("Picture1"));
    return b.design();
}

ImportLabel::ImportLabel(const QString &barkodTasarim, const QString &designBox, const QString &printerBox,
                         QWidget *messageParent)
{
    if (setting::printingValue(barkodTasarim.trimmed()).isEmpty()) {
        m_report = report::Report(builtInDesign());
        return;
    }
    m_report = report::chooseDesign(builtInDesign(), setting::printingValue(designBox.trimmed()),
                                    setting::printingValue(printerBox.trimmed()), [messageParent](const QString &message) {
                                        dialogs::warning(message
                                                             + QStringLiteral("\rBarkod etiketi programın kendi "
                                                                              "tasarımı ile yazdırılacak."),
                                                         {}, messageParent);
                                    });
}

const report::PreparedReport &ImportLabel::prepare(const ProductImport::LabelRow &row)
{
    QVariantList values;
    for (int i = 0; i < 10; ++i)
        values << row.fields.value(i);
    // the price is shown as money: a text that reads as one becomes one
    if (const auto price = trtext::parseTypedQuantity(row.fields.value(3)))
        values[3] = QVariant::fromValue(*price);
    report::MemoryDataSource source(fieldNames());
    source.addRow(values);
    m_report.bind(sourceName(), source);
    m_report.prepare();
    m_report.unbind(sourceName());
    return m_report.prepared();
}

void ImportLabel::print(const QList<ProductImport::LabelRow> &rows)
{
    for (const ProductImport::LabelRow &row : rows) {
        prepare(row);
        if (recorder) {
            recorder->m_jobs.append({m_report.prepared(), m_report.printerName()});
            if (!recorder->m_pdfFolder.isEmpty())
                m_report.exportPdf(QStringLiteral("%1/%2.pdf").arg(recorder->m_pdfFolder).arg(recorder->m_jobs.size()));
        } else
            m_report.print();
    }
}

} // namespace shell
