#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <functional>
#include <optional>

class QScreen;
class QWidget;

namespace shell {

// A monitor as the display's placement sees it.
struct ScreenSpot {
    QRect geometry;
    bool primary = false; // the cashier's
};

// Where the customer display stands: the whole of the first monitor that is
// not the cashier's and shares none of its area; none while the cashier's is
// the only one (or the others mirror it), so it never lies over the till.
std::optional<QRect> customerDisplayPlace(const QList<ScreenSpot> &screens);

// Keeps the customer display on its monitor as monitors come, go and change
// size (one that sleeps disconnects): hidden while it has none, shown whole on
// it again when it returns. The display is made the first time a monitor is
// there for it.
class CustomerDisplayFollower : public QObject
{
public:
    explicit CustomerDisplayFollower(std::function<QWidget *()> make, QObject *parent = nullptr);
    ~CustomerDisplayFollower() override;

    QWidget *display() const { return m_display; }
    // the screens as they are now, from the application
    void follow();
    // places (or hides) the display for these screens
    void place(const QList<ScreenSpot> &screens);

private:
    void watch(QScreen *screen);

    std::function<QWidget *()> m_make;
    QPointer<QWidget> m_display;
};

} // namespace shell
