// The settings window's tabs and controls; the handlers are in TFormFisAyar.cpp.
#include "TFormFisAyar.h"

#include "frame/ListColours.h"
#include "frame/PrintedDocuments.h"
#include "frame/WindowKit.h"
#include "report/DocumentCatalogue.h"
#include "ShopDetails.h"

#include "platform/Dialogs.h"
#include "platform/FileDialogs.h"
#include "platform/SettingsNames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace shell {

namespace {

using frame::kit::named;

// Builds a push button whose caption goes through dialogs::displayText. It is given an object name
// through named, so handlers and style selectors can find it by name.
QPushButton *button(const QString &name, const QString &caption, QWidget *parent)
{
    return named(new QPushButton(dialogs::displayText(caption), parent), name);
}

// An empty line edit, named so the window's style sheet and code can find it by object name.
QLineEdit *edit(const QString &name, QWidget *parent)
{
    return named(new QLineEdit(parent), name);
}

// an editable drop-down box: the user picks from the list or types
QComboBox *box(const QString &name, QWidget *parent)
{
    auto *b = named(new QComboBox(parent), name);
    // With NoInsert, text the user types is never added to the list on Enter. The list keeps only
    // the entries the code filled in, while currentText still returns whatever was typed.
    b->setEditable(true);
    b->setInsertPolicy(QComboBox::NoInsert);
    return b;
}

// The leading stretch takes all spare width, so the buttons sit against the right edge in the
// order given. The row has no parent until a caller adds it to another layout, which then owns it.
QHBoxLayout *keysOnTheRight(std::initializer_list<QPushButton *> keys)
{
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    for (QPushButton *key : keys)
        row->addWidget(key);
    return row;
}

} // namespace

void TFormFisAyar::buildControls()
{
    // A style sheet set on the window applies to every child widget. The #Label35 and #Label36
    // rules match only because the tab builders give those labels these object names through
    // named.
    setStyleSheet(QStringLiteral("QTabBar::tab { height: 57px; padding: 0 16px; font-weight: bold; }"
                                 "QLabel, QLineEdit, QComboBox, QPushButton, QGroupBox, QCheckBox, QTabBar { font-size: 15px; }"
                                 "QPushButton { min-height: 40px; padding: 2px 14px; }"
                                 "QLineEdit, QComboBox { min-height: 32px; }"
                                 "#Label35 { color: #b00000; font-weight: bold; }"
                                 "#Label36 { font-weight: bold; }"));
    PageControl1 = named(new QTabWidget(this), QStringLiteral("PageControl1"));
    PageControl1->setDocumentMode(false);
    // Each builder also stores the member pointers of its tab. buildControls must therefore run
    // before connectImportHandlers and fillImportBoxes, which dereference BitBtn18, ComboBox18,
    // DBGrid1 and the others.
    TabSheet1 = buildShopTab();
    TabSheet2 = buildPrintingTab();
    TabSheet3 = buildImportTab();
    TabSheet4 = buildDatabaseTab();
    TabSheet5 = buildThemeTab();
    // Tabs are added in this order, so tab index 0 is the shop tab and index 4 the theme tab.
    PageControl1->addTab(TabSheet1, QStringLiteral(" MAĞAZA "));
    PageControl1->addTab(TabSheet2, QStringLiteral(" BASIM-TASARIM "));
    PageControl1->addTab(TabSheet3, QStringLiteral("EXCEL AKTARIM"));
    PageControl1->addTab(TabSheet4, QStringLiteral("  VERİTABANI  "));
    PageControl1->addTab(TabSheet5, QStringLiteral("  TEMA    "));

    // Passing this makes the layout the window's own, so the tab widget fills the whole window
    // less the 4-pixel margins.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(PageControl1);

    OpenDialog1 = filedialogs::create(this, QStringLiteral("OpenDialog1"), QStringLiteral("Tasarım Dosyası"),
                                      QFileDialog::AcceptOpen);
    // Both letter cases are listed so design files are found on case-sensitive file systems.
    OpenDialog1->setNameFilter(QStringLiteral("Rapor Tasarımı (*.fr3 *.FR3)"));
    // The start folder is the working directory at the time the window is built, not when the
    // dialog is later opened.
    OpenDialog1->setDirectory(QDir::current());
}

