#pragma once

#include "frame/Session.h"

#include <QDialog>
#include <QPointer>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace frame {
class MainWindowServices;
}

namespace shell {

// The login window "GİRİŞ": borderless, on top, centred. While it is open the
// main window's commands are locked and the sales screen is minimised. It
// ends accepted after a login (the chosen slot's profile applied); rejected
// (İptal, Esc, a close) means the program is to end.
class TformSifreGirisi : public QDialog
{
    Q_OBJECT
public:
    TformSifreGirisi(frame::MainWindowServices *main, QWidget *salesScreen, QWidget *parent = nullptr);

    frame::Slot loggedInSlot() const { return m_slot; }

    QLabel *LabelBaslik;
    QComboBox *Combotur;
    QLineEdit *tkAdi;
    QLineEdit *tsifre;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;
    QLabel *Label3;
    QLabel *LabelBekleme;

public Q_SLOTS:
    void FormCreate();
    void ComboturChange();
    void BitBtn1Click();
    void BitBtn2Click();
    void Label3Click();
    void Label3MouseMove();
    void Label3MouseLeave();
    void FormClose();

protected:
    void reject() override; // Esc and the window manager's close: as İptal
    void done(int result) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();

    frame::MainWindowServices *m_main;
    QPointer<QWidget> m_salesScreen;
    Qt::WindowStates m_salesState;
    frame::Slot m_slot = frame::Slot::None;
};

} // namespace shell
