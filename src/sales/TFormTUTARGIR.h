#pragma once

#include <QList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace sales {

class TFormUrunSatis;

// "TUTAR GİR": the keypad that gives the current line of the open sale a new
// unit price or quantity. The line is fixed by its key when the keypad opens;
// the sales screen is disabled until it closes, and it is freed then.
class TFormTUTARGIR : public QWidget
{
    Q_OBJECT
public:
    enum class Mode { Price, Quantity };

    // lineKey: `UrunSatisNo` of the line the value is for
    TFormTUTARGIR(TFormUrunSatis &salesScreen, Mode mode, int lineKey);
    ~TFormTUTARGIR() override;

    int lineKey() const { return m_lineKey; }

    bool Fiyattangeldi = false, Miktardangeldi = false;
    QLabel *sLabelFX1, *sLabelFX2, *sLabelFX3, *sLabelFX4;  // "Ürün Adı :", the kind, the name, the value now
    QLineEdit *sEdit1;                                      // the new value
    // "1" .. "9", "0", ",", "SİL"
    QPushButton *Label426, *Label1, *Label2, *Label4, *Label5, *Label6, *Label8, *Label9, *Label10, *Label13, *Label12,
        *Label14;
    QWidget *panel;                                         // holds the two keys below
    QPushButton *Label3, *sBitBtn2;                         // "TAMAMLA", "VAZGEÇ"

    // the window and its keys take rounded corners once sized
    void roundCorners();

public Q_SLOTS:
    void keyClick(QPushButton *key);  // a digit or ","
    void Label14Click();              // "SİL"
    void Label3Click();               // "TAMAMLA"
    void sBitBtn2Click();             // "VAZGEÇ"

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void FormClose();

    TFormUrunSatis &m_sales;
    int m_lineKey;
    QList<QPushButton *> m_keys;
};

} // namespace sales
