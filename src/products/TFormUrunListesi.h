#pragma once

#include "PickTargets.h"

#include <QString>
#include <QWidget>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace db {
class DataSet;
class GridModel;
}

namespace frame {
class MainWindowServices;
}

namespace products {

// "Ürün/Stok Listesi": the product picker through which the sales screen, its
// quick buttons, the product record window, the product editor's add tab and
// both invoice windows choose a product. It lists every product by name,
// narrows the list by a name search as the user types, and hands the
// double-clicked product to its opener in the way its mode says; a pick
// closes it. It owns no table and takes no part in the one-window claim.
//
// One picker is open at a time (`FormUrunListesi`: current()): opening one
// closes any other. A picker opened from a window closes with that window.
class TFormUrunListesi : public QWidget
{
    Q_OBJECT
public:
    // The hidden mode boxes of the openers, one per way of handing over a pick.
    enum class Mode {
        postangeldi,       // sales screen "Ürün Seç / Listele": add to the open sale
        hizlibutodangeldi, // sales screen quick button: put the product on it
        stokduzenle2,      // product record window: its barcode box
        stokduzenle,       // product editor's add tab: its barcode box
        alisfaturasi,      // invoice window, purchase kinds: a line at the purchase price
        satisfaturasi,     // invoice window, sales kinds: a line at the sale price
        alisfaturasi2,     // invoice edit window, purchase kinds
        satisfaturasi2,    // invoice edit window, sales kinds
    };

    // -- openers (each shows the picker and returns it) ---------------------
    // The sales screen's product list button: the sales screen is disabled
    // while the picker is open; a pick goes to its listedengelenurun().
    static TFormUrunListesi *openForSale(frame::MainWindowServices &main);
    // An empty quick-sale button, or "Ürünü Değiştir": a pick stores the code
    // (as given) in the product's `HizliButonNo` and captions that button.
    static TFormUrunListesi *openForQuickButton(frame::MainWindowServices &main, const QString &hizlibutonNo);
    // The product record window (stokduzenle2) or the editor's add tab
    // (stokduzenle): a pick writes the barcode into the receiver, the opener.
    static TFormUrunListesi *openForBarcode(frame::MainWindowServices &main, products::BarcodeReceiver &receiver,
                                            QWidget *opener, Mode mode);
    // The invoice windows (the four invoice modes): a pick adds a line to the
    // target, the opener, at the purchase or the sale price as the mode says.
    static TFormUrunListesi *openForInvoice(frame::MainWindowServices &main, products::InvoiceLineTarget &target,
                                            QWidget *opener, Mode mode);
    // the open picker, nullptr when none
    static TFormUrunListesi *current();

    ~TFormUrunListesi() override;

    Mode mode() const { return m_mode; }
    const QString &hizlibutonNo() const { return m_hizlibutonNo; }
    db::DataSet &dsetUrunler() { return *m_list; }

    QLineEdit *urunAdi;
    QPushButton *BitBtn18; // on-screen keyboard
    QTableView *DBGrid1;
    QPushButton *BitBtn1;  // "Kapat"

public Q_SLOTS:
    // the search; the on-screen keyboard runs it after writing into urunAdi
    void urunAdiChange();
    void DBGrid1DblClick();
    void BitBtn1Click();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TFormUrunListesi(frame::MainWindowServices &main, QWidget *owner, Mode mode);
    static TFormUrunListesi *open(frame::MainWindowServices &main, QWidget *owner, Mode mode);
    void search(const QString &text);
    void handOver(const products::PickedProduct &product);

    frame::MainWindowServices &m_main;
    Mode m_mode;
    QString m_hizlibutonNo;
    products::BarcodeReceiver *m_barcodeReceiver = nullptr;
    products::InvoiceLineTarget *m_invoice = nullptr;
    std::unique_ptr<db::DataSet> m_list;
    db::GridModel *m_model = nullptr;
    QString m_searched; // the text of the last search
};

} // namespace products
