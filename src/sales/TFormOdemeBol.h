#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace sales {

class TFormUrunSatis;

// "ÖDEME BÖL": shares the payable total among cash, card and on account, and
// puts the parts on the sales screen's checkout for its payment step. It disables the sales
// screen while it is open and is freed when it closes.
class TFormOdemeBol : public QWidget
{
    Q_OBJECT
public:
    explicit TFormOdemeBol(TFormUrunSatis &salesScreen);
    ~TFormOdemeBol() override;

    // the payable total as the sales screen shows it (`Edit1`, `Label1`)
    void setTotal(const QString &shown);

    QLineEdit *sEdit1, *sEdit2, *sEdit3;  // cash, card, on account
    QLabel *Label2;                       // "total / remainder"
    QPushButton *sBitBtn1, *sBitBtn2;     // "TAMAMLA", close
    QString Edit1, Label1;                // the total

public Q_SLOTS:
    void sEdit1Change();  // any part changed: the remainder
    void sBitBtn1Click();
    void sBitBtn2Click();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void FormClose();

    TFormUrunSatis &m_sales;
};

} // namespace sales
