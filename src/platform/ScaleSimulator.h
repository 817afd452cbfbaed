#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;
class QTimer;

// A scale on a pseudo-terminal, for trying the scale by hand and for tests:
// open portName() as the scale's port. Each read command that comes in is
// answered, after a line's worth of delay, with a 29-character reply carrying
// the weight in characters 8 to 14; sendFrame() puts a frame on the line
// unasked, as a scale does when the load changes.
class ScaleSimulator : public QObject
{
    Q_OBJECT
public:
    explicit ScaleSimulator(QObject *parent = nullptr);
    ~ScaleSimulator() override;

    bool isReady() const { return m_master >= 0; }
    QString portName() const { return m_slaveName; }

    // the 29-character reply carrying weight (cut or padded on the left to 7)
    static QByteArray reply(const QString &weight);

    void setWeight(const QString &weight) { m_reply = reply(weight); }
    // replaces the reply to every command (a short or odd reply); empty: silent
    void setReply(const QByteArray &reply) { m_reply = reply; }
    void setReplyDelay(int milliseconds);
    // the reply, unasked
    void sendFrame() { send(m_reply); }
    // A scale left on: whenever no command has come for idleMs, the frames
    // nobody read are dropped and a fresh one is sent, so a reader that waits
    // for the scale to speak first hears it from the start and after reopening.
    void keepCalling(int idleMs);
    void send(const QByteArray &bytes);

    // every character the other end has written, and the commands among them
    const QByteArray &received() const { return m_received; }
    int commands() const { return m_commands; }

Q_SIGNALS:
    void commandReceived();

private:
    void readLine();

    int m_master = -1;
    int m_slave = -1;  // held open so that the line stays up between users
    QString m_slaveName;
    QSocketNotifier *m_notifier = nullptr;
    QTimer *m_answer = nullptr;
    QTimer *m_call = nullptr;
    QByteArray m_reply;
    QByteArray m_received;
    QByteArray m_pending;  // characters of a command not yet ended by "*"
    int m_commands = 0;
    int m_due = 0;         // replies owed
};
