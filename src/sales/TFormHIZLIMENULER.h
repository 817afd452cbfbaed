#pragma once

#include <QPointer>
#include <QWidget>

class QPushButton;

namespace frame {
class MainWindowServices;
}

namespace sales {

class TFormUrunSatis;

// "HIZLI MENÜLER": four large touch buttons over the sales screen: the scale
// settings, the customer finance, a new customer, and closing the menu. A
// button that opens a window closes the menu and leaves the sales screen
// disabled until that window closes.
class TFormHIZLIMENULER : public QWidget
{
    Q_OBJECT
public:
    TFormHIZLIMENULER(frame::MainWindowServices &main, TFormUrunSatis &salesScreen);
    ~TFormHIZLIMENULER() override;

    QPushButton *sBitBtn1, *sBitBtn2, *sBitBtn3, *sBitBtn4;  // close, scale, finance, new customer

public Q_SLOTS:
    void sBitBtn1Click();
    void sBitBtn2Click();
    void sBitBtn3Click();
    void sBitBtn4Click();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void FormClose();

    frame::MainWindowServices &m_main;
    QPointer<TFormUrunSatis> m_sales;
    bool m_openedOver = false;  // a window the menu opened now holds the sales screen
};

} // namespace sales
