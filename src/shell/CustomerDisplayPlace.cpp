#include "CustomerDisplayPlace.h"

#include <QGuiApplication>

#include <algorithm>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace shell {

std::optional<QRect> customerDisplayPlace(const QList<ScreenSpot> &screens)
{
    QList<QRect> till;
    for (const ScreenSpot &s : screens) {
        if (s.primary)
            till << s.geometry;
    }
    if (till.isEmpty() && !screens.isEmpty())
        till << screens.first().geometry; // no primary named: the first is the cashier's
    for (const ScreenSpot &s : screens) {
        if (s.geometry.isEmpty() || till.contains(s.geometry))
            continue;
        const bool overTill = std::any_of(till.cbegin(), till.cend(), [&](const QRect &t) { return t.intersects(s.geometry); });
        if (!overTill)
            return s.geometry;
    }
    return std::nullopt;
}

CustomerDisplayFollower::CustomerDisplayFollower(std::function<QWidget *()> make, QObject *parent)
    : QObject(parent), m_make(std::move(make))
{
    auto *app = qGuiApp;
    for (QScreen *screen : QGuiApplication::screens())
        watch(screen);
    // queued: the screen list and the windows' screens settle first
    connect(app, &QGuiApplication::screenAdded, this, [this](QScreen *screen) {
        watch(screen);
        QTimer::singleShot(0, this, &CustomerDisplayFollower::follow);
    });
    connect(app, &QGuiApplication::screenRemoved, this, [this] { QTimer::singleShot(0, this, &CustomerDisplayFollower::follow); });
    connect(app, &QGuiApplication::primaryScreenChanged, this, [this] { QTimer::singleShot(0, this, &CustomerDisplayFollower::follow); });
}

CustomerDisplayFollower::~CustomerDisplayFollower()
{
    delete m_display; // a window of its own, without a parent
}

void CustomerDisplayFollower::watch(QScreen *screen)
{
    connect(screen, &QScreen::geometryChanged, this, [this] { QTimer::singleShot(0, this, &CustomerDisplayFollower::follow); });
}

void CustomerDisplayFollower::follow()
{
    QList<ScreenSpot> spots;
    const QScreen *primary = QGuiApplication::primaryScreen();
    for (const QScreen *screen : QGuiApplication::screens())
        spots << ScreenSpot{screen->geometry(), screen == primary};
    place(spots);
}

void CustomerDisplayFollower::place(const QList<ScreenSpot> &screens)
{
    const std::optional<QRect> spot = customerDisplayPlace(screens);
    if (!spot) {
        // a window manager would push it onto the cashier's monitor
        if (m_display)
            m_display->hide();
        return;
    }
    if (!m_display && m_make)
        m_display = m_make();
    if (!m_display)
        return;
    // set again after showing: a window manager may have kept where it stood before
    m_display->setGeometry(*spot);
    m_display->show();
    if (m_display->geometry() != *spot)
        m_display->setGeometry(*spot);
}

} // namespace shell
