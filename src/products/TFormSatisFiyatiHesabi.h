#pragma once

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace products {

class SalePriceFormulas;
// "SATIŞ HESAPLAMA": works out a sale price from a list price, a discount, the
// VAT rate and a margin, or the margin from a typed sale price, and with
// "Fiyatı Uygula" writes the purchase and sale prices into the window that
// opened it: the product record window or the product editor's add tab.
// A stay-on-top tool window that leaves its opener usable; it touches no table.
// Only the user's own edits recompute; what the window writes itself does not.
class TFormSatisFiyatiHesabi : public QWidget
{
    Q_OBJECT
public:
    enum class Target {
        ProductRecord, // `CheckBox1`: prices written before the checks
        AddTab,        // `CheckBox2`: nothing written until both prices are there
    };

    // Opens a calculator owned by owner (freed with it) that writes into the
    // two boxes; vatText is the opener's VAT list text (`Label10`).
    static TFormSatisFiyatiHesabi *open(QWidget *owner, Target target, QLineEdit *purchaseBox,
                                        QLineEdit *saleBox, const QString &vatText);
    ~TFormSatisFiyatiHesabi() override;

    QLineEdit *indirimsizAF;  // list price before discount
    QLineEdit *i1;            // discount (%)
    QLineEdit *i2, *i3, *i4, *i5; // further discounts, never shown
    QLineEdit *alisFiyati;    // purchase price
    QCheckBox *kdvDahil;      // the purchase price includes VAT
    QLineEdit *KarOrani;      // margin (%)
    QLineEdit *satisFiyati;   // sale price with VAT
    QPushButton *fiyatiUygula;
    QPushButton *iptal;
    QLabel *Label3;           // "KDV siz Alış Fiyatı :"
    QLabel *Label4;           // the purchase price without VAT

    QString Label10;          // the VAT rate handed over, as text
    bool CheckBox1 = false;   // target: the product record window
    bool CheckBox2 = false;   // target: the add tab

Q_SIGNALS:
    void closed();

public Q_SLOTS:
    void indirimsizAFChange(); // list price to purchase price
    void alisFiyatiChange();   // purchase price to sale price
    void satisFiyatiChange();  // sale price to margin
    void i1Change();
    void kdvDahilClick();
    void fiyatiUygulaClick();
    void iptalClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    explicit TFormSatisFiyatiHesabi(QWidget *owner);
    void buildControls();
    products::SalePriceFormulas formulas() const;
    void readRate();
    void showWithoutVat();
    QString purchaseForTarget() const;

    QPointer<QLineEdit> m_purchaseTarget;
    QPointer<QLineEdit> m_saleTarget;
    QString m_rateText; // R as read from Label10
};

} // namespace products
