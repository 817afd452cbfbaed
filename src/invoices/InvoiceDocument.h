#pragma once

#include "report/Report.h"

#include <QString>

class QWidget;

namespace db {
class Connection;
}

namespace invoices {

// The invoice document (`frxReportAnlikFatura`): the shop's details, the
// customer, the invoice's header and totals from this till's print copy, one
// row per working line, on A4. A design kept for the run by the designer, else
// a design file named for it (`FaturaTasarim`), replaces the built-in design
// at each print; one that is missing or cannot
// be read is told to the user and the built-in design prints instead.
class InvoiceDocument
{
public:
    static const QString &shopSource();      // "frxDBDatasetAyarlar": `ayarlar`
    static const QString &printCopySource(); // "frxDBDatasetgecicifaturahizli": `GeciciFaturahizli`
    static const QString &customerSource();  // "frxDBDatasetMusteriler": the invoice's customer
    static const QString &linesSource();     // "frxDBGeciciFatura": the working lines

    // designFile: empty for the built-in design; printer: empty for the default one
    InvoiceDocument(const QString &designFile, const QString &printer, QWidget *messageParent = nullptr);
    // the design and printer of the settings `FaturaTasarim` and `FaturaYazicisi`
    static InvoiceDocument fromSettings(QWidget *messageParent = nullptr);

    // lays the invoice out over this till's print copy and working lines as the
    // database holds them now, for the customer with this key
    const report::PreparedReport &prepare(db::Connection &connection, int musteriNo);

    void print() const;
    void exportPdf(const QString &path) const { m_report.exportPdf(path); }
    // the modal preview, from which the user prints or saves a PDF
    void preview(QWidget *parent) const;
    const report::Report &report() const { return m_report; }

private:
    report::Report m_report;
};

} // namespace invoices
