/*
 * Dialog that gives a login slot a user name, a password and a security question and answer, or
 * removes them. The constructor builds the controls, and FormCreate shows the removal button only
 * when some slot is in use. Tamam checks the throttle, the user's right to the chosen slot, the
 * old password, that the two new passwords agree and that a role is chosen; saveSlot then demands
 * the remaining fields and stores them. Şifreyi Kaldır checks fields and rights, then removes the
 * slot if either the name and password or the security answer match. Wrong old passwords and
 * failed removals count on the shared LoginThrottle, and every close clears the secret fields.
 */
#include "TformSifreDegisimi.h"

#include "frame/AccountSlots.h"
#include "AccountWidgets.h"
#include "Login.h"
#include "LoginThrottle.h"

#include "platform/Dialogs.h"
#include "platform/ScreenScale.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace shell {

namespace {

// Combo boxes give their current text and line edits give their text; any other widget counts as
// empty.
QString textOf(QWidget *control)
{
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        return edit->text();
    if (auto *list = qobject_cast<QComboBox *>(control))
        return list->currentText();
    return QString();
}

} // namespace

TformSifreDegisimi::TformSifreDegisimi(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("TformSifreDegisimi"));
    setWindowTitle(QStringLiteral(" Şifreleme ve Değiştirme"));
    // Freed once closed, so callers must not keep the pointer after close.
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    FormCreate();
}