QWidget *TFormFisAyar::buildShopTab()
{
    // The created tab has no parent; addTab in buildControls later hands it to the tab widget.
    auto *tab = named(new QWidget, QStringLiteral("TabSheet1"));
    // The addresses of the eleven members let the loop assign Edit1 to Edit11 by index. Entry i
    // must line up with ShopDetails::fields().at(i), which labels it.
    QLineEdit **edits[] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8, &Edit9, &Edit10, &Edit11};
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    const int perColumn = 6;
    // Fields are split into two label/edit column pairs, six to the left. For example, i = 7 gives
    // column 2 and row 7 - 6 = 1, so Edit8 sits in the second row of the right-hand pair. at()
    // requires fields() to have at least 11 entries.
    for (int i = 0; i < 11; ++i) {
        *edits[i] = edit(QStringLiteral("Edit%1").arg(i + 1), tab);
        auto *label = new QLabel(ShopDetails::fields().at(i).label, tab);
        // The buddy link lets the label's mnemonic, if any, move focus to its edit.
        label->setBuddy(*edits[i]);
        const int column = i < perColumn ? 0 : 2;
        const int row = i < perColumn ? i : i - perColumn;
        grid->addWidget(label, row, column);
        grid->addWidget(*edits[i], row, column + 1);
    }
    // Only the edit columns 1 and 3 stretch, so the label columns keep their natural width as the
    // window widens.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    BitBtn1 = button(QStringLiteral("BitBtn1"), QStringLiteral("KAYDET"), tab);
    kapat = button(QStringLiteral("kapat"), QStringLiteral("KAPAT"), tab);
    auto *layout = new QVBoxLayout(tab);
    layout->setContentsMargins(18, 18, 18, 14);
    layout->addLayout(grid);
    // The stretch pushes the KAYDET and KAPAT row to the bottom of the tab.
    layout->addStretch(1);
    layout->addLayout(keysOnTheRight({BitBtn1, kapat}));
    return tab;
}

QWidget *TFormFisAyar::buildPrintingTab()
{
    auto *tab = named(new QWidget, QStringLiteral("TabSheet2"));
    // These five pointer arrays and the five name arrays are parallel. Index i in each belongs to
    // the same group, so reordering one without the others gives a widget another member's object
    // name.
    QComboBox **printers[] = {&ComboBox1, &ComboBox3, &ComboBox5, &ComboBox7};
    QComboBox **designs[] = {&ComboBox2, &ComboBox4, &ComboBox6, &ComboBox8};
    QPushButton **picks[] = {&BitBtn8, &BitBtn9, &BitBtn10, &BitBtn13};
    QPushButton **saves[] = {&BitBtn5, &BitBtn6, &BitBtn7, &BitBtn12};
    QPushButton **designers[] = {&BitBtn2, &BitBtn3, &BitBtn4, &BitBtn11};
    const char *printerNames[] = {"ComboBox1", "ComboBox3", "ComboBox5", "ComboBox7"};
    const char *designNames[] = {"ComboBox2", "ComboBox4", "ComboBox6", "ComboBox8"};
    const char *pickNames[] = {"BitBtn8", "BitBtn9", "BitBtn10", "BitBtn13"};
    const char *saveNames[] = {"BitBtn5", "BitBtn6", "BitBtn7", "BitBtn12"};
    const char *designerNames[] = {"BitBtn2", "BitBtn3", "BitBtn4", "BitBtn11"};

    auto *groups = new QGridLayout(tab);
    groups->setContentsMargins(12, 12, 12, 12);
    groups->setSpacing(12);
    for (int i = 0; i < 4; ++i) {
        // Group i shows the i-th entry of PrintedDocument::all(), so that list must have at least
        // four entries.
        const frame::PrintedDocument &doc = frame::PrintedDocument::all().at(i);
        auto *group = new QGroupBox(tab);
        // The chained assignment stores the box both in its member and in a local used for the
        // layout below.
        QComboBox *printer = *printers[i] = box(QString::fromLatin1(printerNames[i]), group);
        QComboBox *design = *designs[i] = box(QString::fromLatin1(designNames[i]), group);
        // Both boxes start with an empty list and the no-printing choice shown as their edit text.
        printer->setEditText(setting::noPrintingChoice());
        design->setEditText(setting::noPrintingChoice());
        QPushButton *pick = *picks[i] = button(QString::fromLatin1(pickNames[i]), QStringLiteral("..."), group);
        pick->setToolTip(QStringLiteral("Tasarım dosyası seç"));
        pick->setFixedWidth(44);
        QPushButton *save = *saves[i] = button(QString::fromLatin1(saveNames[i]), doc.saveCaption, group);
        // a document whose subsystem registered none (not built yet) is not designed
        QPushButton *designer = *designers[i] = button(QString::fromLatin1(designerNames[i]), doc.designerCaption, group);
        // The designer button is enabled only when the program's DocumentCatalogue has a report
        // under this document's reportName.
        designer->setEnabled(report::DocumentCatalogue::program().find(doc.reportName) != nullptr);

        auto *grid = new QGridLayout(group);
        grid->setHorizontalSpacing(8);
        // one label width in all four groups, so their boxes line up
        grid->setColumnMinimumWidth(0, 150);
        grid->addWidget(new QLabel(doc.printerLabel, group), 0, 0);
        // The printer box spans columns 1 and 2. The design box takes column 1 with the "..."
        // button in column 2, so the picker sits under the right end of the printer box.
        grid->addWidget(printer, 0, 1, 1, 2);
        grid->addWidget(new QLabel(doc.designLabel, group), 1, 0);
        grid->addWidget(design, 1, 1);
        grid->addWidget(pick, 1, 2);
        auto *keys = new QHBoxLayout;
        // Stretch 1 lets the save button take the row's spare width, while the designer button
        // keeps its hint width.
        keys->addWidget(save, 1);
        keys->addWidget(designer);
        grid->addLayout(keys, 2, 0, 1, 3);
        grid->setColumnStretch(1, 1);
        // The four groups form a 2×2 grid: i / 2 picks the row and i % 2 the column. For example,
        // i = 3 lands in row 1, column 1.
        groups->addWidget(group, i / 2, i % 2);
        // Each group's document, printer box and design box are kept together in m_documents for
        // later use.
        m_documents.append({&doc, printer, design});
    }
    kapat2 = button(QStringLiteral("kapat2"), QStringLiteral("KAPAT"), tab);
    // The close row goes on grid row 2, spanning both group columns.
    groups->addLayout(keysOnTheRight({kapat2}), 2, 0, 1, 2);
    return tab;
}

