#pragma once

#include "frame/Session.h"

#include <QDialog>

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace shell {

// "Şifremi Unuttum": the right security question and answer of a slot show its
// user name and open the way to a new password (the old one is not stored, so
// it cannot be shown). Opened by the login window's link, over it.
class TFormSifremiUnuttum : public QDialog
{
    Q_OBJECT
public:
    explicit TFormSifremiUnuttum(QWidget *owner);

    QComboBox *Combotur;
    QComboBox *Gsorusu;
    QLineEdit *Gcevabi;
    QLabel *LabelKullaniciAdi; // the user name, once the answer was right
    QLineEdit *ysifre;
    QLineEdit *ysifred;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;

public Q_SLOTS:
    void FormCreate();
    void BitBtn1Click();
    void BitBtn2Click();
    void FormClose();

protected:
    void done(int result) override;

private:
    void buildControls();
    void checkAnswer();
    void saveNewPassword();
    void showNewPasswordRows(bool visible);

    QFormLayout *m_form = nullptr;
    frame::Slot m_slot = frame::Slot::None; // the slot whose answer was right
};

} // namespace shell
