#pragma once

#include "accounts/CustomerPick.h"
#include "products/SalesScreenLink.h"

#include "core/Money.h"
#include "sales/Checkout.h"
#include "sales/OpenSale.h"
#include "sales/Payment.h"
#include "sales/FittedFont.h"
#include "frame/ScanBurst.h"

#include <QColor>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class ScalePort;

namespace frame {
class MainWindowServices;
}

namespace sales {

class CartGrid;
class CartModel;
class DrawnPicture;
class QuickButton;
class QuickPanel;
class ScaleReader;
class TFormDialog;
class TFormBeklemeyeAlma;
class TFormOdemeBol;
class TFormFiyatlaSat;
class TFormFiyatGor;
class TFormTUTARGIR;

// The checkout window: created once at program start, full-screen and on top
// of the program's other windows; closing hides it and ends the open sale.
class TFormUrunSatis : public QWidget, public products::SalesScreenLink, public accounts::CustomerPickTarget
{
    Q_OBJECT
    // set by the windows opened over the screen (frame::blockInput)
    Q_PROPERTY(bool inputBlocked READ isInputBlocked WRITE setInputBlocked)
public:
    // screenSize: the screen to lay out for (the primary screen's when empty)
    explicit TFormUrunSatis(frame::MainWindowServices &main, QSize screenSize = {});
    ~TFormUrunSatis() override;

    // Under another window the screen takes a scan but no other key or click;
    // it keeps its look, so nothing of it is restyled or repainted.
    void setInputBlocked(bool blocked);
    // a window over the screen has gone: the screen takes the input and the keys again
    void takeInputBack();
    bool isInputBlocked() const { return m_inputBlocked; }

    OpenSale &openSale() { return *m_sale; }
    // the open sale's running total (the sum of its lines)
    Money runningTotal() const { return m_runningTotal; }
    // the unregistered barcodes listed, up to ten
    const QStringList &unregisteredBarcodes() const { return m_unregistered; }
    // How the sale is paid, as the payment keys, the boxes and the split and
    // confirmation windows have set it. Its customer is the one chosen in the
    // list, or the first one bearing the typed name; 0 when the box is empty
    // or names nobody.
    Checkout &checkout() { return m_checkout; }
    PayKind payKind() const { return m_checkout.kind; }
    int saleCustomer() const { return m_checkout.musteriNo; }
    // while they are open, else nullptr
    TFormOdemeBol *splitWindow() const;
    TFormDialog *confirmationDialog() const;
    TFormBeklemeyeAlma *holdWindow() const;

    // -- controls ------------------------------------------------------------
    QLineEdit *seriNumarasi, *Edit2, *indirim, *alinanPara, *paraustu;
    QLineEdit *sEdit5, *sEdit2, *sEdit3, *Edit5;  // change from 200, 100, 50, 20
    QComboBox *urunAdi, *comboMusteriAdi;
    QLabel *labelToplamTutar, *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label8, *Label9, *Label14, *Label15;
    CartGrid *DBGrid1;
    QPlainTextEdit *Memo1;
    QPushButton *BitBtn3, *BitBtn10, *BitBtn9, *BitBtn8, *BitBtn7, *BitBtn6, *BitBtn5, *BitBtn4;  // 2x..9x
    QPushButton *BitBtn14, *BitBtn15, *BitBtn16;                                              // "»"
    QPushButton *BitBtn17, *BitBtn18, *BitBtn19, *BitBtn20, *BitBtn21;                        // pads
    QPushButton *BitBtn1, *BitBtn2, *BitBtn11, *BitBtn12, *BitBtn13, *BitBtn27, *BitBtn29, *BitBtn30;
    QPushButton *sil, *ButtonSil, *beklemeBtn, *iadeBtn, *satisiGerceklestir, *TeraziButon;
    QPushButton *BitBtnNakit, *BitBtnBorc, *BitBtnKart, *BitBtnbol;
    QPushButton *sSpeedButton1, *sSpeedButton2, *sSpeedButton3, *hizlimenu1, *hizlimenu2;
    DrawnPicture *Image1, *Image2, *Image3, *Image4, *Image5, *Image6, *Image7, *Image12;
    DrawnPicture *Image13, *Image14, *Image15, *Image16, *Image17;
    QuickPanel *sayfaQova, *sayfaQova2;
    QMenu *PopupMenu1;
    QAction *T1, *A1, *C1, *M1;
    QTimer *Timer2;
    ScalePort *ComPort1 = nullptr;  // the scale's line