QWidget *TFormFisAyar::buildImportTab()
{
    auto *tab = named(new QWidget, QStringLiteral("TabSheet3"));
    // BitBtn18 reads .xlsx and BitBtn14 reads .xls; readWorkbook sets OpenDialog2's filter to
    // match whichever was pressed.
    BitBtn18 = button(QStringLiteral("BitBtn18"), QStringLiteral("(*.xlsx)"), tab);
    BitBtn14 = button(QStringLiteral("BitBtn14"), QStringLiteral("(*.xls)"), tab);
    Label29 = named(new QLabel(tab), QStringLiteral("Label29"));
    BitBtn15 = button(QStringLiteral("BitBtn15"), QStringLiteral("Kullanım Talimatları"), tab);
    Label28 = named(new QLabel(QStringLiteral("NOT: Kullanım talimatını mutlaka okuyunuz."), tab),
                    QStringLiteral("Label28"));
    auto *pick = new QHBoxLayout;
    pick->addWidget(new QLabel(QStringLiteral("Excel'i Seç "), tab));
    pick->addWidget(BitBtn18);
    pick->addWidget(BitBtn14);
    pick->addSpacing(12);
    pick->addWidget(Label29);
    pick->addStretch(1);
    pick->addWidget(BitBtn15);

    // The grid is read-only and selects one whole row at a time.
    DBGrid1 = named(new QTableView(tab), QStringLiteral("DBGrid1"));
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->setDefaultSectionSize(24);
    DBGrid1->verticalHeader()->hide();
    // title font in the inactive caption colour on light blue; the selected row light blue
    DBGrid1->setStyleSheet(QStringLiteral("QHeaderView::section { background: %1; color: %2;"
                                          " font-weight: bold; padding: 2px; border: 1px solid rgb(60, 140, 230); }"
                                          "QTableView { selection-background-color: %1;"
                                          " selection-color: palette(window-text); }")
                               .arg(frame::kit::kSelectionBlue.name(), frame::kit::kGradientInactiveCaption.name()));

    // The caption has a line break, and the minimum height gives room for its two lines.
    BitBtn16 = button(QStringLiteral("BitBtn16"), QStringLiteral("Excel'i Veritabanına\r\nYükle / Güncelle"), tab);
    BitBtn16->setMinimumHeight(54);
    BitBtn21 = button(QStringLiteral("BitBtn21"), QStringLiteral("KAPAT"), tab);

    // Hidden until showSheet finds rows whose barcode repeats an earlier row's, when it shows the
    // count here.
    LabelTekrarBarkod = named(new QLabel(tab), QStringLiteral("LabelTekrarBarkod"));
    LabelTekrarBarkod->setWordWrap(true);
    LabelTekrarBarkod->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
    LabelTekrarBarkod->hide();

    auto *left = new QVBoxLayout;
    left->addLayout(pick);
    left->addWidget(Label28);
    left->addWidget(LabelTekrarBarkod);
    left->addWidget(DBGrid1, 1);
    auto *keys = new QHBoxLayout;
    keys->addWidget(BitBtn16);
    keys->addStretch(1);
    keys->addWidget(BitBtn21);
    left->addLayout(keys);

    // the label column
    auto *labels = named(new QWidget(tab), QStringLiteral("BarkodPanel"));
    // The fixed width keeps this column at 232 px, while the left side, added with stretch 1,
    // takes the rest of the tab's width.
    labels->setFixedWidth(232);
    Label37 = named(new QLabel(dialogs::displayText(QStringLiteral("Yükleme / Güncelleme\r\nSonrası \r\nBarkod Basma")),
                               labels),
                    QStringLiteral("Label37"));
    Label37->setAlignment(Qt::AlignCenter);
    Label37->setStyleSheet(QStringLiteral("font-weight: bold;"));
    ComboBox18 = box(QStringLiteral("ComboBox18"), labels);
    // fillImportBoxes later refills ComboBox18 with installed printers and ComboBox17 with the
    // *EXCEL.fr3 design files.
    ComboBox18->setEditText(setting::noPrintingChoice());
    ComboBox17 = box(QStringLiteral("ComboBox17"), labels);
    ComboBox17->setEditText(setting::noPrintingChoice());
    // The two check boxes are not in a button group. TumBARKODClick and GuncelBARKODClick untick
    // the other one, but both may be unticked, which tickedLabels reads as Labels::None.
    TumBARKOD = named(new QCheckBox(QStringLiteral("Tümü"), labels), QStringLiteral("TumBARKOD"));
    GuncelBARKOD = named(new QCheckBox(QStringLiteral("Güncellenecekler"), labels), QStringLiteral("GuncelBARKOD"));
    Label38 = named(new QLabel(dialogs::displayText(
                                   QStringLiteral("NOT : \r\nBarkod basım durumuna \r\ngöre işlem uzayabilir")),
                               labels),
                    QStringLiteral("Label38"));
    BitBtn23 = button(QStringLiteral("BitBtn23"), QStringLiteral("Tüm Ürünlerin \r\nBarkodlarını BAS"), labels);
    BitBtn24 = button(QStringLiteral("BitBtn24"), QStringLiteral("Güncellenecek Ürünlerin \r\nBarkodlarını BAS"), labels);
    // The reprint buttons stay hidden until BitBtn16Click shows them after an apply that left
    // staging data.
    BitBtn23->hide();
    BitBtn24->hide();
    // Never shown: readWorkbook stores the user's yes/no answer about printing barcodes in its
    // check state.
    barkodbasilacak = named(new QCheckBox(labels), QStringLiteral("barkodbasilacak"));
    barkodbasilacak->hide();
    auto *column = new QVBoxLayout(labels);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(Label37);
    column->addWidget(new QLabel(QStringLiteral("Barkod Yazıcı"), labels));
    column->addWidget(ComboBox18);
    column->addWidget(new QLabel(QStringLiteral("Barkod Tasarım"), labels));
    column->addWidget(ComboBox17);
    column->addWidget(TumBARKOD);
    column->addWidget(GuncelBARKOD);
    column->addWidget(Label38);
    column->addStretch(1);
    column->addWidget(BitBtn23);
    column->addWidget(BitBtn24);

    auto *layout = new QHBoxLayout(tab);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(12);
    layout->addLayout(left, 1);
    layout->addWidget(labels);

    // No filter is set here; readWorkbook sets the .xls or .xlsx filter before each opening.
    OpenDialog2 = filedialogs::create(this, QStringLiteral("OpenDialog2"), QStringLiteral("Excel Dosyası"),
                                      QFileDialog::AcceptOpen);
    OpenDialog2->setDirectory(QDir::current());
    return tab;
}

