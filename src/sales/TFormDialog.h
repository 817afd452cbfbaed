#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace sales {

class TFormUrunSatis;

// The sale confirmation "Yazdırmak ister misiniz?": "EVET" prints the receipt
// and completes the sale, "HAYIR" completes it without a receipt, "KAPAT"
// goes back to the open sale. The sale note typed here goes with the sale.
// It disables the sales screen while it is open and is freed when it closes;
// a receipt or a completion that fails is told and leaves it open, the sale
// unrecorded, so the cashier can try again.
class TFormDialog : public QWidget
{
    Q_OBJECT
public:
    explicit TFormDialog(TFormUrunSatis &salesScreen);
    ~TFormDialog() override;

    // the corners rounded, once the dialog is shown
    void roundCorners();

    QLabel *Label1, *Label3, *Label4, *Label6;  // payment, total, discount, money received and change
    QLineEdit *sEdit1;                 // the sale note
    QPushButton *BitBtn3, *BitBtn1, *BitBtn2, *BitBtn18;  // "EVET", "HAYIR", "KAPAT", keyboard

public Q_SLOTS:
    void BitBtn3Click();
    void BitBtn1Click();
    void BitBtn2Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void FormCreate();
    // hands the note over and runs the completion; false when it failed
    bool complete();

    TFormUrunSatis &m_sales;
};

} // namespace sales
