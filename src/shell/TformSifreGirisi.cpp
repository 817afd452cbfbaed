/*
 * Modal, frameless login dialog shown over a minimised sales screen. FormCreate saves the sales
 * screen's window state, minimises it and applies the login lock to the main window. Giriş hands
 * the role, user name and password to attemptLogin. On success it records the slot, restores the
 * sales screen, activates the main widget and accepts. done runs FormClose, which applies the
 * slot's profile only after a successful login. Label3 behaves as a link through the event filter
 * and opens the password recovery dialog.
 */
#include "TformSifreGirisi.h"

#include "AccountProfiles.h"
#include "AccountWidgets.h"
#include "Login.h"
#include "frame/MainWindowServices.h"
#include "frame/ScanBurst.h"
#include "TFormSifremiUnuttum.h"

#include "platform/Dialogs.h"
#include "platform/ScreenScale.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace shell {

namespace {
// %1 takes the link colour: black at rest, blue under the mouse.
const QString linkStyle = QStringLiteral("QLabel { color: %1; text-decoration: underline; }");
}

TformSifreGirisi::TformSifreGirisi(frame::MainWindowServices *main, QWidget *salesScreen, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_main(main),
      m_salesScreen(salesScreen)
{
    setObjectName(QStringLiteral("TformSifreGirisi"));
    setWindowTitle(QStringLiteral("GİRİŞ"));
    setModal(true);
    // the sales screen is down behind it: a scan here rings nothing up, and says so
    frame::markRefusingScans(this, QStringLiteral("Giriş ekranı açıkken ürün eklenemez."));
    buildControls();
    FormCreate();
}

void TformSifreGirisi::buildControls()
{
    accountui::applyStyle(this);
    setStyleSheet(styleSheet()
                  + QStringLiteral("QDialog#TformSifreGirisi { border: 2px solid #1f5f9f; background: #f4f8fc; }"
                                   "QLabel#LabelBaslik { background: #1f5f9f; color: white; font-weight: bold;"
                                   " font-size: 16pt; padding: 10px; }"));

    LabelBaslik = new QLabel(QStringLiteral("GİRİŞ"), this);
    LabelBaslik->setObjectName(QStringLiteral("LabelBaslik"));
    LabelBaslik->setAlignment(Qt::AlignCenter);

    Combotur = accountui::roleList(this);
    tkAdi = accountui::textBox(QStringLiteral("tkAdi"), this);
    tsifre = accountui::passwordBox(QStringLiteral("tsifre"), this);

    Label3 = new QLabel(QStringLiteral("Şifreni mi unuttun?"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setCursor(Qt::PointingHandCursor);
    Label3->setMouseTracking(true);
    Label3->setStyleSheet(linkStyle.arg(QStringLiteral("black")));
    // The filter turns hover, leave and release on the label into link colour changes and a click.
    Label3->installEventFilter(this);

    LabelBekleme = new QLabel(QStringLiteral("Lütfen biraz bekleyip tekrar deneyiniz."), this);
    LabelBekleme->setObjectName(QStringLiteral("LabelBekleme"));
    LabelBekleme->setStyleSheet(QStringLiteral("color: #b00020;"));
    // Passed to holdWhileThrottled together with BitBtn1; it starts hidden.
    LabelBekleme->hide();

    BitBtn1 = accountui::button(QStringLiteral("BitBtn1"), QStringLiteral("Giriş"), this);
    BitBtn1->setDefault(true);
    BitBtn2 = accountui::button(QStringLiteral("BitBtn2"), QStringLiteral("İptal"), this);

    QFormLayout *form = accountui::formLayout();
    form->addRow(QStringLiteral("Kullanıcı Türü :"), Combotur);
    form->addRow(QStringLiteral("Kullanıcı Adı :"), tkAdi);
    form->addRow(QStringLiteral("Şifre :"), tsifre);
    form->addRow(QString(), Label3);

    auto *keys = new QHBoxLayout;
    keys->addStretch();
    keys->addWidget(BitBtn1);
    keys->addWidget(BitBtn2);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(24, 18, 24, 20);
    body->setSpacing(12);
    body->addLayout(form);
    body->addWidget(LabelBekleme);
    body->addLayout(keys);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(2, 2, 2, 2);
    outer->setSpacing(0);
    outer->addWidget(LabelBaslik);
    outer->addLayout(body);
    setMinimumWidth(460);

    connect(Combotur, &QComboBox::currentTextChanged, this, &TformSifreGirisi::ComboturChange);
    connect(BitBtn1, &QPushButton::clicked, this, &TformSifreGirisi::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TformSifreGirisi::BitBtn2Click);
}

void TformSifreGirisi::FormCreate()
{
    if (m_salesScreen) {
        m_salesState = m_salesScreen->windowState();
        // The old state is kept so the restore returns to it. For example, a maximised screen
        // becomes minimised plus maximised here, then maximised again after login.
        m_salesScreen->setWindowState(m_salesState | Qt::WindowMinimized);
    }
    // With no main window services, no lock is applied.
    if (m_main)
        applyLoginLock(*m_main);
    Combotur->setFocus();
}

void TformSifreGirisi::ComboturChange()
{
    const frame::Slot slot = frame::AccountSlots::fromRoleText(Combotur->currentText());
    // Fills in the slot's stored user name; a role that maps to no slot leaves tkAdi as typed.
    if (slot != frame::Slot::None)
        tkAdi->setText(frame::AccountSlots().userName(slot));
}

void TformSifreGirisi::BitBtn1Click()
{
    // No attempt is made while the throttle holds.
    if (accountui::holdWhileThrottled({BitBtn1}, LabelBekleme))
        return;
    const LoginOutcome outcome =
        attemptLogin(Combotur->currentText(), tkAdi->text(), tsifre->text(), frame::Workstation::current());
    switch (outcome.kind) {
    // Both leave the dialog open with no message.
    case LoginOutcome::Ignored:
    case LoginOutcome::TooSoon:
        return;
    case LoginOutcome::WrongCredentials:
        dialogs::warning(outcome.message, {}, this);
        tkAdi->setFocus();
        accountui::holdWhileThrottled({BitBtn1}, LabelBekleme);
        return;
    case LoginOutcome::LoggedIn:
        break;
    }
    // Set only here, so FormClose applies a profile only after a successful login.
    m_slot = outcome.slot;
    if (m_salesScreen)
        m_salesScreen->setWindowState(m_salesState & ~Qt::WindowMinimized);
    if (m_main && m_main->mainWidget())
        m_main->mainWidget()->activateWindow();
    accept();
}

void TformSifreGirisi::BitBtn2Click()
{
    // Calls the base reject directly; calling reject() here would come back through the override
    // below without end.
    QDialog::reject();
}

void TformSifreGirisi::reject()
{
    // Escape reaches reject, so every cancel goes through BitBtn2Click.
    BitBtn2Click();
}

void TformSifreGirisi::Label3Click()
{
    // Parented to this dialog and shown without blocking it.
    auto *recovery = new TFormSifremiUnuttum(this);
    recovery->show();
}

void TformSifreGirisi::Label3MouseMove()
{
    Label3->setStyleSheet(linkStyle.arg(QStringLiteral("blue")));
}

void TformSifreGirisi::Label3MouseLeave()
{
    Label3->setStyleSheet(linkStyle.arg(QStringLiteral("black")));
}

void TformSifreGirisi::FormClose()
{
    // the profile is the chosen slot's, whoever else holds the same user name and password
    if (m_slot != frame::Slot::None && m_main)
        applyProfile(*m_main, m_slot);
}

void TformSifreGirisi::done(int result)
{
    FormClose();
    QDialog::done(result);
}

void TformSifreGirisi::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centred after the base show, so the final size is used.
    screenscale::centreOnScreen(this);
}

bool TformSifreGirisi::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Label3) {
        switch (event->type()) {
        case QEvent::Enter:
        case QEvent::MouseMove: Label3MouseMove(); break;
        case QEvent::Leave: Label3MouseLeave(); break;
        // Returning true consumes the release, so the label does nothing more with it.
        case QEvent::MouseButtonRelease: Label3Click(); return true;
        default: break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace shell
