// The settings window's tab "EXCEL AKTARIM": wires its controls to ProductImport.
#include "TFormFisAyar.h"

#include "ImportLabel.h"
#include "frame/ListColours.h"
#include "frame/PrintedDocuments.h"

#include "core/Error.h"
#include "db/ShopData.h"
#include "frame/MainWindowServices.h"
#include "platform/Dialogs.h"
#include "platform/SettingsNames.h"
#include "platform/SettingsStore.h"
#include "platform/SheetExport.h"
#include "report/PrinterChoice.h"

#include <algorithm>
#include <QAbstractTableModel>
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

namespace shell {

// The sheet read, as the grid shows it: its titles and rows, the rows in the
// two caption colours by turns.
class ImportSheetModel : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Only a pointer to the rows is kept, not a copy, so that list must stay alive and unchanged
    // while the grid shows it. Passing nullptr empties the grid. The reset brackets tell the view
    // to drop everything and re-read counts and cells.
    void show(const QStringList &titles, const QList<QStringList> *rows)
    {
        beginResetModel();
        m_titles = titles;
        m_rows = rows;
        endResetModel();
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        // With no rows set the table is empty. A valid parent gets 0 because the table is flat,
        // with no child rows.
        return parent.isValid() || !m_rows ? 0 : int(m_rows->size());
    }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_titles.size()); }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || !m_rows)
            return {};
        if (role == Qt::DisplayRole)
            return m_rows->at(index.row()).value(index.column());
        if (role == Qt::BackgroundRole)
            return index.row() % 2 == 0 ? frame::kit::kGradientInactiveCaption : frame::kit::kGradientActiveCaption;
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return m_titles.value(section);
        return {};
    }

private:
    QStringList m_titles;
    // Not owned: it points into the rows held by m_import.
    const QList<QStringList> *m_rows = nullptr;
};

namespace {

// Lists the rows the apply could not save as a new workbook under the sheet's
// own titles, every cell the text it had, and beside them why each was not
// saved: corrected, it reads in again (a seventh column is not read).
void showRejected(const QStringList &titles, const QList<QStringList> &rows, QWidget *parent)
{
    // Six columns of sheet data plus a seventh for the reason a row was not saved.
    constexpr int columns = 7;
    platform::SheetExport sheet(QStringLiteral("Kaydedilemeyen Ürünler"));
    // Row 1 holds the titles: title c goes to 1-based column c + 1, and the reason heading to
    // column 7.
    for (int c = 0; c < columns - 1; ++c)
        sheet.text(1, c + 1, titles.value(c));
    sheet.text(1, columns, QStringLiteral("Kaydedilmeme Nedeni"));
    // Rejected row r goes to sheet row r + 2, under the titles. All seven of its cells are copied,
    // with value() giving empty text for cells a row lacks.
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < columns; ++c)
            sheet.text(r + 2, c + 1, rows[r].value(c));
    }
    sheet.finish(parent);
}

// The override cursor is set on construction and restored on destruction. It is therefore restored
// even when the code it guards throws, since the destructor runs during unwinding.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

void TFormFisAyar::fillImportBoxes()
{
    // The box is built from the stored barcode printer setting and the printers installed on the
    // machine.
    const frame::PrinterBox printer =
        frame::PrinterBox::fill(SettingsStore().read(setting::BarkodYazicisi), report::PrinterChoice::installed());
    {
        // Blocking signals keeps currentIndexChanged and edit-text handlers from firing while the
        // box is cleared and refilled. The inner scope ends this blocker before the design box is
        // handled.
        const QSignalBlocker quiet(ComboBox18);
        ComboBox18->clear();
        ComboBox18->addItems(printer.items);
        // If the stored text is not in the list, indexOf gives -1 and nothing is selected.
        // setEditText then still shows the stored text.
        ComboBox18->setCurrentIndex(printer.items.indexOf(printer.text));
        ComboBox18->setEditText(printer.text);
    }
    const QSignalBlocker quiet(ComboBox17);
    ComboBox17->clear();
    ComboBox17->addItems(frame::designFilesHere(QStringLiteral("*EXCEL.fr3")));
    // The design box starts with no selected entry and shows the no-printing choice instead.
    ComboBox17->setCurrentIndex(-1);
    ComboBox17->setEditText(setting::noPrintingChoice());

    // The model is parented to the grid, so it is deleted along with the grid.
    m_sheetModel = new ImportSheetModel(DBGrid1);
    DBGrid1->setModel(m_sheetModel);
}

