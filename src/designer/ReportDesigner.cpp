/*
 * Dialog that edits one report design: a DesignModel holds the design and its undo stack, and the
 * page view, property panel and buttons all act through it. Each button action first lets the
 * property panel commit pending typing, then calls a model operation and shows any problem it
 * returns as a warning. Design files are saved only into the current directory under a plain .fr3
 * name. Accept keeps the edited design in m_kept only when it differs from the design opened;
 * reject clears m_kept.
 */
#include "ReportDesigner.h"

#include "DesignModel.h"
#include "DesignTree.h"
#include "FieldPicker.h"
#include "PageView.h"
#include "PictureFile.h"
#include "PropertyPanel.h"

#include "core/Error.h"
#include "frame/MainWindowServices.h"
#include "platform/Dialogs.h"
#include "platform/FileDialogs.h"
#include "platform/WindowFocus.h"
#include "report/DesignFile.h"
#include "report/DocumentCatalogue.h"
#include "report/Report.h"
#include "report/ReportOutput.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

namespace designer {

namespace {

const QString DesignPattern = QStringLiteral("Rapor Tasarımı (*.fr3)");
const QString PicturePattern = QStringLiteral("Resimler (*.png *.jpg *.jpeg *.bmp *.gif)");
// 96 px per inch over 25.4 mm per inch, about 3.78 px per mm at 100 %; a zoom entry's percent
// scales it.
constexpr double PxPerMmAt100 = 96 / 25.4;

bool sameFolder(const QString &a, const QString &b)
{
    return QFileInfo(a).canonicalFilePath() == QFileInfo(b).canonicalFilePath();
}

// the characters a file name cannot hold on the other platform: wildcards
// (a name "*" would become the file "*.fr3"), separators and the rest
const QString NotInNames = QStringLiteral("\\ / : * ? \" < > |");

// Rejects control characters below 0x20 and each character listed in NotInNames; the space test is
// needed because that list separates its characters with spaces, while a name may hold a space.
bool isPlainName(const QString &name)
{
    return std::none_of(name.begin(), name.end(), [](QChar c) {
        return c.unicode() < 0x20 || (c != u' ' && NotInNames.contains(c));
    });
}

} // namespace

// Only the file part of fileName is kept, for the caption and the save dialog.
ReportDesigner::ReportDesigner(const report::DocumentKind &kind, const report::Design &design,
                               const QHash<QString, QStringList> &columns, const QString &fileName,
                               db::Connection &connection, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                          | Qt::WindowCloseButtonHint),
      m_kind(kind), m_connection(connection), m_columns(columns), m_opened(design),
      m_fileName(QFileInfo(fileName).fileName())
{
    setObjectName(QStringLiteral("ReportDesigner"));
    m_model = new DesignModel(design, columns, this);
    build();
    connectKeys();
    updateCaption();

    // Fits the dialog inside the available screen: a 1366 × 728 area gives 1326 × 668, a larger
    // screen gives 1400 × 900, centred.
    const QRect screen = (parent ? parent->screen() : QGuiApplication::primaryScreen())->availableGeometry();
    resize(qMin(1400, screen.width() - 40), qMin(900, screen.height() - 60));
    move(screen.center() - rect().center());
    // Last, once the dialog has its size, since the zoom depends on the page area's width.
    fitZoom();
}

ReportDesigner::~ReportDesigner() = default;

void ReportDesigner::connectKeys()
{
    QUndoStack &undo = m_model->undoStack();
    QAction *undoAction = undo.createUndoAction(this, QStringLiteral("Geri Al"));
    // Ctrl+Z undoes; Ctrl+Y and Ctrl+Shift+Z both redo.
    undoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});
    QAction *redoAction = undo.createRedoAction(this, QStringLiteral("Yinele"));
    redoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    addAction(undoAction);
    addAction(redoAction);
    connect(undoButton, &QPushButton::clicked, undoAction, &QAction::trigger);
    connect(redoButton, &QPushButton::clicked, redoAction, &QAction::trigger);
    // The buttons follow the stack; these signals fire only on a change, so the starting state is
    // set by hand just below.
    connect(&undo, &QUndoStack::canUndoChanged, undoButton, &QWidget::setEnabled);
    connect(&undo, &QUndoStack::canRedoChanged, redoButton, &QWidget::setEnabled);
    undoButton->setEnabled(false);
    redoButton->setEnabled(false);
    // The caption's star comes and goes as the stack leaves or reaches its clean state.
    connect(&undo, &QUndoStack::cleanChanged, this, &ReportDesigner::updateCaption);

    connect(addTextButton, &QPushButton::clicked, this, &ReportDesigner::addText);
    connect(addLineButton, &QPushButton::clicked, this, &ReportDesigner::addLine);
    connect(addPictureButton, &QPushButton::clicked, this, &ReportDesigner::addPicture);
    connect(addBarcodeButton, &QPushButton::clicked, this, &ReportDesigner::addBarcode);
    connect(fieldButton, &QPushButton::clicked, this, &ReportDesigner::insertField);
    connect(duplicateButton, &QPushButton::clicked, this, &ReportDesigner::duplicateItem);
    connect(deleteButton, &QPushButton::clicked, this, &ReportDesigner::deleteItem);
    connect(openButton, &QPushButton::clicked, this, &ReportDesigner::openDesign);
    connect(previewButton, &QPushButton::clicked, this, &ReportDesigner::preview);
    connect(saveButton, &QPushButton::clicked, this, &ReportDesigner::save);
    connect(okButton, &QPushButton::clicked, this, &ReportDesigner::accept);
    connect(cancelButton, &QPushButton::clicked, this, &ReportDesigner::reject);
    connect(properties, &PropertyPanel::pictureRequested, this, [this] {
        const QString path = pickFile(QStringLiteral("Resim Seç"), PicturePattern, false);
        if (!path.isEmpty())
            replacePictureFrom(path);
    });
    // A zoom entry's data is a percent, turned into px per mm for the page view.
    connect(zoomBox, &QComboBox::currentIndexChanged, this,
            [this] { pageView->setZoom(zoomBox->currentData().toInt() / 100.0 * PxPerMmAt100); });
    auto chosen = [this] {
        const bool item = m_model->selectedItem() != nullptr;
        duplicateButton->setEnabled(item);
        deleteButton->setEnabled(item);
    };
    connect(m_model, &DesignModel::selectionChanged, this, chosen);
    // Run once so the two buttons start right for the current selection.
    chosen();
}

