/*
 * Runs the settings tool window. Its constructor builds the controls, fills them in FormCreate()
 * and only then connects the handlers. Shop texts go through ShopDetails, each printed document's
 * printer and design through a DocumentBoxes group, the database choice through DatabaseChoice and
 * the theme through the settings store. The window holds a WorkingWindow claim and owns the
 * import's scratch rows. FormClose() releases both exactly once, whether it is reached by closing
 * or by destruction.
 */
#include "TFormFisAyar.h"

#include "DatabaseChoice.h"
#include "ImmediateEnd.h"
#include "frame/MainWindowServices.h"
#include "frame/PrintedDocuments.h"
#include "ShopDetails.h"
#include "frame/WorkingWindow.h"

#include "core/Error.h"
#include "db/ShopData.h"
#include "platform/CloseFromInside.h"
#include "platform/Dialogs.h"
#include "platform/ScreenScale.h"
#include "platform/SettingsNames.h"
#include "platform/SettingsStore.h"
#include "platform/Themes.h"
#include "designer/OpenDesigner.h"
#include "report/DesignChoice.h"
#include "report/DocumentCatalogue.h"
#include "report/PrinterChoice.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace shell {

namespace {

// Index of the import page in PageControl1, the tab openOnImport() brings to the front.
constexpr int ImportTabIndex = 2;

// Fills an editable box's list without touching the text it shows.
void setList(QComboBox *box, const QStringList &items, const QString &text)
{
    // Blocking signals keeps clear() and addItems() from emitting currentTextChanged, so refilling
    // a box never reaches a handler such as ComboBox14Change.
    const QSignalBlocker quiet(box);
    box->clear();
    box->addItems(items);
    // indexOf gives -1 for text not in the list, which leaves no item selected; setEditText still
    // shows the text, such as a design file name not found in this folder.
    box->setCurrentIndex(items.indexOf(text));
    box->setEditText(text);
}

} // namespace

TFormFisAyar *TFormFisAyar::openFromMenu(frame::MainWindowServices &main)
{
    TFormFisAyar *window = nullptr;
    // The window is made only inside runCommand's callback; if that callback is not run, window
    // stays nullptr and nothing is shown.
    frame::runCommand(main, QStringLiteral("MaazaFiAyar1"), {false, true, false},
               [&] { window = new TFormFisAyar(main, main.mainWidget()); });
    if (window)
        window->showInFront();
    return window;
}

TFormFisAyar *TFormFisAyar::openOnImport(frame::MainWindowServices &main)
{
    // the whole settings window opens, so its right is "Genel Ayarlar"'s
    if (frame::refuseWithoutRight(main, QStringLiteral("MaazaFiAyar1")))
        return nullptr;
    auto *window = new TFormFisAyar(main, main.mainWidget());
    // Switching the tab before showInFront() leaves Edit1 unfocused, because showInFront() focuses
    // it only on the shop tab.
    window->PageControl1->setCurrentIndex(ImportTabIndex);
    window->showInFront();
    return window;
}

TFormFisAyar::TFormFisAyar(frame::MainWindowServices &main, QWidget *owner)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_main(main), m_importRows(main.shop().connection()),
      m_import(std::make_unique<ProductImport>(main.shop().connection(), m_importRows))
{
    setObjectName(QStringLiteral("FormFisAyar"));
    setWindowTitle(QStringLiteral("AYARLAR"));
    // The window is deleted on close, so the destructor runs after closeEvent, and FormClose()
    // then finds m_closed already set.
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    setFixedSize(959, 589);
    screenscale::centreOnScreen(this);
    FormCreate();
    connectHandlers();
    closefrominside::onEscape(this);
}

void TFormFisAyar::showInFront()
{
    show();
    raise();
    activateWindow();
    if (PageControl1->currentWidget() == TabSheet1)
        Edit1->setFocus();
}

// After closeEvent has run FormClose(), the call here returns at once because m_closed is set.
TFormFisAyar::~TFormFisAyar()
{
    // freed without a close (the program ending): its rows still go
    FormClose();
}

