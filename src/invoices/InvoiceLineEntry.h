#pragma once

#include "InvoiceWindowLayout.h"

#include "frame/ScanBurst.h"
#include "products/ProductPicker.h"

#include <QObject>

namespace frame {
class MainWindowServices;
}

namespace invoices {

class InvoiceLineModel;
class InvoiceLines;

// How the lines are entered in both invoice windows: a barcode typed or
// scanned (also into another control of the window) or a product picked
// becomes a line of the kind's price, the grid edits a line's cells, and the
// totals under the grid follow the lines and "KDV'siz Fiyat". The window
// keeps what differs: when a barcode may be typed, and where the focus goes.
class InvoiceLineEntry : public QObject, public products::ProductPickTarget
{
    Q_OBJECT
public:
    InvoiceLineEntry(frame::MainWindowServices &main, InvoiceLines &lines, const LineEntryControls &controls,
                     QWidget *window);
    ~InvoiceLineEntry() override;

    enum class Entered { Nothing, Line, Unknown };
    // The barcode box's text as a product, at the price of the kind: a new
    // line or one counted up, or "Ürün Stokta Mevcut Değil". The box is emptied.
    Entered enterBarcode(const QString &faturaTipi);
    // "Stok Listesi": the product picker hands its picks to these lines, at
    // the price of the kind the invoice has when it opens
    void openPicker(const QString &faturaTipi);
    // a pick: a line added or counted up; the grid takes the keys
    void productPicked(const products::PickedProduct &product) override;

    // after the lines changed: the grid usable while it has lines, the totals anew
    void linesChanged();
    void showTotals();
    // a closing window's scans go nowhere
    void stopWatching();

Q_SIGNALS:
    // Enter in the barcode box, or a scanner's burst typed into another control
    void barcodeEntered();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void makeCurrent(const QString &barcode);

    frame::MainWindowServices &m_main;
    InvoiceLines &m_lines;
    LineEntryControls m_c;
    QWidget *m_window;
    InvoiceLineModel *m_model = nullptr;
    frame::ScanRouting m_scan;
    bool m_watching = true;
    QString m_pickKind; // the invoice kind the open picker adds lines for
};

} // namespace invoices
