/*
 * Plays a scale on a pseudo-terminal: the slave end stays open and raw for the port, and the
 * master end is watched for what the port writes. readLine splits the input into commands ended by
 * '*', counts those holding '@', and owes one reply for each; the single-shot m_answer timer pays
 * them one per interval. keepCalling's idle timer, restarted by each command, drops unread frames
 * and sends a fresh one.
 */
#include "ScaleSimulator.h"

#include <QSocketNotifier>
#include <QTimer>

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

ScaleSimulator::ScaleSimulator(QObject *parent) : QObject(parent), m_reply(reply(QStringLiteral("0.000")))
{
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (m_master < 0)
        return;
    // ptsname is asked only once grantpt and unlockpt succeeded; any failure leaves name null,
    // m_slave at -1, and the simulator not ready.
    const char *name = (::grantpt(m_master) == 0 && ::unlockpt(m_master) == 0) ? ::ptsname(m_master) : nullptr;
    if (name)
        m_slave = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (m_slave < 0) {
        ::close(m_master);
        m_master = -1;
        return;
    }
    m_slaveName = QString::fromLocal8Bit(name);
    // raw until the port sets the line up itself: nothing is echoed back
    termios tio{};
    if (::tcgetattr(m_slave, &tio) == 0) {
        ::cfmakeraw(&tio);
        ::tcsetattr(m_slave, TCSANOW, &tio);
    }
    m_notifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ScaleSimulator::readLine);
    m_answer = new QTimer(this);
    m_answer->setSingleShot(true);
    // 45 characters (command and reply) at 9600 baud
    m_answer->setInterval(47);
    connect(m_answer, &QTimer::timeout, this, [this] {
        if (m_due > 0) {
            --m_due;
            send(m_reply);
        }
        // Rearmed while replies are still owed, so two commands arriving together get two replies
        // one delay apart.
        if (m_due > 0)
            m_answer->start();
    });
}

ScaleSimulator::~ScaleSimulator()
{
    delete m_notifier;
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
}

QByteArray ScaleSimulator::reply(const QString &weight)
{
    // "12.5" is padded to "   12.5"; "1234.5678" is cut to its last seven, "34.5678".
    QByteArray w = weight.toLatin1().right(7);
    w = QByteArray(7 - w.size(), ' ') + w;
    QByteArray r = QByteArrayLiteral("@00RD00") + w;
    // The 14-character head is padded with '0' to 28 and closed by '*', 29 in all.
    r += QByteArray(28 - r.size(), '0');
    return r + '*';
}

void ScaleSimulator::setReplyDelay(int milliseconds)
{
    if (m_answer)
        m_answer->setInterval(milliseconds);
}

void ScaleSimulator::keepCalling(int idleMs)
{
    if (m_master < 0)
        return;
    if (!m_call) {
        m_call = new QTimer(this);
        connect(m_call, &QTimer::timeout, this, [this] {
            ::tcflush(m_slave, TCIFLUSH);
            sendFrame();
        });
        // a command answered puts the next call off
        connect(this, &ScaleSimulator::commandReceived, m_call, qOverload<>(&QTimer::start));
    }
    m_call->start(idleMs);
}

void ScaleSimulator::send(const QByteArray &bytes)
{
    if (m_master < 0)
        return;
    qsizetype done = 0;
    while (done < bytes.size()) {
        // The master is non-blocking: a full line or an error ends the loop, and the rest of bytes
        // is dropped.
        const ssize_t n = ::write(m_master, bytes.constData() + done, size_t(bytes.size() - done));
        if (n <= 0)
            break;
        done += n;
    }
}

void ScaleSimulator::readLine()
{
    char buffer[256];
    for (;;) {
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n <= 0)
            break;
        m_received.append(buffer, n);
        m_pending.append(buffer, n);
    }
    qsizetype end;
    while ((end = m_pending.indexOf('*')) >= 0) {
        const QByteArray command = m_pending.left(end + 1);
        m_pending.remove(0, end + 1);
        if (!command.contains('@'))
            continue;
        ++m_commands;
        Q_EMIT commandReceived();
        if (!m_reply.isEmpty()) {
            ++m_due;
            if (!m_answer->isActive())
                m_answer->start();
        }
    }
}
