#pragma once

#include <QPointer>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace sales {

class TFormUrunSatis;

// "Terazi Ayar": turns the sales screen's scale on or off for a brand and a
// port, at once and in the settings. Disables the sales screen while open;
// freed when closed.
class TFormTeraziAyar : public QWidget
{
    Q_OBJECT
public:
    explicit TFormTeraziAyar(TFormUrunSatis &salesScreen);
    ~TFormTeraziAyar() override;

    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6;
    QLabel *LabelCasNotu;                      // a CAS scale is never read: said under its choice
    QComboBox *ComboTeraziMarka, *ComboTeraziPort;
    QPushButton *BitBtn1, *BitBtn2, *BitBtn3;  // "KAYDET", "Aktif", "Pasif"
    QPushButton *kapat;
    QLineEdit *terazihizi;                     // the reading speed, never shown
    bool teraziaktif = false, terazipasif = false;

public Q_SLOTS:
    void ComboTeraziMarkaChange();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn1Click();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void FormClose();
    void markChoice(QPushButton *chosen, const QColor &colour);
    // the window's height for what it shows, and the CAS note under it when shown
    void setDesignHeight(int height);

    QPointer<TFormUrunSatis> m_sales;
};

} // namespace sales
