#pragma once

#include "ProductImport.h"
#include "ScratchRows.h"

#include <QList>
#include <QWidget>
#include <memory>

class QCheckBox;
class QComboBox;
class QFileDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace frame {
class MainWindowServices;
struct PrintedDocument;
class WorkingWindow;
} // namespace frame

namespace shell {

class ImportSheetModel;

// "AYARLAR" (`FormFisAyar`): the shop's details, the printer and design of
// each printed document, the database choice and the theme, with the
// spreadsheet import on its third tab. A stay-on-top tool window over the
// main window; it holds the one-window claim while open and is freed when
// closed.
class TFormFisAyar : public QWidget
{
    Q_OBJECT
public:
    // "Genel Ayarlar": refused while another working window is open
    static TFormFisAyar *openFromMenu(frame::MainWindowServices &main);
    // the product editor's import key: no such test, the import tab in front
    static TFormFisAyar *openOnImport(frame::MainWindowServices &main);

    TFormFisAyar(frame::MainWindowServices &main, QWidget *owner);
    ~TFormFisAyar() override;

    // the rows the import adds to the scratch tables; removed when the window closes
    ScratchRows &importRows() { return m_importRows; }
    ProductImport &productImport() { return *m_import; }

    QTabWidget *PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr, *TabSheet4 = nullptr,
            *TabSheet5 = nullptr;

    // " MAĞAZA "
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr,
              *Edit6 = nullptr, *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr,
              *Edit11 = nullptr;
    QPushButton *BitBtn1 = nullptr, *kapat = nullptr;

    // " BASIM-TASARIM ": printer and design boxes, file pick, save and designer
    // buttons of the receipt, label, invoice and return receipt
    QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr, *ComboBox3 = nullptr, *ComboBox4 = nullptr,
              *ComboBox5 = nullptr, *ComboBox6 = nullptr, *ComboBox7 = nullptr, *ComboBox8 = nullptr;
    QPushButton *BitBtn8 = nullptr, *BitBtn9 = nullptr, *BitBtn10 = nullptr, *BitBtn13 = nullptr;
    QPushButton *BitBtn5 = nullptr, *BitBtn6 = nullptr, *BitBtn7 = nullptr, *BitBtn12 = nullptr;
    QPushButton *BitBtn2 = nullptr, *BitBtn3 = nullptr, *BitBtn4 = nullptr, *BitBtn11 = nullptr;
    QPushButton *kapat2 = nullptr; // no window manager may draw a title bar: every tab has its KAPAT
    QFileDialog *OpenDialog1 = nullptr;

    // "EXCEL AKTARIM": read a workbook, apply it, its labels
    QPushButton *BitBtn18 = nullptr, *BitBtn14 = nullptr, *BitBtn15 = nullptr, *BitBtn16 = nullptr,
                *BitBtn23 = nullptr, *BitBtn24 = nullptr, *BitBtn21 = nullptr;
    QLabel *Label29 = nullptr, *Label28 = nullptr, *Label37 = nullptr, *Label38 = nullptr;
    QLabel *LabelTekrarBarkod = nullptr; // under the note: the rows left out for a repeated barcode
    QTableView *DBGrid1 = nullptr;
    QComboBox *ComboBox18 = nullptr, *ComboBox17 = nullptr;
    QCheckBox *TumBARKOD = nullptr, *GuncelBARKOD = nullptr, *barkodbasilacak = nullptr;
    QFileDialog *OpenDialog2 = nullptr;

    // "  VERİTABANI  "
    QComboBox *ComboBox14 = nullptr;
    QGroupBox *GroupBox6 = nullptr;
    QLineEdit *Edit12 = nullptr, *Edit13 = nullptr, *Edit14 = nullptr, *Edit15 = nullptr;
    QPushButton *BitBtn19 = nullptr, *kapat4 = nullptr;
    QLabel *Label35 = nullptr;

    // "  TEMA    "
    QComboBox *ComboBox15 = nullptr;
    QLabel *Label36 = nullptr;
    QPushButton *BitBtn17 = nullptr, *BitBtn20 = nullptr, *BitBtn22 = nullptr;

public Q_SLOTS:
    void FormCreate();
    void BitBtn1Click();
    void BitBtn5Click() { saveDocument(0); }
    void BitBtn6Click() { saveDocument(1); }
    void BitBtn7Click() { saveDocument(2); }
    void BitBtn12Click() { saveDocument(3); }
    void BitBtn2Click() { openDesigner(0); }
    void BitBtn3Click() { openDesigner(1); }
    void BitBtn4Click() { openDesigner(2); }
    void BitBtn11Click() { openDesigner(3); }
    void BitBtn8Click() { pickDesign(0); }
    void BitBtn9Click() { pickDesign(1); }
    void BitBtn10Click() { pickDesign(2); }
    void BitBtn13Click() { pickDesign(3); }
    void ComboBox14Change(const QString &text);
    void BitBtn19Click();
    void BitBtn17Click();
    void BitBtn20Click();
    void kapatClick();
    void BitBtn18Click() { readWorkbook(false); }
    void BitBtn14Click() { readWorkbook(true); }
    void BitBtn15Click();
    void BitBtn16Click();
    void BitBtn23Click() { printAgain(ProductImport::Labels::All); }
    void BitBtn24Click() { printAgain(ProductImport::Labels::Repriced); }
    void TumBARKODClick(bool checked);
    void GuncelBARKODClick(bool checked);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // one group of " BASIM-TASARIM "
    struct DocumentBoxes {
        const frame::PrintedDocument *document;
        QComboBox *printer;
        QComboBox *design;
    };

    void buildControls();
    QWidget *buildShopTab();
    QWidget *buildPrintingTab();
    QWidget *buildImportTab();
    QWidget *buildDatabaseTab();
    QWidget *buildThemeTab();
    void connectHandlers();
    void showInFront();

    QList<QLineEdit *> shopEdits() const;
    void saveDocument(int group);
    void pickDesign(int group);
    void openDesigner(int group);
    void listDesignFiles();
    void FormClose();

    // the import tab (TFormFisAyarImport.cpp)
    void fillImportBoxes();
    void connectImportHandlers();
    void readWorkbook(bool xls);
    ProductImport::Labels tickedLabels() const;
    void printLabels(ProductImport::Labels labels);
    void printAgain(ProductImport::Labels onlyWhenTicked);
    void showSheet();

    frame::MainWindowServices &m_main;
    frame::WorkingWindow *m_duties = nullptr;
    ScratchRows m_importRows;
    std::unique_ptr<ProductImport> m_import;
    ImportSheetModel *m_sheetModel = nullptr;
    QList<DocumentBoxes> m_documents;
    bool m_closed = false;
};

} // namespace shell
