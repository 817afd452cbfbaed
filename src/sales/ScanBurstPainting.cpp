/*
 * Filters one line edit's events to turn its repaints off for a run of digits that follow each
 * other within ScanBurst's gap. Repaints come back on when the run ends. Key events are only
 * observed, never swallowed, so the field still types every key itself.
 */
#include "ScanBurstPainting.h"

#include "frame/ScanBurst.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace sales {

ScanBurstPainting::ScanBurstPainting(QLineEdit *field) : QObject(field), m_field(field)
{
    m_quiet.setSingleShot(true);
    // Restarted by every held digit, so it fires one gap after the last digit.
    m_quiet.setInterval(int(frame::ScanBurst::MaxGapMs));
    connect(&m_quiet, &QTimer::timeout, this, &ScanBurstPainting::release);
    field->installEventFilter(this);
}

bool ScanBurstPainting::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool digit = frame::ScanBurst::isDigitKey(key->text());
        const bool follows = frame::ScanBurst::follows(m_last, key->timestamp());
        // A non-digit clears the time, so the next digit cannot follow it and starts a new hold.
        m_last = digit ? key->timestamp() : 0;
        if (digit) {
            if (!follows)
                release(); // an earlier digit is shown before this one waits
            hold();
        } else if (m_holding) {
            // painted once the key (a scan's Enter) has done its work
            QMetaObject::invokeMethod(this, &ScanBurstPainting::release, Qt::QueuedConnection);
        }
        break;
    }
    case QEvent::FocusOut:
    case QEvent::Hide:
        release();
        break;
    default:
        break;
    }
    // Returning false hands every event on to the field unchanged.
    return false;
}

ScanBurstPainting::Shown ScanBurstPainting::shown() const
{
    return {m_field->text(), m_field->cursorPosition(), m_field->selectionStart(), int(m_field->selectedText().size())};
}

void ScanBurstPainting::hold()
{
    if (!m_holding) {
        // Saved only when a hold begins, so a burst is compared against what was on screen before
        // its first digit.
        m_before = shown();
        m_holding = true;
        m_field->setAttribute(Qt::WA_UpdatesDisabled, true);
    }
    m_quiet.start();
}

void ScanBurstPainting::release()
{
    m_quiet.stop();
    if (!m_holding)
        return;
    m_holding = false;
    // Turned off only here, so each hold has exactly one matching release.
    m_field->setAttribute(Qt::WA_UpdatesDisabled, false);
    if (shown() != m_before) // else the screen still shows it as it is
        m_field->update(); // what the burst typed
}

} // namespace sales
