#pragma once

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

// The sale receipt (`frxReportFisim`) of the open sale: its lines
// ("frxDBDatasetGeciciSatilanUrunler", in the order they were rung up), its
// newest payment row ("frxDBDatasetgecicisatishareketleri") and the shop's
// details ("frxDBDatasetAyarlar"), on an 80 mm roll. With a discount the
// built-in design states the amount charged under "Ara Toplam" and "İndirim".
//
// A design the designer kept for the run, else a design file named for it,
// replaces the built-in design; a file that is missing or cannot be read is
// told to the user and the built-in design prints instead.
class Receipt
{
public:
    static report::Design builtInDesign();
    static const QString &linesSource();
    static const QString &paymentSource();
    static const QString &shopSource();

    // designFile: empty for the built-in design; printer: empty for the default one
    Receipt(const QString &designFile, const QString &printer, QWidget *messageParent = nullptr);
    // the design and printer of the settings `FisTasarim` and `FisYazicisi`
    static Receipt fromSettings(QWidget *messageParent = nullptr);
    // its printer and design settings
    static const frame::PrintedDocument &document();

    // lays the receipt out over the open sale as the database holds it now
    const report::PreparedReport &prepare(db::Connection &connection);

    // the prepared receipt, without a dialog (Error when it cannot be printed)
    void print() const;
    void exportPdf(const QString &path) const { m_report.exportPdf(path); }
    void preview(QWidget *parent) const;
    const report::Report &report() const { return m_report; }

private:
    report::Report m_report;
};

// The built-in design in the form the sale needs: discounted when a discount
// was given, plain otherwise. A design of the shop's own prints as it is.
void fitBuiltInDesign(report::Report &report, const report::Design &plain, const report::Design &discounted,
                      bool discount);

} // namespace sales
