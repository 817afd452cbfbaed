#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// The longest the event loop went without a turn since start(): how long a
// window stopped answering. A zero timer ticks at every turn of the loop
// (nested ones too, as a modal dialog's), so a gap is one event's work.
class LoopGaps
{
public:
    LoopGaps()
    {
        m_tick.setInterval(0);
        QObject::connect(&m_tick, &QTimer::timeout, &m_tick, [this] { tick(); });
    }
    void start()
    {
        m_longestNs = 0;
        m_clock.start();
        m_last = 0;
        m_tick.start();
    }
    void stop()
    {
        tick();
        m_tick.stop();
    }
    double longestMs() const { return m_longestNs / 1e6; }

private:
    void tick()
    {
        const qint64 now = m_clock.nsecsElapsed();
        m_longestNs = qMax(m_longestNs, now - m_last);
        m_last = now;
    }

    QTimer m_tick;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longestNs = 0;
};
