// The main window's alert strips: their look, and the wiring of their timers,
// clicks and close images to MainAlerts.
#include "TMdiForm.h"

#include "ShellPictures.h"

#include "frame/ListColours.h"
#include "platform/ClickLabel.h"
#include "platform/Dialogs.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QTimer>

namespace shell {

namespace {

struct AlertLook {
    const char *caption;
    QColor text;
};

// The captions hold Turkish letters as UTF-8 bytes and are read with QString::fromUtf8 when the
// strips are made.
const AlertLook looks[] = {
    {"DİKKAT!  Tükenmekte olan ürünleriniz bulunmakta.", frame::kit::kSelectionBlue},
    {"DİKKAT!  Son Kullanma Tarihi bitmekte olan ürünleriniz bulunmakta.", QColor(0x80, 0, 0)},
    {"DİKKAT!  Ödemesi gelen Müşterileriniz bulunmaktadır.", QColor(0, 0x80, 0)},
};

// the light blue-grey of an inactive title bar's gradient
const QColor stripBackground = frame::kit::kGradientInactiveCaption;

// a blinking strip swaps its background and its text colour on every tick
QString stripStyle(int index, bool inverted)
{
    // For example, stripStyle(2, false) gives a green #008000 text on stripBackground, and
    // stripStyle(2, true) puts #008000 behind text in stripBackground's colour.
    const QColor &text = looks[index].text;
    return QStringLiteral("background-color: %1; color: %2;")
        .arg((inverted ? text : stripBackground).name(), (inverted ? stripBackground : text).name());
}

// Gives a strip's close label its picture when the strip first shows: the
// strips are made with the main window, at the start, and the SVG reader
// then loads after the first screen, if ever.
class CloserPicture : public QObject
{
public:
    // Parented to the closer, so it goes with the label even if the label is never shown.
    explicit CloserPicture(QLabel *closer) : QObject(closer) { closer->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // It acts only on the first Show: it unhooks itself and is freed later rather than at
        // once, because it is still inside its own event handler. Returning false lets the show go
        // on as usual.
        if (event->type() == QEvent::Show) {
            auto *closer = static_cast<QLabel *>(watched);
            closer->removeEventFilter(this);
            closer->setPixmap(shellpictures::render(QStringLiteral("close"), QSize(18, 18)));
            deleteLater();
        }
        return false;
    }
};

} // namespace

void TMdiForm::buildAlertPanels(QWidget *parent)
{
    // These are pointers to the member pointers, so one loop can fill Panel1..Panel3 and
    // Image3..Image5, pairing Panel(i+1) with Image(i+3).
    ClickLabel **panels[] = {&Panel1, &Panel2, &Panel3};
    ClickLabel **closers[] = {&Image3, &Image4, &Image5};
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
    font.setPixelSize(12);
    font.setBold(true);
    for (int i = 0; i < 3; ++i) {
        auto *panel = new ClickLabel(QString::fromUtf8(looks[i].caption), parent);
        panel->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        panel->setFixedHeight(24);
        panel->setAlignment(Qt::AlignCenter);
        panel->setFont(font);
        panel->setCursor(Qt::PointingHandCursor);
        panel->setToolTip(QStringLiteral("Göz atmak için tıklayın!"));
        panel->setStyleSheet(stripStyle(i, false));
        // Strips start hidden; testLowStock and alertTick decide when each one shows.
        panel->hide();

        // The closer is the panel's child. alertDismiss finds it with findChild<ClickLabel *>, so
        // it has to stay the panel's only ClickLabel child.
        auto *closer = new ClickLabel(panel);
        closer->setObjectName(QStringLiteral("Image%1").arg(i + 3));
        closer->setFixedWidth(29);
        closer->setAlignment(Qt::AlignCenter);
        closer->setAttribute(Qt::WA_TranslucentBackground);
        closer->setStyleSheet(QStringLiteral("background: transparent;"));
        new CloserPicture(closer);
        // The stretch pushes the close label to the strip's right edge while the caption stays
        // centred across the whole strip.
        auto *row = new QHBoxLayout(panel);
        row->setContentsMargins(0, 0, 0, 0);
        row->addStretch(1);
        row->addWidget(closer);

        *panels[i] = panel;
        *closers[i] = closer;
    }
}

// This has to run after buildAlertPanels and after the timers are created, because it connects
// through the member pointers those steps fill in.
void TMdiForm::connectAlerts()
{
    connect(Timer2, &QTimer::timeout, this, &TMdiForm::Timer2Timer);
    connect(Timer3, &QTimer::timeout, this, &TMdiForm::Timer3Timer);
    connect(Timer5, &QTimer::timeout, this, &TMdiForm::Timer5Timer);
    connect(Panel1, &ClickLabel::clicked, this, &TMdiForm::Panel1Click);
    connect(Panel2, &ClickLabel::clicked, this, &TMdiForm::Panel2Click);
    connect(Panel3, &ClickLabel::clicked, this, &TMdiForm::Panel3Click);
    connect(Image3, &ClickLabel::clicked, this, &TMdiForm::Image3Click);
    connect(Image4, &ClickLabel::clicked, this, &TMdiForm::Image4Click);
    connect(Image5, &ClickLabel::clicked, this, &TMdiForm::Image5Click);
}

// The pairs are Panel1 with Timer2, Panel2 with Timer3 and Panel3 with Timer5; alertTimer keeps
// the same pairing.
ClickLabel *TMdiForm::alertPanel(Alert alert) const
{
    switch (alert) {
    case Alert::LowStock: return Panel1;
    case Alert::Expiry: return Panel2;
    case Alert::PaymentsDue: return Panel3;
    }
    return nullptr;
}

QTimer *TMdiForm::alertTimer(Alert alert) const
{
    switch (alert) {
    case Alert::LowStock: return Timer2;
    case Alert::Expiry: return Timer3;
    case Alert::PaymentsDue: return Timer5;
    }
    return nullptr;
}

void TMdiForm::alertTick(Alert alert)
{
    // MainAlerts decides the strip's visibility and blink phase; the style is set again on every
    // tick, even while the strip is hidden.
    const MainAlerts::Strip strip = m_alerts.tick(alert);
    ClickLabel *panel = alertPanel(alert);
    panel->setVisible(strip.visible);
    panel->setStyleSheet(stripStyle(int(alert), strip.inverted));
}

void TMdiForm::alertClick(Alert alert)
{
    // When MainAlerts::click returns false, the strip is hidden. Otherwise it stays up.
    dialogs::guarded([&] {
        if (!m_alerts.click(alert, reportOutput(), this))
            alertPanel(alert)->hide();
    });
}

void TMdiForm::alertDismiss(Alert alert)
{
    // the close image stays hidden for the rest of the run, also when a
    // closing window brings the strip back
    m_alerts.dismiss(alert);
    ClickLabel *panel = alertPanel(alert);
    panel->findChild<ClickLabel *>()->hide();
    panel->hide();
    // Stopping the timer keeps alertTick from showing the strip again; showAlertPanels starts it
    // afresh.
    alertTimer(alert)->stop();
}

// Each slot only names its alert, so all three strips share one set of tick, click and dismiss
// steps.
void TMdiForm::Timer2Timer() { alertTick(Alert::LowStock); }
void TMdiForm::Timer3Timer() { alertTick(Alert::Expiry); }
void TMdiForm::Timer5Timer() { alertTick(Alert::PaymentsDue); }
void TMdiForm::Panel1Click() { alertClick(Alert::LowStock); }
void TMdiForm::Panel2Click() { alertClick(Alert::Expiry); }
void TMdiForm::Panel3Click() { alertClick(Alert::PaymentsDue); }
void TMdiForm::Image3Click() { alertDismiss(Alert::LowStock); }
void TMdiForm::Image4Click() { alertDismiss(Alert::Expiry); }
void TMdiForm::Image5Click() { alertDismiss(Alert::PaymentsDue); }

} // namespace shell
