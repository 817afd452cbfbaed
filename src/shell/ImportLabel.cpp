/*
 * Prints import labels one row at a time. The constructor settles on a design from the settings
 * and the window's boxes. prepare binds a one-row, ten-field memory source and lays the label out.
 * print repeats that for each row and sends each layout to the report output.
 */
#include "ImportLabel.h"

#include "frame/MainWindowServices.h"
#include "frame/PrintedDocuments.h"
#include "core/TurkishText.h"
#include "platform/SettingsNames.h"
#include "report/DesignChoice.h"
#include "report/LabelDesign.h"
#include "report/MemoryDataSource.h"
#include "report/ReportOutput.h"

namespace shell {

namespace {

// These are Alan1 to Alan10, one name for each of the ten values prepare puts in a row.
QStringList fieldNames()
{
    QStringList names;
    for (int i = 1; i <= 10; ++i)
        names << QStringLiteral("Alan%1").arg(i);
    return names;
}

} // namespace

const QString &ImportLabel::sourceName()
{
    static const QString name = QStringLiteral("frxDBDatasetTABLE1");
    return name;
}

report::Design ImportLabel::builtInDesign()
{
    return report::builtInLabelDesign(sourceName(),
                                      {QStringLiteral("Alan1"), QStringLiteral("Alan4"), QStringLiteral("Alan2")});
}

ImportLabel::ImportLabel(const QString &barkodTasarim, const QString &designBox, const QString &printerBox,
                         QWidget *messageParent)
{
    if (setting::printingValue(barkodTasarim.trimmed()).isEmpty()) {
        m_report = report::Report(builtInDesign());
        return;
    }
    m_report = report::chooseDesign(builtInDesign(), setting::printingValue(designBox.trimmed()),
                                    setting::printingValue(printerBox.trimmed()),
                                    frame::PrintedDocument::of(frame::PrintedDocument::BarcodeLabel).unusable(messageParent));
}

const report::PreparedReport &ImportLabel::prepare(const ProductImport::LabelRow &row)
{
    QVariantList values;
    // QList::value gives a default value past the end, so a row with fewer than ten fields still
    // yields ten columns.
    for (int i = 0; i < 10; ++i)
        values << row.fields.value(i);
    // the price is shown as money: a text that reads as one becomes one
    if (const auto price = trtext::parseTypedQuantity(row.fields.value(3)))
        values[3] = QVariant::fromValue(*price);
    report::MemoryDataSource source(fieldNames());
    source.addRow(values);
    m_report.bind(sourceName(), source);
    m_report.prepare();
    // The source is local to this function, so it is unbound before it goes out of scope; the
    // prepared layout stays in m_report.
    m_report.unbind(sourceName());
    return m_report.prepared();
}

void ImportLabel::print(const QList<ProductImport::LabelRow> &rows)
{
    for (const ProductImport::LabelRow &row : rows) {
        prepare(row);
        frame::reportOutput().print(m_report);
    }
}

} // namespace shell
