#pragma once

#include "ProductImport.h"

#include "report/Report.h"

#include <QList>
#include <QString>

class QWidget;

namespace shell {

// The import's barcode label (`frxReportBARKOD`): one 78 × 33 mm label per
// staging row, each its own print job, read through the report source
// "frxDBDatasetTABLE1" (fields Alan1 .. Alan10 of `Tablo3`): the name, the
// sale price and the barcode as Code 128 bars.
class ImportLabel
{
public:
    static const QString &sourceName();
    static report::Design builtInDesign();

    // The label as the window's boxes choose it. The boxes count only once a
    // product label design is set (barkodTasarim, the `BarkodTasarim`
    // setting); until then the built-in design prints on the default printer.
    // A design box at "BOŞ" or empty gives the built-in design, a file that
    // cannot be used is told (messageParent) and the built-in design serves;
    // a printer box at "BOŞ" or empty means the default printer.
    ImportLabel(const QString &barkodTasarim, const QString &designBox, const QString &printerBox,
                QWidget *messageParent = nullptr);

    const report::Report &report() const { return m_report; }

    // Lays out and prints one label per row, in order (Error at the first
    // label that cannot be printed).
    void print(const QList<ProductImport::LabelRow> &rows);
    // the label of one row, laid out
    const report::PreparedReport &prepare(const ProductImport::LabelRow &row);

private:
    report::Report m_report;
};

} // namespace shell