void TFormFisAyar::connectHandlers()
{
    connect(BitBtn1, &QPushButton::clicked, this, &TFormFisAyar::BitBtn1Click);
    for (QPushButton *closeKey : {kapat, kapat2, BitBtn21, kapat4, BitBtn22})
        connect(closeKey, &QPushButton::clicked, this, &TFormFisAyar::kapatClick);
    connect(BitBtn5, &QPushButton::clicked, this, &TFormFisAyar::BitBtn5Click);
    connect(BitBtn6, &QPushButton::clicked, this, &TFormFisAyar::BitBtn6Click);
    connect(BitBtn7, &QPushButton::clicked, this, &TFormFisAyar::BitBtn7Click);
    connect(BitBtn12, &QPushButton::clicked, this, &TFormFisAyar::BitBtn12Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFormFisAyar::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TFormFisAyar::BitBtn3Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TFormFisAyar::BitBtn4Click);
    connect(BitBtn11, &QPushButton::clicked, this, &TFormFisAyar::BitBtn11Click);
    connect(BitBtn8, &QPushButton::clicked, this, &TFormFisAyar::BitBtn8Click);
    connect(BitBtn9, &QPushButton::clicked, this, &TFormFisAyar::BitBtn9Click);
    connect(BitBtn10, &QPushButton::clicked, this, &TFormFisAyar::BitBtn10Click);
    connect(BitBtn13, &QPushButton::clicked, this, &TFormFisAyar::BitBtn13Click);
    connect(ComboBox14, &QComboBox::currentTextChanged, this, &TFormFisAyar::ComboBox14Change);
    connect(BitBtn19, &QPushButton::clicked, this, &TFormFisAyar::BitBtn19Click);
    connect(BitBtn17, &QPushButton::clicked, this, &TFormFisAyar::BitBtn17Click);
    connect(BitBtn20, &QPushButton::clicked, this, &TFormFisAyar::BitBtn20Click);
    connectImportHandlers();
}

void TFormFisAyar::FormCreate()
{
    // The claim is made before the boxes are filled; FormClose() releases it.
    m_duties = new frame::WorkingWindow(this, m_main, {});

    fillImportBoxes();
    const QStringList printers = report::PrinterChoice::installed();
    const QStringList designFiles = frame::designFilesHere();
    // Each DocumentBoxes group shows its document's stored printer among the installed ones and
    // its stored design among the design files here. With no stored design, the box shows
    // setting::noPrintingChoice().
    for (const DocumentBoxes &group : std::as_const(m_documents)) {
        const frame::PrinterBox printer = frame::PrinterBox::fill(group.document->storedPrinter(), printers);
        setList(group.printer, printer.items, printer.text);
        const QString design = group.document->storedDesign();
        setList(group.design, designFiles, design.isEmpty() ? setting::noPrintingChoice() : design);
    }

    const QString tema = SettingsStore().read(setting::TEMA);
    // The theme list holds the .asz files of the themes folder, sorted by name; the stored theme
    // is shown even when it is not among them.
    setList(ComboBox15, QDir(themes::folder()).entryList({QStringLiteral("*.asz")}, QDir::Files, QDir::Name), tema);
    if (!tema.isEmpty()) {
        Label36->setText(QStringLiteral("Aktif Temanız : ") + tema);
        Label36->show();
    }

    // Edits are filled by index in ShopDetails::fields() order; shop.value(i) gives empty text if
    // the list is shorter.
    const QStringList shop = ShopDetails(m_main.shop().tableAyarlar).load();
    const QList<QLineEdit *> edits = shopEdits();
    for (int i = 0; i < edits.size(); ++i)
        edits[i]->setText(shop.value(i));

    // nothing chooses the database kind before the user does
    setList(ComboBox14, {QStringLiteral("ACCESS"), QStringLiteral("SQL")}, QString());
}

QList<QLineEdit *> TFormFisAyar::shopEdits() const
{
    return {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11};
}

// -- " MAĞAZA " --------------------------------------------------------------

void TFormFisAyar::BitBtn1Click()
{
    QStringList texts;
    const QList<QLineEdit *> edits = shopEdits();
    for (QLineEdit *e : edits)
        texts << e->text();
    ShopDetails details(m_main.shop().tableAyarlar);
    // The first over-long field stops the save, names its label and column width, and takes the
    // focus. For example, a 60-character shop name against a 50-wide column warns and focuses
    // Edit1.
    if (const int tooLong = details.firstTooLong(texts); tooLong >= 0) {
        dialogs::warning(QStringLiteral("%1 en fazla %2 karakter olabilir.")
                             .arg(ShopDetails::fields().at(tooLong).label)
                             .arg(details.width(tooLong)),
                         {}, this);
        edits[tooLong]->setFocus();
        return;
    }
    details.save(texts);
    dialogs::message(QStringLiteral("Mağaza Bilgileriniz Başarılı Bir Şekilde Kaydedilmiştir."), {}, this);
    // texts.first() is the shop name, the first field, which the main window then shows.
    m_main.showShopName(texts.first());
}

// -- " BASIM-TASARIM " ---------------------------------------------------------

void TFormFisAyar::saveDocument(int group)
{
    const DocumentBoxes &boxes = m_documents.at(group);
    boxes.document->save(boxes.printer->currentText(), boxes.design->currentText());
    dialogs::message(boxes.document->savedMessage, {}, this);
}