    // -- the screen's own state ------------------------------------------------
    bool girisyapildi = false;
    bool cariadi = false, satirDuzen = false, FiyatGor = false;
    QString Edit1;    // the scale's last weight in kilograms
    QString Label13;  // sell-by-amount handoff
    QString Label19;  // the line keypad's new price
    int Label10 = 0;  // MusteriNo of the customer chosen in the list
    Money Label7;     // the customer's balance when chosen
    QString Label12;  // code of the last assigned quick button pressed
    bool CheckBox1 = false;  // the second quick panel has been shown once
    QMenu *PopupMenu2 = nullptr;
    QAction *H1 = nullptr;   // "Ürünü Değiştir"

public Q_SLOTS:
    // "Ürün Satış-POS" on the main window: shows the window again
    void showAgain();
    void Button3Click();                 // "KAPAT" and Esc: the close question
    void seriNumarasiKeyDown();          // Enter on the barcode field
    void urunAdiKeyDown();               // Enter on the name box
    void listedengelenurunClick(int urunNo);  // the product picker's choice

    // what the product windows use of the sales screen
    QWidget *salesScreenWindow() override { return this; }
    void setQuickButtonCaptions(const QHash<QString, QString> &captions) override;
    void BitBtn1Click();                 // product picker
    void BitBtn11Click();                // product window
    void BitBtn12Click();                // sell by amount
    void Memo1DblClick();                // product window for the first unregistered code
    void BitBtn13Click();                // closes the unregistered list
    void silClick();                     // delete the current line (F4)
    void Button193Click();
    void ButtonSilClick();               // empty the open sale (F2 after the question)
    void emptyOpenSale(bool moveFocus);
    // what emptying the open sale does to the screen, its lines left as they are
    void clearSaleEntries(bool moveFocus);
    void T1Click();
    void A1Click();
    void C1Click();
    void M1Click();
    void sSpeedButton1Click();           // "Masa Üstü"
    void sSpeedButton3Click();           // "MENÜLER"
    void Timer2Timer();
    // recomputes the total (less the discount) and the change fields from the stored lines
    void refreshTotals();

    // -- payment ----------------------------------------------------------
    void BitBtnNakitClick();             // cash (F3)
    void BitBtnKartClick();              // card (F6)
    void BitBtnBorcClick();              // on account (F5)
    void BitBtnbolClick();               // split window (F7)
    void BitBtn2Click();                 // customer list
    // a blacklisted customer is refused with a message, the list stays open
    bool acceptsCustomer(const accounts::PickedCustomer &customer) override;
    void customerPicked(const accounts::PickedCustomer &customer) override;
    void customerPickerClosed() override;
    void comboMusteriAdiChange();
    void comboMusteriAdiExit();
    void digerKeyDown();                 // Enter in the customer box
    void indirimChange();
    void indirimExit();
    void dropDiscountAboveLines();       // after a line is deleted or made smaller
    void alinanParaChange();
    void showChange();                   // the change box from the money received and the total
    void moneyPictureClick(const QString &amount);  // a note or coin touched
    // the payment step: refusals, the payment row, the confirmation dialog
    void satisiGerceklestirClick();
    // the completion, run by the confirmation dialog; Error when it fails
    void SatisTamamClick();
    void applyBackgroundColour();

    // -- quick-sale buttons ------------------------------------------------
    void hizli1Click(sales::QuickButton *button);   // a first-panel button
    void Button1Click(sales::QuickButton *button);  // a second-panel button
    void hizli1MouseDown(sales::QuickButton *button, Qt::MouseButton mouseButton, QPoint globalPos);
    void Button1MouseDown(sales::QuickButton *button, Qt::MouseButton mouseButton, QPoint globalPos);
    void H1Click();                      // "Ürünü Değiştir"
    void hizlimenu2Click();              // "HIZLI BUTON-2"
    void hizlimenu1Click();              // "HIZLI BUTON-1"

    // -- scale, quick menu, colour ------------------------------------------------
    void connectScale();                 // opens the port for each active scale brand
    void Label8Click();                  // the weight display: disconnects the scale
    void TeraziButonClick();             // "Terazi": reconnects the DENSI scale
    void showWeight(const QString &weight);
    void openScaleSettings();            // `TFormTeraziAyar`
    void openColourWindow();             // `TFormRenkSecimi`
    void openQuickMenu();                // `TFormHIZLIMENULER`
    // -- sell by amount, line keypad, price check ----------------------------
    // the sell-by-amount line for a group key (`Label13` names it); false when the group is gone
    bool fiyatlaAlClick(int kategoriNo, Money amount);
    TFormFiyatlaSat *amountWindow() const;  // while it is open, else nullptr
    void BitBtn29Click();                // line price keypad
    void BitBtn30Click();                // line quantity keypad
    // the keypad's value for its line: the price in `Label19`, or the quantity;
    // false (nothing changed) when it is no number or the line is gone
    bool Bbutton1Click(int lineKey);
    bool Bbutton2Click(int lineKey, const QString &quantity);
    void BitBtn27Click();                // price check on and off
    TFormTUTARGIR *keypadWindow() const;
    TFormFiyatGor *priceWindow() const;

