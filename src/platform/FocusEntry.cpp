/*
 * Gives each field a watcher, parented to it and so deleted with it, that filters its focus-in
 * events; for any reason but window activation or a popup, check is queued on a zero-delay timer,
 * which runs only after the event is handled and while the field still exists and is visible.
 */
#include "FocusEntry.h"

#include <QFocusEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace focusentry {

namespace {

class EntryWatch : public QObject
{
public:
    EntryWatch(QWidget *field, std::function<void()> check) : QObject(field), m_field(field), m_check(std::move(check))
    {
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_field && event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                QTimer::singleShot(0, this, [this] {
                    if (m_field && m_field->isVisible())
                        m_check();
                });
        }
        // The event always goes on to the field unchanged; the watch only looks.
        return false;
    }

private:
    QPointer<QWidget> m_field;
    std::function<void()> m_check;
};

} // namespace

void onEntered(QWidget *field, std::function<void()> check)
{
    new EntryWatch(field, std::move(check));
}

} // namespace focusentry
