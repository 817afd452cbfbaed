#include "ScanBurstField.h"

#include "frame/ScanBurst.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace sales {

ScanBurstField::ScanBurstField(QLineEdit *field) : QObject(field), m_field(field)
{
    m_quiet.setSingleShot(true);
    connect(&m_quiet, &QTimer::timeout, this, &ScanBurstField::quietOrNot);
    field->installEventFilter(this);
}

namespace {

// a digit as a scanner types it: no modifier but the keypad's
bool plainDigit(const QKeyEvent *key)
{
    return frame::ScanBurst::isDigitKey(key->text()) && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

bool ScanBurstField::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // the field takes a plain digit before any shortcut, as it would itself
        auto *key = static_cast<QKeyEvent *>(event);
        if (plainDigit(key) && !m_field->isReadOnly()) {
            key->accept();
            return true;
        }
        break;
    }
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool digit = frame::ScanBurst::isDigitKey(key->text());
        const bool follows = frame::ScanBurst::follows(m_last, key->timestamp());
        m_last = digit ? key->timestamp() : 0;
        if (digit) {
            if (!follows)
                release(); // an earlier digit is shown before this one waits
            hold();
            if (follows && plainDigit(key) && !m_field->isReadOnly()) {
                m_field->insert(key->text()); // as the field types it, through its validator
                key->accept();
                return true;
            }
        } else if (m_holding) {
            // painted once the key (a scan's Enter) has done its work
            QMetaObject::invokeMethod(this, &ScanBurstField::release, Qt::QueuedConnection);
        }
        break;
    }
    case QEvent::KeyRelease:
        // the field's own handling restarts the blink of a cursor not shown
        if (m_holding && plainDigit(static_cast<QKeyEvent *>(event)))
            return true;
        break;
    case QEvent::FocusOut:
    case QEvent::Hide:
        release();
        break;
    default:
        break;
    }
    return false;
}

ScanBurstField::Shown ScanBurstField::shown() const
{
    return {m_field->text(), m_field->cursorPosition(), m_field->selectionStart(), int(m_field->selectedText().size())};
}

void ScanBurstField::hold()
{
    if (!m_holding) {
        m_before = shown();
        m_holding = true;
        m_field->setAttribute(Qt::WA_UpdatesDisabled, true);
    }
    m_sinceDigit.start();
    if (!m_quiet.isActive())
        m_quiet.start(int(frame::ScanBurst::MaxGapMs));
}

void ScanBurstField::quietOrNot()
{
    const qint64 left = qint64(frame::ScanBurst::MaxGapMs) - m_sinceDigit.elapsed();
    if (left > 0)
        m_quiet.start(int(left)); // a digit came meanwhile: its gap runs on
    else
        release();
}

void ScanBurstField::release()
{
    m_quiet.stop();
    if (!m_holding)
        return;
    m_holding = false;
    m_field->setAttribute(Qt::WA_UpdatesDisabled, false);
    if (shown() != m_before) // else the screen still shows it as it is
        m_field->update(); // what the burst typed
}

} // namespace sales
