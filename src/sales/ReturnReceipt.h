#pragma once

#include "core/Money.h"
#include "report/Report.h"

#include <QString>

class QWidget;

namespace frame {
struct PrintedDocument;
}

namespace db {
class Connection;
}

namespace sales {

// The return receipt (`frxReportiade`) of the open sale: "İADE FİŞİ", the
// shop's details ("frxDBDatasetAyarlar") and the returned lines
// ("frxDBDatasetGeciciSatilanUrunler") with their sum, on an 80 mm roll;
// with a discount, the built-in design states the amount credited under the
// sum and the discount ("frxDBDatasetIade"."indirim").
// A design kept for the run or a design file named for it replaces the
// built-in design as the sale receipt's does; printed ones go to the main window's report output.
class ReturnReceipt
{
public:
    static report::Design builtInDesign();

    // designFile: empty for the built-in design; printer: empty for the default one
    ReturnReceipt(const QString &designFile, const QString &printer, QWidget *messageParent = nullptr);
    // the design and printer of the settings `FisiadeTasarim` and `FisiadeYazicisi`
    static ReturnReceipt fromSettings(QWidget *messageParent = nullptr);
    // its printer and design settings
    static const frame::PrintedDocument &document();

    // lays the receipt out over the open sale as the database holds it now,
    // less the discount typed on the screen
    const report::PreparedReport &prepare(db::Connection &connection, Money discount = {});
    // the prepared receipt, without a dialog (Error when it cannot be printed)
    void print() const;
    void exportPdf(const QString &path) const { m_report.exportPdf(path); }
    const report::Report &report() const { return m_report; }

private:
    report::Report m_report;
};

} // namespace sales
