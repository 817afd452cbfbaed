#pragma once

#include "report/Report.h"

#include <QString>

class QWidget;

namespace frame {
struct PrintedDocument;
}

namespace db {
class DataSet;
}

namespace products {

// The barcode label of one product: its name, its sale price and its barcode
// as Code 128 bars on a 78 × 33 mm sticker, read from the shared product
// table (report source "frxDBDatasetURUNLER") narrowed to the product.
//
// A design the designer kept for the run, else a design file named for it,
// replaces the built-in design; a file that is missing or cannot be read is
// told to the user and the built-in design prints instead. The printer name (`BarkodYazicisi`) applies to either
// design; empty, "Default" or "Varsayılan" mean the default printer.
class BarcodeLabel
{
public:
    // the built-in design (`frxReportbarkod`)
    static report::Design builtInDesign();
    static const QString &sourceName();

    // designFile: empty for the built-in design. messageParent: where the
    // message about an unusable design file is shown.
    BarcodeLabel(const QString &designFile, const QString &printer, QWidget *messageParent = nullptr);
    // the design and printer of the settings `BarkodTasarim` and `BarkodYazicisi`
    static BarcodeLabel fromSettings(QWidget *messageParent = nullptr);
    // its printer and design settings
    static const frame::PrintedDocument &document();

    // Lays the label out for the product with this barcode / this UrunNo. The
    // table's filter is as it was afterwards. No such product: no page.
    const report::PreparedReport &prepareByBarcode(db::DataSet &tableUrunler, const QString &barcode);
    const report::PreparedReport &prepareByUrunNo(db::DataSet &tableUrunler, int urunNo);

    // the prepared label (Error when it cannot be output)
    void print() const;
    // true when it was printed from the preview
    bool preview(QWidget *parent) const;
    void exportPdf(const QString &path) const { m_report.exportPdf(path); }
    const report::Report &report() const { return m_report; }

private:
    const report::PreparedReport &prepare(db::DataSet &tableUrunler, const QString &column, const QVariant &key);
    report::Report m_report;
};

} // namespace products
