#pragma once

#include "StatementWindow.h"

class QComboBox;

namespace products {

// "Stok Ekstresi": how much of one product was sold per day, for all sales or
// a range of days, with its prices, margin, revenue and profit. Opened from
// the product editor, which names the product by its number.
class TformUrunlereGoreS : public StatementWindow
{
    Q_OBJECT
public:
    TformUrunlereGoreS(QWidget *editor, frame::MainWindowServices &main);

    // What the editor does by ticking `stokEkstresiUrun` and writing the
    // number into `Label16`: the product to show, named in the product box.
    void setProduct(int urunNo);
    int product() const { return m_urunNo; }

    QComboBox *urunAdi;   // "Ürün Adı :", its items carrying their UrunNo
    QLabel *Label6;       // "Adet başı kar oranı :"
    QLabel *Label4;       // "Satış Fiyatı :"
    QLabel *Label3;       // "Alış Fiyatı :"
    QLabel *Label1;       // "Toplam Satış Miktarı :"
    QLabel *Label2;       // "Toplam Ciro :"
    QLabel *Label7;       // "Toplam Kar :"

public Q_SLOTS:
    void urunAdiChange();

protected:
    void showStatement(const products::StatementRange &range) override;
    QList<QLabel *> figures() const override { return {Label6, Label4, Label3, Label1, Label2, Label7}; }

private:
    void fillProducts();

    int m_urunNo = 0;
};

} // namespace products
