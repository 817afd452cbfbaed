#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;
class QTimer;

namespace sales {

class TFormUrunSatis;

// "FİYAT GÖR": a product's name and price, shown over the disabled sales
// screen until "KAPAT" or, at the latest, five seconds. Closing empties the
// barcode field for the next code; the window is freed then. Opened by a scan
// over another window over the screen, it hands the keys back to that window,
// which keeps the screen disabled.
class TFormFiyatGor : public QWidget
{
    Q_OBJECT
public:
    // returnTo: the window over the screen the scan was typed in, if any
    TFormFiyatGor(TFormUrunSatis &salesScreen, const QString &name, const QString &price,
                  QWidget *returnTo = nullptr);
    ~TFormFiyatGor() override;

    // the next scanned product, in this window, for another five seconds
    void showProduct(const QString &name, const QString &price);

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
    QPointer<QWidget> m_returnTo; // the window over the screen the scan came from
};

} // namespace sales
