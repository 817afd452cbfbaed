#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace sales {

class TFormUrunSatis;

// "BEKLEMEYE AL/ÇEK": one key per hold slot over the sales screen. A free
// slot's key parks the open sale there, an occupied one's recalls its sale;
// every park or recall closes the window. It disables the sales screen while
// it is open and is freed when it closes.
class TFormBeklemeyeAlma : public QWidget
{
    Q_OBJECT
public:
    explicit TFormBeklemeyeAlma(TFormUrunSatis &salesScreen);
    ~TFormBeklemeyeAlma() override;

    // the whole window's rounded shape, once it is shown
    void roundCorners();

    QPushButton *beklemeBtn, *beklemeBtn2, *beklemeBtn3;  // slots 1, 2, 3
    QLabel *Label2, *Label3, *Label4;                     // their totals
    QPushButton *sBitBtn1;                                // "KAPAT"

public Q_SLOTS:
    void beklemeBtnClick() { slotClick(1); }
    void beklemeBtn2Click() { slotClick(2); }
    void beklemeBtn3Click() { slotClick(3); }
    void sBitBtn1Click();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void FormClose();
    void slotClick(int slot);
    void park(int slot);
    void recall(int slot);
    QPushButton *key(int slot) const;

    TFormUrunSatis &m_sales;
};

} // namespace sales
