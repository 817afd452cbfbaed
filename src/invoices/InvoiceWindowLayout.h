#pragma once

#include <QSize>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTimeEdit;
class QWidget;

namespace invoices {

// The lines part both invoice windows share ("FATURA" and "FATURA DÜZENLE"):
// adding lines, the grid, "KDV'siz Fiyat", the line keys and the totals.
struct LineEntryControls {
    QLineEdit *SeriNumarasi = nullptr;     // "ÜRÜN EKLE", "BARKOD"
    QPushButton *BitBtn1 = nullptr;        // "Stok Listesi"
    QTableView *DBGrid1 = nullptr;
    QCheckBox *kdvlifiyat = nullptr;       // "KDV'siz Fiyat"
    QPushButton *BitBtn2 = nullptr;        // "Seçili Sil"
    QPushButton *BitBtn8 = nullptr;        // "Temizle"
    QLabel *Label12 = nullptr;             // "ARA TOPLAM"
    QLabel *Label13 = nullptr;             // "KDV"
    QLabel *Label14 = nullptr;             // "İSKONTO"
    QLabel *Label15 = nullptr;             // "GENEL TOPLAM"
};

// The controls of the invoice window "FATURA", all on `GroupBox1`, named as
// the window has always named them.
struct InvoiceWindowControls : LineEntryControls {
    QGroupBox *GroupBox1 = nullptr;
    QComboBox *ComboFaturaTipi = nullptr;  // "Fatura Tipi"
    QComboBox *ComboMusteriler = nullptr;  // "Cari listesi"
    QPushButton *BitBtn5 = nullptr;        // the customer picker (a picture)
    QLineEdit *EdtbelgeNo = nullptr;       // "Belge No"
    QDateEdit *tarih1 = nullptr;           // "Belge Tarihi"
    QTimeEdit *saat1 = nullptr;
    QPushButton *BitBtn7 = nullptr;        // "KAYDET"
    QPushButton *BitBtn6 = nullptr;        // "KAPAT"
    QPushButton *BitBtn3 = nullptr;        // "FATURA LİSTELEME" / "DÜZENLEME"
    QPushButton *BitBtn4 = nullptr;        // "FATURA" / "RAPORLARI"
};

// The controls of the invoice edit window "FATURA DÜZENLE": what names the
// invoice is shown, not changed.
struct InvoiceEditControls : LineEntryControls {
    QGroupBox *GroupBox1 = nullptr;
    QLabel *Label20 = nullptr;             // "Fatura Tipi"
    QLabel *Label21 = nullptr;             // "Cari Adı"
    QLabel *Label22 = nullptr;             // "Belge No"
    QLabel *Label23 = nullptr;             // "Belge Tarihi"
    QLabel *Label24 = nullptr;             // "Belge Saati"
    QLabel *Label25 = nullptr;             // the grand total as loaded
    QPushButton *BitBtn7 = nullptr;        // "GÜNCELLE"
    QPushButton *BitBtn6 = nullptr;        // "KAPAT"
    QPushButton *BitBtn3 = nullptr;        // "RAPOR"
};

// Makes the controls inside the window, in their tab order, and lays them
// out on `GroupBox1`.
InvoiceWindowControls buildInvoiceWindow(QWidget *window);
InvoiceEditControls buildInvoiceEditWindow(QWidget *window);

// Places `GroupBox1` in the window as the window's creation moves it on a
// screen of this size: right by 47/1000 of the width at 1024, by 153/1000
// above 1281 and by 121/1000 at 1280; down by 41/1000 of the width on
// screens 770 high or more and by 17/1000 of it on 768 or less. The box keeps
// its least size in a smaller window.
void placeGroupBox(QWidget *groupBox, const QSize &window, const QSize &screen);

} // namespace invoices