void TFormFisAyar::connectImportHandlers()
{
    connect(BitBtn18, &QPushButton::clicked, this, &TFormFisAyar::BitBtn18Click);
    connect(BitBtn14, &QPushButton::clicked, this, &TFormFisAyar::BitBtn14Click);
    connect(BitBtn15, &QPushButton::clicked, this, &TFormFisAyar::BitBtn15Click);
    connect(BitBtn16, &QPushButton::clicked, this, &TFormFisAyar::BitBtn16Click);
    connect(BitBtn23, &QPushButton::clicked, this, &TFormFisAyar::BitBtn23Click);
    connect(BitBtn24, &QPushButton::clicked, this, &TFormFisAyar::BitBtn24Click);
    connect(TumBARKOD, &QCheckBox::clicked, this, &TFormFisAyar::TumBARKODClick);
    connect(GuncelBARKOD, &QCheckBox::clicked, this, &TFormFisAyar::GuncelBARKODClick);
}

void TFormFisAyar::TumBARKODClick(bool checked)
{
    // Ticking one box unticks the other. clicked comes only from user action, never from
    // setChecked, so the two handlers cannot trigger each other.
    if (checked)
        GuncelBARKOD->setChecked(false);
}

void TFormFisAyar::GuncelBARKODClick(bool checked)
{
    if (checked)
        TumBARKOD->setChecked(false);
}

ProductImport::Labels TFormFisAyar::tickedLabels() const
{
    // If both boxes were ticked, All wins over Repriced.
    if (TumBARKOD->isChecked())
        return ProductImport::Labels::All;
    if (GuncelBARKOD->isChecked())
        return ProductImport::Labels::Repriced;
    return ProductImport::Labels::None;
}

void TFormFisAyar::showSheet()
{
    // With no workbook open, the grid, total and repeated-barcode note are all cleared and the
    // note is hidden.
    if (!m_import->isOpen()) {
        m_sheetModel->show({}, nullptr);
        Label29->clear();
        LabelTekrarBarkod->clear();
        LabelTekrarBarkod->hide();
        return;
    }
    m_sheetModel->show(m_import->titles(), &m_import->rows());
    // a barcode is one product: rows that repeat one are not counted, and are said to be left out
    Label29->setText(QStringLiteral("Toplam Ürün Sayısı :") + QString::number(m_import->productCount()));
    const int repeated = m_import->repeatedRows();
    LabelTekrarBarkod->setText(
        repeated ? QStringLiteral("Barkodu önceki bir satırla aynı olan %1 satır kaydedilmeyecek; yalnız ilk satır alınır.")
                       .arg(repeated)
                 : QString());
    LabelTekrarBarkod->setVisible(repeated > 0);
    // Column 0's minimum is a sixth of the visible width less 5 px. For example, a 620 px viewport
    // gives 620 / 6 - 5 = 98.33, rounded to 98.
    const int width = int(std::lround(DBGrid1->viewport()->width() / 6.0 - 5));
    // the names and the titles whole however long (the grid scrolls sideways),
    // the short figures narrowed to what they need; measured over the rows
    // themselves, not only the first ones on show
    DBGrid1->horizontalHeader()->setResizeContentsPrecision(5000);
    for (int c = 0; c < m_sheetModel->columnCount(); ++c) {
        // The cast reaches the public base declaration of sizeHintForColumn, protected in
        // QTableView, while virtual dispatch still runs the table's own version.
        const int needed = std::max(static_cast<QAbstractItemView *>(DBGrid1)->sizeHintForColumn(c), DBGrid1->horizontalHeader()->sectionSizeHint(c));
        // Column 0 gets at least the width computed above; every other column gets what its cells
        // and title need, but never under 40 px.
        DBGrid1->setColumnWidth(c, c == 0 ? std::max(width, needed) : std::max(needed, 40));
    }
}