    // -- hold and return ----------------------------------------------------
    void beklemeBtnClick();              // the hold window
    void beklemeyeAlClick();             // after a recall: the plain sum of the lines and the change fields
    void iadeBtnClick();                 // the return

    // -- on-screen keyboards (TFormUrunSatisKeyboards.cpp) ----------------------
    void showOnAccountPayment();         // the customer keyboard's "KAPAT"

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void buildDesign();
    void buildEntryRow();
    void trackCheckout();
    void buildWorkArea();
    void buildBottom();
    void FormCreate();
    void layOut();
    void roundCorners();
    void fillNameBoxes();
    // "CARİ" usable while any customer exists
    void enableCustomerBox();
    void setQuickCaptions();
    void wireQuickButtons();
    void quickPress(QuickButton *button);
    void quickMouseDown(QuickButton *button, Qt::MouseButton mouseButton, QPoint globalPos);
    void openQuickPicker(int code);
    bool FormKeyDown(QKeyEvent *event);  // true: handled
    void FormKeyUp(QKeyEvent *event);
    bool isKeyTarget(QWidget *receiver) const;
    bool swallowBlockedInput(QObject *watched, QEvent *event);
    void multiplierClick(QPushButton *button);
    void pageMultipliers(QPushButton *pressed, int first, QPushButton *next);
    EntryFields entryFields() const;
    void afterAdd(const AddResult &result, QWidget *entryField);
    void refuseEntry(const AddResult &result);
    void recordUnregistered(const QString &code);
    void buildPayment();
    void buildHoldAndReturn();
    void buildScale();
    // the pop-up items a cashier logged in for this run does not get
    void applyCashierRights();
    void buildKeypads();
    void deleteKeypadWindows();
    void openLineKeypad(bool price);
    bool editKeypadLine(int lineKey, LineField field, const QString &text);
    void priceCheck(const QString &code);
    void emptyHoldSlots();
    void showTotal(Money total);
    void setCashMode();
    void setOnAccountMode();
    void choosePaymentKey(QPushButton *chosen);
    void refuseBlacklistedCustomer();
    bool refusedCustomer();
    bool refusedForRestrictedCashier();
    void setBarcodeFieldColour(bool focused);
    // a scanner's digits and Enter typed into another control become a scan; true: the key is taken
    bool routeScan(QWidget *receiver, QKeyEvent *key);
    // the code a key typed in receiver ends, unless it is typed in the window's barcode field itself
    std::optional<QString> scanEndedBy(QWidget *receiver, QKeyEvent *key, const QLineEdit *barcodeField);
    // a key typed in a window over the screen: a scan there is the sale's,
    // unless that window has a barcode field of its own
    bool routeScanOver(QWidget *receiver, QKeyEvent *key);
    static QString scanRefusalOver(const QWidget *window);
    void refuseScan(QWidget *over, const QString &reason, const QString &code);
    void takeScan(const QString &code);
    // the scans typed while a box was up, in order, once no box is up any more
    void landHeldScans();
    void watchWindowsOver(QObject *watched, QEvent *event);
    bool swallowTapUnderClosedWindow(QObject *watched, QEvent *event);
    void takeBackFocus();  // to the barcode field, unless another window is still over the screen
    void keepMainWindowBehind(bool behind);
    // endSales: the held sales and the open sale end with the screen
    void FormClose(bool endSales = true);
    void connectKeyboards();

    frame::MainWindowServices &m_main;
    QSize m_screen;
    std::unique_ptr<OpenSale> m_sale;
    CartModel *m_cart = nullptr;
    Money m_runningTotal;
    FittedFont m_totalFont; // the total's type, shrunk to fit
    QStringList m_unregistered;  // `Label101`..`Label110`
    QStringList m_memoLines;
    bool m_holdsClaim = false;
    bool m_inputBlocked = false;
    QColor m_background;
    Checkout m_checkout;
    QString m_pickedName;  // the name the customer chosen in the list was shown under
    QPointer<TFormOdemeBol> m_split;
    QPointer<TFormDialog> m_dialog;
    QPointer<TFormBeklemeyeAlma> m_hold;
    ScaleReader *m_scale = nullptr;
    QPointer<TFormFiyatlaSat> m_amountWindow;
    QPointer<TFormTUTARGIR> m_keypad;
    QPointer<TFormFiyatGor> m_priceWindow;
    QPointer<QWidget> m_scanFrom; // while a scan typed in a window over the screen is taken: that window
    frame::ScanRouting m_scan;
    QStringList m_heldScans; // typed while a box was up over the screen: they land once it is answered
    bool m_landingHeld = false;
    // the last tap released in a window over the screen, and where that window stood
    struct TapOver {
        QPointer<QWidget> window;
        QRect area;
        quint64 released = 0; // the release's time stamp; 0: none
    };
    TapOver m_tapOver;
    TapOver m_tapThatClosed; // the tap whose window closed under it
};

} // namespace sales