void ReportDesigner::fitZoom()
{
    // the largest step that shows the page's width in the view
    const double room = qMax(200, m_pageArea->viewport()->width() - PageView::Gutter - 2 * PageView::Border - 8);
    const double width = m_model->design().page.width;
    int index = 0;
    // Keeps the last entry whose page width fits; a 210 mm page at a 100 % entry needs about 794
    // px, which fits in 830. With none fitting, entry 0 is used.
    for (int i = 0; i < zoomBox->count(); ++i) {
        if (width * zoomBox->itemData(i).toInt() / 100.0 * PxPerMmAt100 <= room)
            index = i;
    }
    zoomBox->setCurrentIndex(index);
    // Set directly too, since setCurrentIndex emits no change when the index is already the one
    // found.
    pageView->setZoom(zoomBox->currentData().toInt() / 100.0 * PxPerMmAt100);
}

void ReportDesigner::updateCaption()
{
    QString caption = QStringLiteral("Rapor Tasarımı - ") + m_kind.title;
    if (!m_fileName.isEmpty())
        caption += QStringLiteral(" - ") + m_fileName;
    if (m_model->isModified())
        caption += QStringLiteral(" *");
    setWindowTitle(caption);
}

void ReportDesigner::tell(const QString &problem)
{
    if (!problem.isEmpty())
        dialogs::warning(problem, {}, this);
}