QWidget *TFormFisAyar::buildDatabaseTab()
{
    auto *tab = named(new QWidget, QStringLiteral("TabSheet4"));
    ComboBox14 = box(QStringLiteral("ComboBox14"), tab);
    ComboBox14->setMinimumWidth(220);
    auto *choice = new QHBoxLayout;
    choice->addWidget(new QLabel(QStringLiteral("VERİ TABANI SEÇ : "), tab));
    choice->addWidget(ComboBox14);
    choice->addStretch(1);

    GroupBox6 = named(new QGroupBox(QStringLiteral("SQL"), tab), QStringLiteral("GroupBox6"));
    Edit12 = edit(QStringLiteral("Edit12"), GroupBox6);
    Edit13 = edit(QStringLiteral("Edit13"), GroupBox6);
    Edit14 = edit(QStringLiteral("Edit14"), GroupBox6);
    Edit15 = edit(QStringLiteral("Edit15"), GroupBox6);
    // Password echo mode hides the typed text.
    Edit15->setEchoMode(QLineEdit::Password);
    BitBtn19 = button(QStringLiteral("BitBtn19"), QStringLiteral("KAYDET"), GroupBox6);
    auto *form = new QGridLayout(GroupBox6);
    // Each pair is a caption and its edit. The loop puts pair i on grid row i, and the KAYDET row
    // goes below them at row rows.size(), that is 4.
    const QList<QPair<QString, QLineEdit *>> rows = {{QStringLiteral("SERVER"), Edit12},
                                                      {QStringLiteral("DB"), Edit13},
                                                      {QStringLiteral("USER"), Edit14},
                                                      {QStringLiteral("PASS"), Edit15}};
    for (int i = 0; i < rows.size(); ++i) {
        form->addWidget(new QLabel(rows[i].first, GroupBox6), i, 0);
        form->addWidget(rows[i].second, i, 1);
    }
    form->addLayout(keysOnTheRight({BitBtn19}), rows.size(), 0, 1, 2);
    GroupBox6->setFixedWidth(460);
    // The SQL group and the Label35 warning below start hidden.
    GroupBox6->hide();

    Label35 = named(new QLabel(QStringLiteral("NOT: Unutmayınız ki Veritabanı değişikliği verilerinizin değişmesine "
                                              "neden olacaktır."),
                               tab),
                    QStringLiteral("Label35"));
    Label35->setWordWrap(true);
    Label35->hide();

    kapat4 = button(QStringLiteral("kapat4"), QStringLiteral("KAPAT"), tab);
    auto *layout = new QVBoxLayout(tab);
    layout->setContentsMargins(18, 18, 18, 14);
    layout->setSpacing(14);
    layout->addLayout(choice);
    layout->addWidget(GroupBox6);
    layout->addWidget(Label35);
    layout->addStretch(1);
    layout->addLayout(keysOnTheRight({kapat4}));
    return tab;
}

