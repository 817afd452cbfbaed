#pragma once

#include "frame/Session.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace shell {

// " Şifreleme ve Değiştirme" ("Güvenlik"): gives a slot its user name,
// password and security question and answer, or removes them. On top,
// centred, freed when closed; changes no login and no profile.
class TformSifreDegisimi : public QDialog
{
    Q_OBJECT
public:
    explicit TformSifreDegisimi(QWidget *owner = nullptr);

    QComboBox *Combotur;
    QLineEdit *tkAdi;
    QLineEdit *tsifre;  // the slot's password before the change
    QLineEdit *ysifre;
    QLineEdit *ysifred;
    QComboBox *Gsorusu;
    QLineEdit *Gcevabi;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;
    QPushButton *BitBtn3;
    QToolButton *Image2;

public Q_SLOTS:
    void FormCreate();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void Image2Click();
    void FormClose();

protected:
    void done(int result) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    bool refusedForThisUser(frame::Slot slot);
    void saveSlot(frame::Slot slot);
    bool firstEmptyRefuses(const QList<QPair<QWidget *, QString>> &required);
};

} // namespace shell
