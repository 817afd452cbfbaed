#pragma once

#include "db/DataSet.h"

#include <QWidget>

class ClickLabel;
class QComboBox;
class QDateEdit;
class QFileDialog;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace db {
class GridModel;
}

namespace frame {
class MainWindowServices;
class WorkingWindow;
} // namespace frame

namespace staff {

class StaffDocuments;

// "İNSAN KAYNAKLARI": the shop's staff, their wage payments and their
// documents, each with an entry page and a list page. A stay-on-top window
// with a fixed border; the main window is disabled while it is open, and it
// takes no part in the one-window rule. It has no parent (a disabled parent
// would disable it too) and goes when the main window goes.
class TFormInsanKaynaklari : public QWidget
{
    Q_OBJECT
public:
    explicit TFormInsanKaynaklari(frame::MainWindowServices &main);
    ~TFormInsanKaynaklari() override;

    // opens the window (the menu item "İNSAN KAYNAKLARI")
    static TFormInsanKaynaklari *open(frame::MainWindowServices &main);
    // the open window; nullptr when none is open
    static TFormInsanKaynaklari *openWindow();

    db::DataSet qPersonel;     // "select * from Personel ORDER BY AdiSoyadi"
    db::DataSet qOdemeler;     // "select * from PersonelOdemeler ORDER BY PersonelAdi"
    db::DataSet qDosyalar;     // "select * from PersonelDosyalari ORDER BY CalisanAdi"

    QTabWidget *PageControl1;                     // the three areas
    QPushButton *kapat = nullptr;                 // beside the tabs: closes the window
    QTabWidget *PageControl2, *PageControl3, *PageControl4;   // their entry and list pages

    // staff entry
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8;
    QComboBox *ComboBox1, *ComboBox2;
    QDateEdit *DateTimePicker5, *DateTimePicker6;
    QPlainTextEdit *Memo1, *Memo2;
    QPushButton *BitBtn1, *BitBtn7;
    // staff list
    QLineEdit *Edit21;
    QDateEdit *DateTimePicker1, *DateTimePicker2;
    QPushButton *BitBtn2, *BitBtn10, *BitBtn3;
    QTableView *DBGrid1;
    QMenu *PopupMenu1;

    // payment entry
    QComboBox *ComboBox3, *ComboBox4;
    QDateEdit *DateTimePicker7;
    QLineEdit *Edit41, *Edit9, *Edit10, *Edit11;
    QPlainTextEdit *Memo3;
    QPushButton *BitBtn8, *BitBtn4;
    // payment list
    QLineEdit *Edit42;
    QDateEdit *DateTimePicker3, *DateTimePicker4;
    QPushButton *BitBtn5, *BitBtn9, *BitBtn6;
    QTableView *DBGrid2;
    QMenu *PopupMenu2;

    // document entry
    QComboBox *ComboBox5;
    QLineEdit *Edit12, *Edit14;
    QDateEdit *DateTimePicker8;
    QPlainTextEdit *Memo4;
    ClickLabel *sLabelFX3;
    QPushButton *BitBtn11, *BitBtn12;
    QFileDialog *OpenDialog1 = nullptr;   // made when first needed
    // document list
    QLineEdit *Edit13, *Edit15;
    QDateEdit *DateTimePicker9, *DateTimePicker10;
    QPushButton *BitBtn15, *BitBtn14;
    QTableView *DBGrid3;
    QMenu *PopupMenu3;

    // the file "BELGE SEÇ" chose for the document being entered, copied at
    // its "KAYDET"; empty again after its save or "YENILE" of the document page
    const QString &chosenDocument() const { return m_chosenPath; }

public Q_SLOTS:
    // staff
    void BitBtn1Click();
    void BitBtn7Click();
    void Edit21Change();
    void BitBtn2Click();
    void BitBtn10Click();
    void BitBtn3Click();
    void d1Click();
    // payments
    void BitBtn8Click();
    void BitBtn4Click();
    void ComboBox3Change();
    void Edit9Change();
    void Edit10Change();
    void Edit42Change();
    void BitBtn5Click();
    void BitBtn9Click();
    void BitBtn6Click();
    void MenuItem2Click();
    // documents
    void sLabelFX3Click();
    void BitBtn11Click();
    void BitBtn12Click();
    void Edit13Change();
    void Edit15Change();
    void BitBtn15Click();
    void BitBtn14Click();
    void DBGrid3DblClick();
    void N1Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // the day of the program's clock: pickers' start values and record dates
    static QDate today();
    QWidget *staffEntryPage();
    QWidget *staffListPage();
    QWidget *paymentEntryPage();
    QWidget *paymentListPage();
    QWidget *documentEntryPage();
    QWidget *documentListPage();
    QTableView *listGrid(db::DataSet &dataSet, const char *name, const QList<std::pair<const char *, const char *>> &columns);
    QMenu *deleteMenu(QTableView *grid, const char *menuName, const char *itemName, void (TFormInsanKaynaklari::*handler)());
    void fillStaffBoxes();
    // the names the payment and document pages offer, as the register holds them now
    void fillStaffNames();
    QString chosenStaffNo(const QComboBox *box);
    QString chooseDocumentFile();
    StaffDocuments documents();

    frame::MainWindowServices &m_main;
    frame::WorkingWindow *m_duties;
    QString m_chosenPath;
};

} // namespace staff
