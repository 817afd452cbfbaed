/*
 * Prints one product's barcode label. The constructor picks the design through
 * report::chooseDesign. The prepare methods narrow the product table to one product and lay the
 * label out from it. print, preview and exportPdf then output the report last prepared.
 */
#include "BarcodeLabel.h"

#include "products/documents/BarcodeLabelDesign.h"

#include "frame/MainWindowServices.h"
#include "frame/PrintedDocuments.h"
#include "report/DataSetSource.h"

#include "db/DataSet.h"
#include "report/DesignChoice.h"
#include "report/ReportOutput.h"

namespace products {

const QString &BarcodeLabel::sourceName() { return BarcodeLabelDesign::sourceName(); }

report::Design BarcodeLabel::builtInDesign() { return BarcodeLabelDesign::builtIn(); }

BarcodeLabel::BarcodeLabel(const QString &designFile, const QString &printer, QWidget *messageParent)
    : m_report(report::chooseDesign(document().reportName, builtInDesign(), designFile, printer,
                                    document().unusable(messageParent)))
{
}

const frame::PrintedDocument &BarcodeLabel::document()
{
    return frame::PrintedDocument::of(frame::PrintedDocument::BarcodeLabel);
}

BarcodeLabel BarcodeLabel::fromSettings(QWidget *messageParent)
{
    return BarcodeLabel(document().storedDesign(), document().storedPrinter(), messageParent);
}

const report::PreparedReport &BarcodeLabel::prepare(db::DataSet &tableUrunler, const QString &column,
                                                    const QVariant &key)
{
    // narrowed is kept in a local, so the narrowing lasts until prepare returns.
    auto narrowed = tableUrunler.narrow(db::eq(column, key));
    if (tableUrunler.isEmpty()) {
        // A fresh report on the same design replaces the last one, so a label laid out earlier
        // leaves no pages behind.
        m_report = report::Report(m_report.design()); // no pages
        return m_report.prepared();
    }
    report::DataSetSource products(tableUrunler);
    m_report.bind(sourceName(), products);
    m_report.prepare();
    // The source is unbound before products, a local referring to the table, goes out of scope.
    m_report.unbind(sourceName());
    return m_report.prepared();
}

const report::PreparedReport &BarcodeLabel::prepareByBarcode(db::DataSet &tableUrunler, const QString &barcode)
{
    // A barcode is matched in the SeriNumarasi column.
    return prepare(tableUrunler, QStringLiteral("SeriNumarasi"), barcode);
}

const report::PreparedReport &BarcodeLabel::prepareByUrunNo(db::DataSet &tableUrunler, int urunNo)
{
    return prepare(tableUrunler, QStringLiteral("UrunNo"), urunNo);
}

void BarcodeLabel::print() const { frame::reportOutput().print(m_report); }

bool BarcodeLabel::preview(QWidget *parent) const { return frame::reportOutput().preview(m_report, parent); }

} // namespace products
