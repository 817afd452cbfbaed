/*
 * Lets a user who forgot a password set a new one by answering a security question, in two presses
 * of the same OK button. While m_slot is None, BitBtn1Click checks the role, question and answer
 * through AccountSlots. A wrong answer only counts a failure with LoginThrottle, while a right one
 * locks those inputs and reveals the user name and new-password rows. The next press checks the
 * two passwords match, checks the answer again for m_slot, and saves. Every way of ending the
 * dialog runs through done, which clears both password fields.
 */
#include "TFormSifremiUnuttum.h"

#include "frame/AccountSlots.h"
#include "AccountWidgets.h"
#include "LoginThrottle.h"

#include "platform/Dialogs.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace shell {

TFormSifremiUnuttum::TFormSifremiUnuttum(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TFormSifremiUnuttum"));
    setWindowTitle(QStringLiteral("Şifremi Unuttum"));
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    // FormCreate runs after buildControls, so the role list it focuses already exists.
    FormCreate();
}

void TFormSifremiUnuttum::buildControls()
{
    accountui::applyStyle(this);
    Combotur = accountui::roleList(this);
    Gsorusu = accountui::questionList(this);
    Gcevabi = accountui::textBox(QStringLiteral("Gcevabi"), this);
    BitBtn1 = accountui::button(QStringLiteral("BitBtn1"), QStringLiteral("Tamam"), this);
    BitBtn1->setDefault(true);
    BitBtn2 = accountui::button(QStringLiteral("BitBtn2"), QStringLiteral("İptal"), this);

    LabelKullaniciAdi = new QLabel(this);
    LabelKullaniciAdi->setObjectName(QStringLiteral("LabelKullaniciAdi"));
    ysifre = accountui::passwordBox(QStringLiteral("ysifre"), this);
    ysifred = accountui::passwordBox(QStringLiteral("ysifred"), this);

    m_form = accountui::formLayout();
    m_form->addRow(QStringLiteral("Kullanıcı Türü :"), Combotur);
    m_form->addRow(QStringLiteral("Güvenlik Sorusu"), Gsorusu);
    m_form->addRow(QStringLiteral("Sorunun Cevabı"), Gcevabi);
    // shown once the answer was right
    m_form->addRow(QStringLiteral("Kullanıcı Adı :"), LabelKullaniciAdi);
    m_form->addRow(QStringLiteral("Yeni Şifre :"), ysifre);
    m_form->addRow(QStringLiteral("Şifre Doğrula :"), ysifred);
    // The user name and new-password rows stay hidden until checkAnswer accepts the answer.
    showNewPasswordRows(false);

    auto *keys = new QHBoxLayout;
    keys->addStretch();
    keys->addWidget(BitBtn1);
    keys->addWidget(BitBtn2);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 18);
    layout->setSpacing(12);
    layout->addLayout(m_form);
    layout->addLayout(keys);
    // With a fixed-size constraint the dialog always takes its layout's size hint, so it grows
    // when the hidden rows are shown.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(BitBtn1, &QPushButton::clicked, this, &TFormSifremiUnuttum::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFormSifremiUnuttum::BitBtn2Click);
}

void TFormSifremiUnuttum::showNewPasswordRows(bool visible)
{
    // setRowVisible hides or shows each row's label together with its field.
    for (QWidget *row : {static_cast<QWidget *>(LabelKullaniciAdi), static_cast<QWidget *>(ysifre),
                         static_cast<QWidget *>(ysifred)})
        m_form->setRowVisible(row, visible);
}

void TFormSifremiUnuttum::FormCreate()
{
    Combotur->setFocus();
}

void TFormSifremiUnuttum::BitBtn1Click()
{
    // While the throttle holds, the press is ignored entirely.
    if (accountui::holdWhileThrottled({BitBtn1}))
        return;
    // m_slot is None until an answer was accepted, so it chooses between the two stages.
    if (m_slot == frame::Slot::None)
        checkAnswer();
    else
        saveNewPassword();
}

void TFormSifremiUnuttum::checkAnswer()
{
    if (Combotur->currentText().isEmpty()) {
        dialogs::warning(QStringLiteral("Lütfen Önce Kullanıcı Türünü Seçiniz."), {}, this);
        return;
    }
    if (Gsorusu->currentText().isEmpty()) {
        dialogs::warning(QStringLiteral("Güvenlik Sorusunu Boş Geçemezsiniz."), {}, this);
        return;
    }
    if (Gcevabi->text().isEmpty()) {
        dialogs::warning(QStringLiteral("Güvenlik Sorunun cevabı olmadan veremem, olmaz."), {}, this);
        return;
    }
    const frame::Slot slot = frame::AccountSlots::fromRoleText(Combotur->currentText());
    // An unknown role text ends the check silently.
    if (slot == frame::Slot::None)
        return;
    if (!frame::AccountSlots().securityAnswerMatches(slot, Gsorusu->currentText(), Gcevabi->text())) {
        // a wrong answer gets no message, only the wait that slows guessing
        LoginThrottle::instance().failed();
        accountui::holdWhileThrottled({BitBtn1});
        return;
    }
    m_slot = slot;
    const QString user = frame::AccountSlots().userName(slot);
    // The inputs are locked so the second check in saveNewPassword sees the same role, question
    // and answer that just matched.
    Combotur->setEnabled(false);
    Gsorusu->setEnabled(false);
    Gcevabi->setEnabled(false);
    LabelKullaniciAdi->setText(user);
    showNewPasswordRows(true);
    dialogs::information(QStringLiteral("Kullanıcı Adı : %1\rLütfen yeni şifrenizi giriniz.").arg(user), {}, this);
    ysifre->setFocus();
}

void TFormSifremiUnuttum::saveNewPassword()
{
    if (ysifre->text().isEmpty()) {
        dialogs::warning(QStringLiteral("Lütfen Yeni Şifreyi Giriniz."), {}, this);
        ysifre->setFocus();
        return;
    }
    if (ysifre->text() != ysifred->text()) {
        dialogs::warning(QStringLiteral("Girdiğiniz Şifreler Farklı. Lütfen Kontrol Edin !"), {}, this);
        ysifred->setFocus();
        return;
    }
    // the answer is checked again: the slot may have changed meanwhile
    if (!frame::AccountSlots().securityAnswerMatches(m_slot, Gsorusu->currentText(), Gcevabi->text())) {
        // If the re-check fails, the dialog closes without saving and without a message.
        close();
        return;
    }
    frame::AccountSlots().setPassword(m_slot, ysifre->text());
    dialogs::information(accountui::savedMessage(m_slot), {}, this);
    close();
}

void TFormSifremiUnuttum::BitBtn2Click()
{
    close();
}

void TFormSifremiUnuttum::FormClose()
{
    ysifre->clear();
    ysifred->clear();
}

// accept, reject and closing the window all end in done, so the password fields are cleared on
// every exit before the base class finishes.
void TFormSifremiUnuttum::done(int result)
{
    FormClose();
    QDialog::done(result);
}

} // namespace shell