// Returns the chosen path, or an empty string when the dialog is cancelled or returns no file.
QString ReportDesigner::pickFile(const QString &title, const QString &filter, bool saving)
{
    QFileDialog *dialog = filedialogs::create(this, saving ? QStringLiteral("SaveDialog1") : QStringLiteral("OpenDialog1"),
                                              title, saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setNameFilter(filter);
    dialog->setDirectory(QDir::current());
    if (saving) {
        dialog->setDefaultSuffix(QStringLiteral("fr3"));
        // Overwriting is asked in saveAs instead.
        dialog->setOption(QFileDialog::DontConfirmOverwrite);   // asked in Turkish by saveAs
        if (!m_fileName.isEmpty())
            dialog->selectFile(m_fileName);
    }
    QString path;
    // Created before the modal dialog and restored after it closes, the same pattern as in
    // insertField and preview.
    GiveKeysBack keys;
    if (dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
        path = dialog->selectedFiles().constFirst();
    dialog->deleteLater();
    keys.restore(true);
    return path;
}

// -- adding ----------------------------------------------------------------------

void ReportDesigner::addItem(report::Item item)
{
    // Any value still typed in the panel is taken first, as its own change, before the new item is
    // added.
    properties->commit();
    tell(m_model->addItem(m_model->selectedBand(), std::move(item)));
}

void ReportDesigner::addText()
{
    report::Item item;
    item.kind = report::ItemKind::Text;
    // Sizes are in millimetres within the selected band: a text starts 40 × 6 mm at the band's top
    // left.
    item.rect = QRectF(0, 0, 40, 6);
    item.text = QStringLiteral("Metin");
    addItem(item);
}

void ReportDesigner::addLine()
{
    report::Item item;
    item.kind = report::ItemKind::Line;
    // A line is drawn along its rect, here 40 mm wide with no height, 1 mm below the band's top.
    item.rect = QRectF(0, 1, 40, 0);
    addItem(item);
}

void ReportDesigner::addBarcode()
{
    report::Item item;
    item.kind = report::ItemKind::Barcode;
    item.rect = QRectF(0, 0, 40, 15);
    item.text = QStringLiteral("123456");
    item.align = report::HAlign::Centre;
    item.font.size = 9;
    addItem(item);
}

void ReportDesigner::addPicture()
{
    const QString path = pickFile(QStringLiteral("Resim Seç"), PicturePattern, false);
    if (!path.isEmpty())
        addPictureFrom(path);
}

// Returns true only when the item was added; a load problem or a refusal by the model is shown and
// gives false.
bool ReportDesigner::addPictureFrom(const QString &path)
{
    report::Item item;
    item.kind = report::ItemKind::Picture;
    try {
        item.picture = PictureFile::load(path);
    } catch (const Error &e) {
        tell(e.message());
        return false;
    }
    // 30 mm wide, or less tall than the band when that is short
    const double width = 30;
    // The height keeps the picture's aspect: a 300 × 200 px picture becomes 30 × 20 mm; qMax keeps
    // a zero width from dividing by zero.
    const double height = width * item.picture.height() / qMax(1, item.picture.width());
    item.rect = QRectF(0, 0, width, height);
    // addItem shows but does not return the model's problem, so a moved undo index is the sign the
    // item was taken.
    const int before = m_model->undoStack().index();
    addItem(item);
    return m_model->undoStack().index() != before;
}

bool ReportDesigner::replacePictureFrom(const QString &path)
{
    const report::Item *current = m_model->selectedItem();
    // Only a chosen picture is replaced; its place, size and frame are kept and only the image
    // changes.
    if (!current || current->kind != report::ItemKind::Picture)
        return false;
    report::Item item = *current;
    try {
        item.picture = PictureFile::load(path);
    } catch (const Error &e) {
        tell(e.message());
        return false;
    }
    const QString problem = m_model->setItem(m_model->selection(), item, QStringLiteral("Resim"));
    tell(problem);
    return problem.isEmpty();
}

void ReportDesigner::insertField()
{
    GiveKeysBack keys;
    const QString reference = FieldPicker::choose(m_columns, this);
    keys.restore(true);
    if (!reference.isEmpty())
        insertReference(reference);
}

void ReportDesigner::insertReference(const QString &reference)
{
    properties->commit();
    // a barcode is bound to the field; beside a text the field stands as an item of its own
    const report::Item *current = m_model->selectedItem();
    // A chosen barcode takes the reference as its text; in every other case a new 40 × 6 mm text
    // item holding the reference is added.
    if (current && current->kind == report::ItemKind::Barcode) {
        report::Item item = *current;
        item.text = reference;
        tell(m_model->setItem(m_model->selection(), item, QStringLiteral("Alan")));
        return;
    }
    report::Item item;
    item.kind = report::ItemKind::Text;
    item.rect = QRectF(0, 0, 40, 6);
    item.text = reference;
    addItem(item);
}

void ReportDesigner::duplicateItem()
{
    properties->commit();
    tell(m_model->duplicateSelected());
}

void ReportDesigner::deleteItem() { tell(m_model->removeSelected()); }

// -- preview, files --------------------------------------------------------------

void ReportDesigner::preview()
{
    properties->commit();
    try {
        // The document rows come from the database through the document kind; any Error from
        // reading, binding or preparing is shown as an error.
        const report::DocumentRows rows = m_kind.rows(m_connection);
        report::Report document(m_model->design());
        rows.bindTo(document);
        m_preview = document.prepare();
        // A design that prepares no pages gets a notice instead of an empty preview.
        if (m_preview.isEmpty()) {
            dialogs::information(QStringLiteral("Önizlenecek sayfa yok."), {}, this);
            return;
        }
        GiveKeysBack keys;
        frame::reportOutput().preview(document, this);
        keys.restore(true);
    } catch (const Error &e) {
        dialogs::error(e.message(), {}, this);
    }
}

void ReportDesigner::save()
{
    properties->commit();
    const QString path = pickFile(QStringLiteral("Tasarımı Kaydet"), DesignPattern, true);
    if (!path.isEmpty())
        saveAs(path);
}

bool ReportDesigner::saveAs(const QString &path)
{
    const QFileInfo chosen(path);
    // design files live beside the database, where the settings window lists them
    if (!sameFolder(chosen.absolutePath(), QDir::currentPath())) {
        tell(QStringLiteral("Tasarım dosyaları programın klasörüne kaydedilir:\r%1").arg(QDir::currentPath()));
        return false;
    }
    // The suffix is added when missing: "invoice" becomes "invoice.fr3", while a name of only
    // ".fr3" or ".FR3" has no name left and is refused.
    QString name = chosen.fileName().trimmed();
    if (!name.endsWith(QStringLiteral(".fr3"), Qt::CaseInsensitive))
        name += QStringLiteral(".fr3");
    if (name.compare(QStringLiteral(".fr3"), Qt::CaseInsensitive) == 0) {
        tell(QStringLiteral("Lütfen bir dosya adı yazın."));
        return false;
    }
    if (!isPlainName(name)) {
        tell(QStringLiteral("Tasarım dosyasının adında %1 işaretleri bulunamaz:\r%2").arg(NotInNames, name));
        return false;
    }
    // The file is written by name into the current directory.
    const QString target = QDir::current().filePath(name);
    if (QFileInfo::exists(target)
        && !dialogs::askYesNo(QStringLiteral("\"%1\" dosyası zaten var. Üzerine yazılsın mı?").arg(name), {}, this))
        return false;
    try {
        report::DesignFile::save(m_model->design(), target);
    } catch (const Error &e) {
        dialogs::error(e.message(), {}, this);
        return false;
    }
    // Only after a successful write does the name change and the model count as saved.
    m_fileName = name;
    m_model->markSaved();
    updateCaption();
    status->setText(QStringLiteral("Kaydedildi: %1").arg(name));
    return true;
}

void ReportDesigner::openDesign()
{
    // Opening another file replaces the design, so unsaved changes are asked about first.
    if (m_model->isModified()
        && !dialogs::askYesNo(QStringLiteral("Tasarımdaki değişiklikler kaydedilmedi. Başka bir dosya açılsın mı?"), {},
                              this))
        return;
    const QString path = pickFile(QStringLiteral("Tasarım Aç"), DesignPattern, false);
    if (!path.isEmpty())
        openFile(path);
}

bool ReportDesigner::openFile(const QString &path)
{
    report::Design design;
    try {
        design = report::DesignFile::load(path);
    } catch (const Error &e) {
        dialogs::error(e.message(), {}, this);
        return false;
    }
    // The loaded design replaces the edited one only when the model accepts it; otherwise the
    // dialog keeps the current design and file name.
    if (const QString problem = m_model->replaceDesign(design); !problem.isEmpty()) {
        tell(problem + QStringLiteral("\rTasarım açılmadı."));
        return false;
    }
    m_fileName = QFileInfo(path).fileName();
    m_model->markSaved();
    updateCaption();
    status->setText(QStringLiteral("Açıldı: %1").arg(m_fileName));
    // The opened design may have another page width, so the zoom is fitted again.
    fitZoom();
    return true;
}

// -- closing ---------------------------------------------------------------------

void ReportDesigner::accept()
{
    // Typing not yet entered is taken first, so it counts in the comparison below.
    properties->commit();
    // An unchanged design leaves m_kept as it was.
    if (m_model->design() != m_opened)
        m_kept = m_model->design();
    QDialog::accept();
}

void ReportDesigner::reject()
{
    // Unsaved changes are asked about; answering no keeps the dialog open.
    if (m_model->isModified()
        && !dialogs::askYesNo(QStringLiteral("Tasarımdaki değişiklikler kaydedilmedi.\rDeğişiklikler bırakılıp tasarım "
                                             "kapatılsın mı?"),
                              {}, this))
        return;
    m_kept.reset();
    QDialog::reject();
}

} // namespace designer