void TFormFisAyar::openDesigner(int group)
{
    const frame::PrintedDocument &document = *m_documents.at(group).document;
    report::DocumentCatalogue &catalogue = report::DocumentCatalogue::program();
    // A document whose report name is not in the catalogue opens no designer.
    const report::DocumentKind *kind = catalogue.find(document.reportName);
    if (!kind)
        return;
    // the current design: kept in this run, else the settings' file, else the
    // built-in one (it keeps its own printer entry: the settings' printer is
    // the one a print uses)
    const QString file = document.storedDesign();
    const report::Design builtIn = kind->builtInDesign();
    const report::Design current =
        report::chooseDesign(kind->name, builtIn, file, builtIn.printer, document.unusable(this)).design();
    // fromFile holds only when runDesign finds nothing kept for this run, a design file name is
    // stored and the chosen design differs from the built-in one. Otherwise an empty name goes in
    // the file's place.
    const bool fromFile = !catalogue.runDesign(kind->name, file) && !file.isEmpty() && current != builtIn;
    designer::openReportDesigner(catalogue, *kind, current, fromFile ? file : QString(), file,
                                 m_main.shop().connection(), this);
    // a design saved in the designer can be chosen at once
    listDesignFiles();
}

void TFormFisAyar::listDesignFiles()
{
    // Each box keeps its current text, even one not among the files.
    const QStringList designFiles = frame::designFilesHere();
    for (const DocumentBoxes &group : std::as_const(m_documents))
        setList(group.design, designFiles, group.design->currentText());
}

void TFormFisAyar::pickDesign(int group)
{
    // A cancelled dialog or an empty selection leaves the design box unchanged. The chosen path
    // goes only into the edit text and is stored by the group's save button.
    if (OpenDialog1->exec() != QDialog::Accepted || OpenDialog1->selectedFiles().isEmpty())
        return;
    m_documents.at(group).design->setEditText(OpenDialog1->selectedFiles().constFirst());
}

// -- "  VERİTABANI  " ----------------------------------------------------------

void TFormFisAyar::ComboBox14Change(const QString &text)
{
    if (text == QLatin1String("ACCESS")) {
        // On No the handler returns, and ComboBox14 keeps showing ACCESS.
        if (!dialogs::askYesNo(QStringLiteral(" Veritabanı değişikliği yapıyorsunuz.\r\n Bu verilerinizin değişmesine "
                                              "neden olacaktır.\r\nOnaylıyor musunuz?      "),
                               QStringLiteral("DORNIKA"), this))
            return;
        DatabaseChoice::chooseFile();
        dialogs::message(QStringLiteral("ACCESS Bağlantısı Başarılı bir şekilde Gerçekleştirilmiştir. Yeniden "
                                        "Başlatmak için kapatılacaktır."),
                         {}, this);
        // The program ends right after the file is chosen, so the new database takes effect only
        // on the next start.
        endProgramNow();
    } else if (text == QLatin1String("SQL")) {
        GroupBox6->show();
        Label35->show();
    }
}

void TFormFisAyar::BitBtn19Click()
{
    try {
        db::ServerLogin login;
        login.server = Edit12->text();
        login.database = Edit13->text();
        login.user = Edit14->text();
        login.password = Edit15->text();
        // A failing chooseServer throws Error; its message is shown and the program does not end.
        DatabaseChoice::chooseServer(login);
    } catch (const Error &e) {
        dialogs::error(e.message(), {}, this);
        return;
    }
    dialogs::message(QStringLiteral("SQL Bağlantısı Başarılı bir şekilde Gerçekleştirilmiştir. Yeniden başlatmak "
                                    "için programdan çıkılıyor."),
                     {}, this);
    endProgramNow();
}

// -- "  TEMA    " ---------------------------------------------------------------

void TFormFisAyar::BitBtn17Click()
{
    const QString tema = ComboBox15->currentText();
    // The typed name must name a theme file; otherwise nothing is applied or stored.
    if (!themes::isThemeName(tema)) {
        dialogs::warning(QStringLiteral("Tema, TEMALAR klasöründeki bir dosyanın adı olmalıdır."), {}, this);
        return;
    }
    themes::apply(tema);
    SettingsStore().write(setting::TEMA, tema);
    close();
}

void TFormFisAyar::BitBtn20Click()
{
    themes::apply(QStringLiteral("0"));
    SettingsStore().write(setting::TEMA, QStringLiteral("0"));
    close();
}

// -- closing ---------------------------------------------------------------------

void TFormFisAyar::kapatClick()
{
    // Rows are removed here before close(); FormClose() then calls removeOwn again, through
    // dialogs::guarded.
    m_importRows.removeOwn();
    close();
}

void TFormFisAyar::closeEvent(QCloseEvent *event)
{
    FormClose();
    event->accept();
}

void TFormFisAyar::FormClose()
{
    // m_closed makes the release run once, whichever of closeEvent and the destructor comes first.
    if (m_closed)
        return;
    m_closed = true;
    m_import->close();
    dialogs::guarded([this] { m_importRows.removeOwn(); });
    // m_duties is null only if the window is destroyed before FormCreate() has made it.
    if (m_duties)
        m_duties->release();
}

} // namespace shell