QWidget *TFormFisAyar::buildThemeTab()
{
    auto *tab = named(new QWidget, QStringLiteral("TabSheet5"));
    ComboBox15 = box(QStringLiteral("ComboBox15"), tab);
    ComboBox15->setMinimumWidth(260);
    auto *choice = new QHBoxLayout;
    choice->addWidget(new QLabel(QStringLiteral("TEMA SEÇ "), tab));
    choice->addWidget(ComboBox15);
    choice->addStretch(1);
    Label36 = named(new QLabel(tab), QStringLiteral("Label36"));
    Label36->hide();
    // BitBtn17 and BitBtn20 sit together on the left through the stretch after them; only the
    // close button is pushed to the right.
    BitBtn17 = button(QStringLiteral("BitBtn17"), QStringLiteral("UYGULA / AKTİF ET"), tab);
    BitBtn20 = button(QStringLiteral("BitBtn20"), QStringLiteral("DevreDışı Bırak"), tab);
    BitBtn22 = button(QStringLiteral("BitBtn22"), QStringLiteral("KAPAT"), tab);
    auto *themeKeys = new QHBoxLayout;
    themeKeys->addWidget(BitBtn17);
    themeKeys->addWidget(BitBtn20);
    themeKeys->addStretch(1);

    auto *layout = new QVBoxLayout(tab);
    layout->setContentsMargins(18, 18, 18, 14);
    layout->setSpacing(14);
    layout->addLayout(choice);
    layout->addWidget(Label36);
    layout->addLayout(themeKeys);
    layout->addStretch(1);
    layout->addLayout(keysOnTheRight({BitBtn22}));
    return tab;
}

} // namespace shell