void TFormFisAyar::readWorkbook(bool xls)
{
    // Only one workbook at a time: while one is open, reading another is refused with the busy
    // message.
    if (m_import->isOpen()) {
        dialogs::message(ProductImport::busyMessage(), {}, this);
        return;
    }
    // The barcode question comes before the file is chosen. Its answer goes both to the hidden
    // check box and to read.
    const bool labels = dialogs::askYesNo(QStringLiteral("\r      Barkod Basacak misiniz?      "),
                                          QStringLiteral(" HIZLI BARKOD BASIM"), this);
    barkodbasilacak->setChecked(labels);
    OpenDialog2->setNameFilter(xls ? QStringLiteral("Excel (*.xls)") : QStringLiteral("Excel (*.xlsx)"));
    // A cancelled dialog, or one with no file chosen, returns without reading anything.
    if (OpenDialog2->exec() != QDialog::Accepted || OpenDialog2->selectedFiles().isEmpty())
        return;
    const QString path = OpenDialog2->selectedFiles().constFirst();

    ProductImport::Read read;
    dialogs::guarded([&] {
        WaitCursor wait;
        read = m_import->read(path, labels);
    });
    // The grid is refreshed whether or not the read succeeded, so it always shows m_import's
    // current state.
    showSheet();
    if (!read.ok) {
        // A failed read with an empty message ends silently.
        if (!read.message.isEmpty())
            dialogs::warning(read.message, {}, this);
        return;
    }
    // the re-priced labels can be chosen only when there are some
    if (labels)
        GuncelBARKOD->setVisible(m_import->hasRepriced());
}

void TFormFisAyar::BitBtn15Click()
{
    dialogs::message(ProductImport::usageNote(), {}, this);
}

void TFormFisAyar::printLabels(ProductImport::Labels labels)
{
    // No label rows for the ticked choice means nothing is printed.
    const QList<ProductImport::LabelRow> rows = m_import->labelRows(labels);
    if (rows.isEmpty())
        return;
    // The label is given the stored barcode label design and the design and printer texts chosen
    // in the two boxes; the wait cursor lasts for the whole print.
    ImportLabel label(frame::PrintedDocument::of(frame::PrintedDocument::BarcodeLabel).storedDesign(), ComboBox17->currentText(),
                      ComboBox18->currentText(), this);
    WaitCursor wait;
    label.print(rows);
}

void TFormFisAyar::BitBtn16Click()
{
    const ProductImport::Labels labels = tickedLabels();
    // A non-empty refusal from m_import stops the apply before anything is written.
    if (const QString refusal = m_import->applyRefusal(labels); !refusal.isEmpty()) {
        dialogs::message(refusal, {}, this);
        return;
    }
    ProductImport::Applied applied;
    dialogs::guarded([&] {
        WaitCursor wait;
        applied = m_import->apply(labels);
    });
    // the products list shows what was written, unfiltered
    db::DataSet &products = m_main.shop().tableUrunler;
    // The table is refreshed even when the apply did not finish, so the list matches the database
    // after a partial or failed write.
    dialogs::guarded([&] {
        products.clearFilter();
        products.refresh();
    });
    if (!applied.done)
        return;
    dialogs::message(applied.message, {}, this);

    // Labels are printed only when the apply left staging data; the reprint buttons appear in the
    // same case.
    if (m_import->hasStaging()) {
        dialogs::guarded([&] { printLabels(labels); });
        BitBtn23->show();
        BitBtn24->show();
    }
    // Rows that could not be saved are offered as a new workbook, together with the reason for
    // each.
    if (applied.rejected > 0)
        dialogs::guarded([&] { showRejected(m_import->titles(), m_import->rejectedRows(), this); });
}

void TFormFisAyar::printAgain(ProductImport::Labels onlyWhenTicked)
{
    const ProductImport::Labels labels = tickedLabels();
    if (const QString refusal = m_import->printRefusal(labels); !refusal.isEmpty()) {
        dialogs::message(refusal, {}, this);
        return;
    }
    // Printing happens only when the ticked choice equals the one the caller names and staging
    // data exists. A button for one choice does nothing while the other is ticked or neither is.
    if (labels != onlyWhenTicked || !m_import->hasStaging())
        return;
    dialogs::guarded([&] { printLabels(labels); });
}

} // namespace shell
