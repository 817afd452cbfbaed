#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QTimer;

namespace sales {

class TFormUrunSatis;

// "FİYAT GÖR": a product's name and price, shown over the disabled sales
// screen until "KAPAT" or, at the latest, five seconds. Closing empties the
// barcode field for the next code; the window is freed then.
class TFormFiyatGor : public QWidget
{
    Q_OBJECT
public:
    TFormFiyatGor(TFormUrunSatis &salesScreen, const QString &name, const QString &price);
    ~TFormFiyatGor() override;

    QLabel *UrunAdi, *UrunFiyati, *Label1;  // name, price, the note
    QPushButton *sBitBtn1;                   // "KAPAT"
    QTimer *Timer1;

public Q_SLOTS:
    void sBitBtn1Click();
    void Timer1Timer();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void FormClose();

    TFormUrunSatis &m_sales;
};

} // namespace sales