void TformSifreDegisimi::buildControls()
{
    accountui::applyStyle(this);
    Combotur = accountui::roleList(this);
    tkAdi = accountui::textBox(QStringLiteral("tkAdi"), this);
    tsifre = accountui::passwordBox(QStringLiteral("tsifre"), this);
    ysifre = accountui::passwordBox(QStringLiteral("ysifre"), this);
    ysifred = accountui::passwordBox(QStringLiteral("ysifred"), this);
    Gsorusu = accountui::questionList(this);
    Gcevabi = accountui::textBox(QStringLiteral("Gcevabi"), this);

    BitBtn1 = accountui::button(QStringLiteral("BitBtn1"), QStringLiteral("Tamam"), this);
    BitBtn1->setDefault(true);
    BitBtn2 = accountui::button(QStringLiteral("BitBtn2"), QStringLiteral("İptal"), this);
    BitBtn3 = accountui::button(QStringLiteral("BitBtn3"), QStringLiteral("Şifreyi Kaldır"), this);
    BitBtn3->hide();

    Image2 = new QToolButton(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    Image2->setIconSize(QSize(36, 36));
    Image2->setAutoRaise(true);
    Image2->setCursor(Qt::PointingHandCursor);
    Image2->setToolTip(QStringLiteral("Yardım için Tıklayın!"));

    QFormLayout *form = accountui::formLayout();
    form->addRow(QStringLiteral("Kullanıcı Türü :"), Combotur);
    form->addRow(QStringLiteral("Kullanıcı Adı :"), tkAdi);
    form->addRow(QStringLiteral("Şifre :"), tsifre);
    form->addRow(QStringLiteral("Yeni Şifre :"), ysifre);
    form->addRow(QStringLiteral("Şifre Doğrula :"), ysifred);

    auto *recovery = new QGroupBox(QStringLiteral("Şifrenizi unutursanız diye..."), this);
    QFormLayout *recoveryForm = accountui::formLayout(recovery);
    recoveryForm->addRow(QStringLiteral("Güvenlik Sorusu"), Gsorusu);
    recoveryForm->addRow(QStringLiteral("Sorunun Cevabı"), Gcevabi);

    auto *keys = new QHBoxLayout;
    keys->addWidget(Image2);
    keys->addStretch();
    keys->addWidget(BitBtn2);
    keys->addWidget(BitBtn3);
    keys->addWidget(BitBtn1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 18);
    layout->setSpacing(14);
    layout->addLayout(form);
    layout->addWidget(recovery);
    layout->addLayout(keys);
    // Fixes the dialog to its layout's size, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(BitBtn1, &QPushButton::clicked, this, &TformSifreDegisimi::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TformSifreDegisimi::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TformSifreDegisimi::BitBtn3Click);
    connect(Image2, &QToolButton::clicked, this, &TformSifreDegisimi::Image2Click);
}

void TformSifreDegisimi::FormCreate()
{
    BitBtn3->setVisible(frame::AccountSlots().anyInUse());
    Combotur->setFocus();
}

// Checks in list order and stops at the first empty field. With tkAdi filled and ysifre empty, it
// warns "Lütfen Yeni Şifreyi Giriniz.", focuses ysifre and returns true.
bool TformSifreDegisimi::firstEmptyRefuses(const QList<QPair<QWidget *, QString>> &required)
{
    for (const auto &[control, message] : required) {
        if (textOf(control).isEmpty()) {
            dialogs::warning(message, {}, this);
            control->setFocus();
            return true;
        }
    }
    return false;
}

bool TformSifreDegisimi::refusedForThisUser(frame::Slot slot)
{
    // Slot::None passes this check; both callers then skip saving or removing for it.
    if (slot == frame::Slot::None || mayChangeSlot(slot))
        return false;
    dialogs::warning(QStringLiteral("Bu işlem için Yönetici olarak giriş yapmalısınız."), {}, this);
    return true;
}

void TformSifreDegisimi::BitBtn1Click()
{
    if (accountui::holdWhileThrottled({BitBtn1, BitBtn3}))
        return;
    const frame::Slot slot = frame::AccountSlots::fromRoleText(Combotur->currentText());
    // before the old-password check, so that it cannot be used to try another user's password
    if (refusedForThisUser(slot))
        return;
    if (!frame::AccountSlots().passwordMatches(slot, tsifre->text())) {
        // A wrong old password counts as a failed attempt on the shared LoginThrottle instance.
        LoginThrottle::instance().failed();
        dialogs::warning(QStringLiteral("Eski Sifrenizi Yanlış Girdiniz. Lütfen Kontrol Edin !"), {}, this);
        tsifre->setFocus();
        accountui::holdWhileThrottled({BitBtn1, BitBtn3});
        return;
    }
    if (ysifre->text() != ysifred->text()) {
        dialogs::warning(QStringLiteral("Girdiğiniz Şifreler Farklı. Lütfen Kontrol Edin !"), {}, this);
        ysifred->setFocus();
        return;
    }
    if (Combotur->currentText().isEmpty()) {
        dialogs::warning(QStringLiteral("Kullanıcı Türü Boş bırakılamaz. "), {}, this);
        return;
    }
    // A role text that maps to no slot saves nothing and leaves the dialog open, with no message.
    if (slot != frame::Slot::None)
        saveSlot(slot);
}

void TformSifreDegisimi::saveSlot(frame::Slot slot)
{
    // tsifre is not required here, since BitBtn1Click has already compared it with the slot's
    // password.
    if (firstEmptyRefuses({{tkAdi, QStringLiteral("Lütfen Kullanıcı Adını Giriniz.")},
                           {ysifre, QStringLiteral("Lütfen Yeni Şifreyi Giriniz.")},
                           {ysifred, QStringLiteral("Lütfen Doğrulama Şifreyi Giriniz.")},
                           {Gsorusu, QStringLiteral("Lütfen Güvenlik Sorusunu Giriniz.")},
                           {Gcevabi, QStringLiteral("Lütfen Güvenlik Sorusunu Cevabını Giriniz.")}}))
        return;
    setUpSlot(slot, tkAdi->text(), ysifre->text(), Gsorusu->currentText(), Gcevabi->text());
    dialogs::information(accountui::savedMessage(slot), {}, this);
    // close ends in done, which clears the secret fields, and WA_DeleteOnClose then frees the
    // dialog.
    close();
}

void TformSifreDegisimi::BitBtn3Click()
{
    if (accountui::holdWhileThrottled({BitBtn1, BitBtn3}))
        return;
    // Unlike Tamam, the required fields are checked before the right to the slot.
    if (firstEmptyRefuses({{Combotur, QStringLiteral("Lütfen Kullanıcı Türünü Giriniz.")},
                           {tkAdi, QStringLiteral("Lütfen Kullanıcı Adını Giriniz.")},
                           {tsifre, QStringLiteral("Lütfen Şifreyi Giriniz.")},
                           {Gsorusu, QStringLiteral("Lütfen Güvenlik Sorusunu Giriniz.")},
                           {Gcevabi, QStringLiteral("Lütfen Güvenlik Sorusunu Cevabını Giriniz.")}}))
        return;
    const frame::Slot slot = frame::AccountSlots::fromRoleText(Combotur->currentText());
    if (refusedForThisUser(slot))
        return;
    if (slot != frame::Slot::None) {
        frame::AccountSlots accounts;
        // Either the user name with the password, or the question with its answer, is enough to
        // remove the slot.
        if (accounts.credentialsMatch(slot, tkAdi->text(), tsifre->text())
            || accounts.securityAnswerMatches(slot, Gsorusu->currentText(), Gcevabi->text())) {
            accounts.remove(slot);
        } else {
            LoginThrottle::instance().failed();
            dialogs::warning(QStringLiteral(" Sayın %1 Lütfen Kullanıcı adı ve Şifrenizin ve ya Güvenlik Soru "
                                            "Cevabınızın doğru olduğundan emin olunuz. ")
                                 .arg(frame::AccountSlots::roleText(slot)),
                             {}, this);
        }
    }
    // Closes alike after a removal, after a failed match and for an unrecognised role.
    close();
}

void TformSifreDegisimi::Image2Click()
{
    dialogs::message(QStringLiteral("İlk Şifreleme Kısmında Şifre kısmını boş bırakınız."),
                     QStringLiteral(" Virazuruvi Dovid Avir"), this);
}

void TformSifreDegisimi::BitBtn2Click()
{
    close();
}

// Clears the password, new password, confirmation and answer; the user name and both lists keep
// their values.
void TformSifreDegisimi::FormClose()
{
    for (QLineEdit *secret : {tsifre, ysifre, ysifred, Gcevabi})
        secret->clear();
}

// Overridden so that every way out (Tamam, İptal, Escape or the close button) clears the secret
// fields before QDialog::done hides the dialog.
void TformSifreDegisimi::done(int result)
{
    FormClose();
    QDialog::done(result);
}

void TformSifreDegisimi::showEvent(QShowEvent *event)
{
    // Centred after the base show, so the dialog's final size is used.
    QDialog::showEvent(event);
    screenscale::centreOnScreen(this);
}

} // namespace shell
