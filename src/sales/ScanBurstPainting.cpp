#include "ScanBurstPainting.h"

#include "frame/ScanBurst.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace sales {

ScanBurstPainting::ScanBurstPainting(QLineEdit *field) : QObject(field), m_field(field)
{
    m_quiet.setSingleShot(true);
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
        m_last = digit ? key->timestamp() : 0;
        if (digit && follows)
            hold();
        else
            release(); // the key's own change is painted as ever
        break;
    }
    case QEvent::FocusOut:
    case QEvent::Hide:
        release();
        break;
    default:
        break;
    }
    return false;
}

void ScanBurstPainting::hold()
{
    m_field->setUpdatesEnabled(false);
    m_quiet.start();
}

void ScanBurstPainting::release()
{
    m_quiet.stop();
    if (!m_field->updatesEnabled())
        m_field->setUpdatesEnabled(true); // paints what the burst typed
}

} // namespace sales
