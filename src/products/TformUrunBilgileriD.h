#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QTableView;

namespace db {
class DataSet;
class GridModel;
}

namespace frame {
class MainWindowServices;
class WorkingWindow;
}

namespace report {
class Report;
}

namespace products {

class ProductAddTab;
class TformGrupEkstresi;
class TformUrunlereGoreS;

// "Ürün Ekle, Detay": the product editor. Its list tab lists every product
// (newest first at opening, by name after any search), finds them by barcode,
// name and group, edits VAT, stock and the second price in the grid, deletes a
// product without stock, prints labels of the current product, shows the A4
// product lists and exports the listed products to a spreadsheet. Its add tab
// (ProductAddTab) adds a product or changes one found by its barcode. A large
// working window of the main window, opened by "Stok Detay".
class TformUrunBilgileriD : public QWidget
{
    Q_OBJECT
public:
    static TformUrunBilgileriD *open(frame::MainWindowServices &main);
    ~TformUrunBilgileriD() override;

    db::DataSet &dSetUrunler() { return *m_list; }
    db::GridModel &gridModel() { return *m_model; }

    QTabWidget *PageControl1;
    products::ProductAddTab *TabSheet2; // "ÜRÜN EKLE"
    QLineEdit *seriNumarasi;
    QLineEdit *urunAdi;
    QComboBox *ComboKategoriler;
    QPushButton *temizle;
    QTableView *DBGrid1;
    QComboBox *ComboBarkod;
    QPushButton *BitBtn2;     // "BARKOD Bas"
    QPushButton *BitBtnExcel;
    QPushButton *BitBtn8;     // the settings window's import
    QPushButton *BitBtn5;     // A4: all
    QPushButton *BitBtn6;     // A4: low stock
    QPushButton *BitBtn7;     // A4: near expiry
    QPushButton *stokEkstre;
    QPushButton *BitBtn4;     // group statement
    QPushButton *BitBtnTxt;   // scale file
    QPushButton *kapat;
    QMenu *PopupMenu1;
    QAction *D1;
    QAction *N1;
    QAction *B1;

public Q_SLOTS:
    void seriNumarasiSearch();   // Enter in the barcode box
    void urunAdiChange();
    void ComboKategorilerChange();
    void temizleClick();
    void D1Click();
    void N1Click();
    void gridDelete();           // Ctrl+Del in the grid
    void B1Click();
    void BitBtn2Click();
    void printLabelNow();        // Ctrl+B
    void BitBtn5Click();
    void BitBtn6Click();
    void BitBtn7Click();
    void BitBtnExcelClick();
    void BitBtn8Click();
    void openProductRecord();    // F12
    void kapatClick();
    // statements and the scale file (TformUrunBilgileriDReports.cpp)
    void stokEkstreClick();
    void BitBtn4Click();
    void BitBtnTxtClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    explicit TformUrunBilgileriD(frame::MainWindowServices &main);
    QWidget *buildListTab();
    void setUpGrid();
    void fillGroups();
    void currentRowChanged();
    void removeCurrent();
    void listByName(const QString &text);
    void relist(const std::function<void()> &narrow);
    // labels and lists go to the preview or the printer; true when printed
    // (from the preview too)
    enum class Output { Preview, Print };
    void label(const QString &designFile, Output how);
    void showSelection(const char *emptyMessage);
    bool send(const report::Report &report, Output how);

    frame::MainWindowServices &m_main;
    frame::WorkingWindow *m_duties = nullptr;
    std::unique_ptr<db::DataSet> m_list;
    db::GridModel *m_model = nullptr;
    bool m_editorDolu = false;
    bool m_closed = false;
    // `stokEkstresiAcik`, `grupEkstresiAcik`: set while the window is open
    QPointer<TformUrunlereGoreS> m_stokEkstresi;
    QPointer<TformGrupEkstresi> m_grupEkstresi;
};

} // namespace products
