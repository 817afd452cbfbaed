#include "TMdiForm.h"
#include "MainWindowParts.h"

#include "CustomerDisplayPlace.h"

#include "DaySummaryCommand.h"
#include "PictureBox.h"
#include "ShellPictures.h"
#include "TAboutBox.h"
#include "TAboutBox3.h"

#include "core/Error.h"
#include "frame/WorkingWindow.h"
#include "core/LiveDatabaseFiles.h"
#include "core/TurkishText.h"
#include "db/ShopData.h"
#include "platform/ClickLabel.h"
#include "platform/Dialogs.h"
#include "platform/FileDialogs.h"
#include "platform/ScreenScale.h"
#include "platform/SettingsNames.h"
#include "platform/SettingsStore.h"
#include "platform/Themes.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace shell {

namespace {

TMdiForm *g_mdiForm = nullptr;

const QString Evet = QStringLiteral("Evet");
const QString Hayir = QStringLiteral("Hayır");

QFont designFont(const QStringList &families, int pixels, bool bold = false)
{
    QFont f;
    f.setFamilies(families);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

} // namespace

TMdiForm *MdiForm() { return g_mdiForm; }

TMdiForm::TMdiForm(db::ShopData &shop, MainWindowParts *parts, QWidget *parent)
    : QMainWindow(parent), m_shop(shop), m_parts(parts), m_alerts(shop, parts)
{
    setObjectName(QStringLiteral("MdiForm"));
    setWindowTitle(QStringLiteral("DORNIKA"));
    setWindowFlag(Qt::FramelessWindowHint);
    // design size: client area 1174 x 646, "Arial" 12 pixels
    setFont(designFont({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")}, 12));
    resize(1174, 646);

    buildMenus();

    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("MdiFormClient"));
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    sPanel1 = new QFrame(central);
    sPanel1->setObjectName(QStringLiteral("sPanel1"));
    sPanel1->setFixedHeight(120);
    sPanel1->setAutoFillBackground(true);
    QPalette sky = sPanel1->palette();
    sky.setColor(QPalette::Window, QColor(0xa6, 0xca, 0xf0)); // sky blue
    sPanel1->setPalette(sky);
    buildToolBar();
    for (QToolButton *b : std::as_const(m_buttons))
        b->setFont(designFont({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")}, 12, true));
    column->addWidget(sPanel1);

    buildAlertPanels(central);
    column->addWidget(Panel1);
    column->addWidget(Panel2);
    column->addWidget(Panel3);

    MdiClient = new QMdiArea(central);
    MdiClient->setObjectName(QStringLiteral("MdiClient"));
    MdiClient->setBackground(QColor(0x12, 0x3a, 0x6b));
    column->addWidget(MdiClient, 1);
    buildClientArea();
    setCentralWidget(central);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setFixedHeight(30);
    StatusBar1->setSizeGripEnabled(false);
    // empty sections: a label would keep its unscaled width as its size hint
    // and widen the window past a small screen
    for (int width : {225, 1000, 0}) {
        auto *section = new QWidget(StatusBar1);
        section->setMinimumWidth(width);
        StatusBar1->addWidget(section, width == 0 ? 1 : 0);
    }
    setStatusBar(StatusBar1);

    Timer1 = new QTimer(this);
    Timer4 = new QTimer(this);
    Timer2 = new QTimer(this);
    Timer3 = new QTimer(this);
    Timer5 = new QTimer(this);
    const QList<std::pair<QTimer *, const char *>> timers = {
        {Timer1, "Timer1"}, {Timer2, "Timer2"}, {Timer3, "Timer3"}, {Timer4, "Timer4"}, {Timer5, "Timer5"}};
    for (const auto &[timer, name] : timers) {
        timer->setObjectName(QString::fromLatin1(name));
        timer->setInterval(1000);
    }
    connectAlerts();

    // this window's own commands; the other windows install theirs ("Günün
    // Özeti" with its window: till then it stays disabled)
    setCommandHandler(QStringLiteral("menuResimSec"), [this] { menuResimSecClick(); });
    setCommandHandler(QStringLiteral("menuResimGosterme"), [this] { menuResimGostermeClick(); });
    setCommandHandler(QStringLiteral("yardimDORNIKA"), [this] { yardimDORNIKAClick(); });
    setCommandHandler(QStringLiteral("programHakknda1"), [this] { programHakknda1Click(); });
    installExitCommands();
    refreshCommands();

    frame::setMainWindow(this);
    g_mdiForm = this;
    FormCreate();
}

TMdiForm::~TMdiForm()
{
    frame::setMainWindow(nullptr);
    if (g_mdiForm == this)
        g_mdiForm = nullptr;
}

void TMdiForm::buildClientArea()
{
    // the pictures and the shop name lie in the frame's client area, under
    // every child window
    QWidget *client = MdiClient->viewport();
    Image1 = new PictureBox(PictureBox::Fit::Stretch, client);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image2 = new PictureBox(PictureBox::Fit::Proportional, client);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setBuiltIn(QStringLiteral("background"));
    Label2 = new QLabel(client);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    Label2->setWordWrap(true);
    Label2->setAttribute(Qt::WA_TransparentForMouseEvents);
    Label2->setFont(designFont({QStringLiteral("Bahnschrift"), QStringLiteral("DejaVu Sans Condensed"),
                                QStringLiteral("Liberation Sans Narrow")},
                               63));
    Label2->setStyleSheet(QStringLiteral("color: rgb(151, 208, 255); background: transparent;"));
    Label2->lower();
    Image2->lower();
    Image1->lower();
    client->installEventFilter(this);
}

bool TMdiForm::eventFilter(QObject *watched, QEvent *event)
{
    if (MdiClient && watched == MdiClient->viewport() && event->type() == QEvent::Resize) {
        const QRect area = MdiClient->viewport()->rect();
        Image1->setGeometry(area);
        Image2->setGeometry(area);
        Label2->setGeometry(area.adjusted(0, 0, 0, -area.height() / 40));
    }
    return QMainWindow::eventFilter(watched, event);
}

// -- start-up ---------------------------------------------------------------

void TMdiForm::FormCreate()
{
    scaleToScreen();

    SettingsStore settings;
    themes::apply(settings.read(setting::TEMA));

    QString shopName;
    if (m_shop.tableAyarlar.first())
        shopName = m_shop.tableAyarlar.text(QStringLiteral("magazaAdi"));
    showShopName(shopName);

    m_acikFormVar = 0;

    showBackgroundPicture();
    testLowStock();
    openCustomerDisplay();
}

void TMdiForm::scaleToScreen()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, DesignWidth, 768);
    screenscale::scale(this, screenscale::factor(DesignWidth, screen));
    // popup menus are windows of their own and take no font from the frame
    for (QMenu *m : findChildren<QMenu *>())
        m->setFont(font());
    // the layouts take the scaled sizes before the first show, which would
    // otherwise size the window by the design sizes, wider than a small screen
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    setGeometry(area);

    const int iconSide = int(std::lround(area.width() * 4.11 / 100.0));
    // rounded down: rounded up, eleven buttons come out wider than the screen
    const int buttonWidth = (area.width() - 70) / 11;
    for (QToolButton *b : std::as_const(m_buttons)) {
        b->setIconSize(QSize(iconSide, iconSide));
        b->setFixedWidth(buttonWidth);
    }
    // the dividers stay 7 pixels wide, so the buttons fill the bar exactly
    for (QFrame *divider : sPanel1->findChildren<QFrame *>(QStringLiteral("ToolDivider")))
        divider->setFixedWidth(7);
}

void TMdiForm::showBackgroundPicture()
{
    SettingsStore settings;
    const bool userPicture = settings.read(setting::ResimGoster) == Evet;
    Image1->setVisible(userPicture);
    Image2->setVisible(!userPicture);
    menuResimGosterme->setChecked(!userPicture);

    const QString path = settings.read(setting::ResimYolu);
    if (!path.isEmpty()) {
        if (!Image1->loadFromFile(path)) {
            dialogs::message(QStringLiteral("Arka Plan Resmi Silinmiş Veya Konumu Değiştirilmiş !"));
            menuResimGosterme->setChecked(true);
        }
        m_pictureFileName = path;
    }
}

void TMdiForm::testLowStock()
{
    Panel1->setVisible(m_alerts.holds(Alert::LowStock));
}

void TMdiForm::openCustomerDisplay()
{
    if (!m_parts || Form2)
        return;
    Form2 = new CustomerDisplayFollower([this] { return m_parts->createCustomerDisplay(); }, this);
    Form2->follow();
}

QWidget *TMdiForm::customerDisplay() const
{
    return Form2 ? Form2->display() : nullptr;
}

// The window is first seen behind the sales screen: its menu bar, whose
// making asks the desktop for a global menu and loads every image plugin for
// one style icon, waits till then.
void TMdiForm::setVisible(bool visible)
{
    if (visible && !menu)
        buildMenuBar();
    QMainWindow::setVisible(visible);
}

// -- closing ----------------------------------------------------------------

void TMdiForm::FormClose()
{
    SettingsStore settings;
    settings.write(setting::ResimYolu, m_pictureFileName);
    settings.write(setting::ResimGoster, menuResimGosterme->isChecked() ? Hayir : Evet);
}

void TMdiForm::closeEvent(QCloseEvent *event)
{
    FormClose();
    event->accept();
}

// -- commands of this window -------------------------------------------------

void TMdiForm::menuResimSecClick()
{
    if (!ResimAc) {
        ResimAc = filedialogs::create(this, QStringLiteral("ResimAc"), QStringLiteral("Arka Plan Resmi"),
                                      QFileDialog::AcceptOpen);
        ResimAc->setNameFilters({QStringLiteral("All (*.jpg *.jpeg *.bmp)"), QStringLiteral("JPEG Image File (*.jpg)"),
                                 QStringLiteral("JPEG Image File (*.jpeg)"), QStringLiteral("Bitmaps (*.bmp)")});
        ResimAc->setDirectory(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
        if (!m_pictureFileName.isEmpty())
            ResimAc->selectFile(m_pictureFileName);
    }
    if (ResimAc->exec() == QDialog::Accepted && !ResimAc->selectedFiles().isEmpty())
        m_pictureFileName = ResimAc->selectedFiles().constFirst();
    // a cancelled dialog keeps the name it had, which is used again
    if (m_pictureFileName.isEmpty())
        return;
    livedb::refuse(m_pictureFileName);
    if (!Image1->loadFromFile(m_pictureFileName))
        throw Error(QStringLiteral("Resim dosyası açılamadı: %1").arg(m_pictureFileName));
    Image1->update();
    SettingsStore().write(setting::ResimYolu, m_pictureFileName);
}

void TMdiForm::menuResimGostermeClick()
{
    SettingsStore settings;
    const QString shown = settings.read(setting::ResimGoster);
    if (shown == Evet) {
        settings.write(setting::ResimGoster, Hayir);
        Image2->show();
    } else if (shown == Hayir) {
        settings.write(setting::ResimGoster, Evet);
        Image2->hide();
    }
    Image1->setVisible(!menuResimGosterme->isChecked());
}

void TMdiForm::yardimDORNIKAClick()
{
    if (TAboutBox3 *help = AboutBox3()) {
        help->show();
        help->raise();
        help->activateWindow();
    }
}

void TMdiForm::programHakknda1Click()
{
    if (TAboutBox *about = AboutBox()) {
        about->show();
        about->raise();
        about->activateWindow();
    }
}

// -- the one-window flag, panels, child windows --------------------------------

void TMdiForm::claimWorkingWindow() { ++m_acikFormVar; }

void TMdiForm::releaseWorkingWindow() { m_acikFormVar = qMax(0, m_acikFormVar - 1); }

void TMdiForm::hideAlertPanels()
{
    for (QWidget *panel : {Panel1, Panel2, Panel3})
        panel->hide();
    for (QTimer *timer : {Timer2, Timer3, Timer5})
        timer->stop();
}

void TMdiForm::showAlertPanels()
{
    // each strip is tested at once rather than shown for a second whether
    // its condition holds or not
    for (Alert alert : {Alert::LowStock, Alert::Expiry, Alert::PaymentsDue}) {
        alertTimer(alert)->start();
        alertTick(alert);
    }
}

void TMdiForm::addLargeChild(QWidget *window)
{
    QMdiSubWindow *frame = MdiClient->addSubWindow(window, Qt::FramelessWindowHint);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    // a window that frees itself takes its frame along
    connect(window, &QObject::destroyed, frame, [frame] { frame->close(); });
    frame->showMaximized();
}

void TMdiForm::showShopName(const QString &name) { Label2->setText(name); }

void TMdiForm::next() { MdiClient->activateNextSubWindow(); }

void TMdiForm::closeActiveChild()
{
    if (QMdiSubWindow *active = MdiClient->activeSubWindow())
        active->close();
}

void TMdiForm::keyPressEvent(QKeyEvent *event)
{
    // Esc that no working window took for itself closes the active child window
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        closeActiveChild();
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// -- commands ------------------------------------------------------------------

QAction *TMdiForm::menuItem(const QString &name) const { return m_items.value(name); }

bool TMdiForm::isCommandChecked(const QString &item) const
{
    if (QAction *a = menuItem(item); a == menuResimGosterme)
        return a->isChecked();
    return m_commands.isChecked(item);
}

void TMdiForm::setCommandChecked(const QString &item, bool checked)
{
    QAction *a = menuItem(item);
    if (a == menuResimGosterme) {
        a->setChecked(checked);
        return;
    }
    m_commands.setChecked(item, checked);
    if (a) {
        a->setCheckable(checked);
        a->setChecked(checked);
    }
}

void TMdiForm::setCommandHandler(const QString &item, std::function<void()> handler)
{
    m_commands.setHandler(item, std::move(handler));
    // a handler opens only its own item and buttons (the start sets dozens)
    if (QAction *a = m_items.value(item); a && !a->isSeparator())
        a->setEnabled(isCommandEnabled(item));
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it) {
        if (m_buttonCommand.value(it.key(), it.key()) == item)
            it.value()->setEnabled(isCommandEnabled(it.key()));
    }
}

void TMdiForm::setCommandAllowed(const QString &item, bool allowed)
{
    m_commands.setAllowed(item, allowed);
    refreshCommands();
}

// a menu a profile closes takes its items with it, shortcuts included
bool TMdiForm::enclosingMenusAllowed(const QString &item) const
{
    const QAction *a = menuItem(item);
    if (!a)
        return true;
    for (const QObject *o : a->associatedObjects()) {
        const auto *menu = qobject_cast<const QMenu *>(o);
        if (!menu || menu->objectName() == item)
            continue;
        if (!m_commands.isAllowed(menu->objectName()) || !enclosingMenusAllowed(menu->objectName()))
            return false;
    }
    return true;
}

// A tool button lies in no menu: it goes with its command's own row (and may
// be switched off by its own name), whatever the menu its item lies in, so a
// profile that closes the hidden menus keeps the keys it allows.
bool TMdiForm::buttonAllowed(const QString &button) const
{
    return m_commands.isAllowed(button) && m_commands.isAllowed(m_buttonCommand.value(button));
}

bool TMdiForm::isCommandAllowed(const QString &item) const
{
    if (m_buttons.contains(item))
        return buttonAllowed(item);
    if (!m_commands.isAllowed(item))
        return false;
    // within the user's reach: through its menus, or through a key of its own
    if (enclosingMenusAllowed(item))
        return true;
    for (auto it = m_buttonCommand.cbegin(); it != m_buttonCommand.cend(); ++it) {
        if (it.value() == item && buttonAllowed(it.key()))
            return true;
    }
    return false;
}

bool TMdiForm::isCommandEnabled(const QString &item) const
{
    const bool allowed = m_buttons.contains(item) ? buttonAllowed(item)
                                                  : m_commands.isAllowed(item) && enclosingMenusAllowed(item);
    if (!allowed)
        return false;
    const QString command = m_buttonCommand.value(item, item);
    if (QAction *a = menuItem(command); a && a->menu())
        return true; // a menu is open unless a profile closes it
    return m_commands.hasHandler(command);
}

void TMdiForm::refreshCommands()
{
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) {
        if (!it.value()->isSeparator())
            it.value()->setEnabled(isCommandEnabled(it.key()));
    }
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it)
        it.value()->setEnabled(isCommandEnabled(it.key()));
    // the login switches the alert strips off and on the same way
    for (QWidget *panel : {Panel1, Panel2, Panel3}) {
        if (panel)
            panel->setEnabled(m_commands.isAllowed(panel->objectName()));
    }
}

void TMdiForm::runCommand(const QString &command)
{
    // a click on an item that carries a check mark must not clear it: the
    // mark is the window's open state, which only the window clears
    if (QAction *a = menuItem(command); a && a != menuResimGosterme)
        a->setChecked(m_commands.isChecked(command));
    // the item or button that ran it was enabled, so the rights test is for a
    // route that reaches here otherwise
    if (!frame::refuseWithoutRight(*this, command))
        m_commands.run(command);
}

} // namespace shell
