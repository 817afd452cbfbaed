#include "InvoiceLineEntry.h"

#include "InvoiceDraft.h"
#include "InvoiceLineGrid.h"
#include "InvoiceLines.h"

#include "core/TurkishText.h"
#include "db/DataSet.h"
#include "db/ShopData.h"
#include "frame/MainWindowServices.h"
#include "platform/Dialogs.h"
#include "products/Product.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

namespace invoices {

InvoiceLineEntry::InvoiceLineEntry(frame::MainWindowServices &main, InvoiceLines &lines,
                                   const LineEntryControls &controls, QWidget *window)
    : QObject(window), m_main(main), m_lines(lines), m_c(controls), m_window(window)
{
    m_model = new InvoiceLineModel(m_lines, this);
    setUpInvoiceGrid(m_c.DBGrid1, m_model);
    connect(m_c.SeriNumarasi, &QLineEdit::returnPressed, this, &InvoiceLineEntry::barcodeEntered);
    connect(m_model, &InvoiceLineModel::linesChanged, this, &InvoiceLineEntry::linesChanged);
    // told once the cell's editor has gone, not from inside its commit
    connect(m_model, &db::GridModel::editRejected, this,
            [this](const QString &message) { dialogs::information(message, QString(), m_window); },
            Qt::QueuedConnection);
    // a scan typed in any control of the window reaches the barcode box
    qApp->installEventFilter(this);
}

InvoiceLineEntry::~InvoiceLineEntry()
{
    stopWatching();
}

void InvoiceLineEntry::stopWatching()
{
    if (m_watching)
        qApp->removeEventFilter(this);
    m_watching = false;
}

InvoiceLineEntry::Entered InvoiceLineEntry::enterBarcode(const QString &faturaTipi)
{
    const QString barcode = m_c.SeriNumarasi->text();
    if (barcode.isEmpty())
        return Entered::Nothing;
    const std::optional<products::Product> product = products::productByBarcode(m_main.shop().connection(), barcode);
    m_c.SeriNumarasi->clear();
    if (!product) {
        dialogs::information(QStringLiteral("Ürün Stokta Mevcut Değil"), QString(), m_window);
        return Entered::Unknown;
    }
    m_lines.add(*product, kindPrice(faturaTipi, *product));
    linesChanged();
    makeCurrent(product->seriNumarasi);
    return Entered::Line;
}

void InvoiceLineEntry::openPicker(const QString &faturaTipi)
{
    m_pickKind = faturaTipi;
    products::openProductPicker(m_main, *this, m_window);
}

void InvoiceLineEntry::productPicked(const products::PickedProduct &product)
{
    m_lines.add(product, kindPrice(m_pickKind, product));
    linesChanged();
    makeCurrent(product.seriNumarasi);
    m_c.DBGrid1->setFocus();
}

void InvoiceLineEntry::makeCurrent(const QString &barcode)
{
    // the line just added or counted up is the one "Seçili Sil" removes
    db::DataSet &rows = m_lines.rows();
    if (!rows.locate(QStringLiteral("Barkod"), barcode))
        return;
    const int column = m_c.DBGrid1->currentIndex().isValid() ? m_c.DBGrid1->currentIndex().column() : 0;
    m_c.DBGrid1->setCurrentIndex(m_model->index(rows.currentIndex(), column));
}

void InvoiceLineEntry::linesChanged()
{
    m_c.DBGrid1->setEnabled(!m_lines.isEmpty());
    showTotals();
}

void InvoiceLineEntry::showTotals()
{
    const InvoiceTotals t = m_lines.totals();
    m_c.Label12->setText(trtext::formatN2(t.araToplam));
    m_c.Label13->setText(trtext::formatN2(t.kdv));
    m_c.Label14->setText(trtext::formatN2(t.iskonto));
    m_c.Label15->setText(trtext::formatN2(t.genelToplam(m_c.kdvlifiyat->isChecked())));
}

bool InvoiceLineEntry::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *w = qobject_cast<QWidget *>(watched);
        // the focused control of this window (a key climbs from it to the window: look
        // at it once), not one of a picker or a question over it; asked of the window,
        // which keeps it while the program is not the active one (no window manager)
        if (w && m_window->isAncestorOf(w) && w == w->window()->focusWidget()) {
            if (w == m_c.SeriNumarasi) {
                m_scan.reset();
            } else if (const std::optional<QString> code = m_scan.keyPressed(w, *static_cast<QKeyEvent *>(event))) {
                m_c.SeriNumarasi->setFocus();
                m_c.SeriNumarasi->setText(*code);
                Q_EMIT barcodeEntered();
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace invoices
