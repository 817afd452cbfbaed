#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;

namespace sales {

class HexColourPicker;
class TFormUrunSatis;

// "Ürün Satış - POS Renk Değişim": the sales screen's background colour,
// picked on a hexagon and stored in the settings. Disables the sales screen
// while open; freed when closed.
class TFormRenkSecimi : public QWidget
{
    Q_OBJECT
public:
    explicit TFormRenkSecimi(TFormUrunSatis &salesScreen);
    ~TFormRenkSecimi() override;

    QLabel *Label1;
    HexColourPicker *ColorBox1;
    QPushButton *BitBtn1;  // "UYGULA"
    QPushButton *kapat;

public Q_SLOTS:
    void BitBtn1Click();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void FormClose();

    QPointer<TFormUrunSatis> m_sales;
};

} // namespace sales
