#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

class QIODevice;

// The weighing scale's serial line: 9600 baud, 8 data bits, no parity, one
// stop bit, XON/XOFF both ways, DTR and RTS held off. A line that cannot
// switch its modem lines (a pseudo-terminal, some adapters) is used all the
// same. Arrivals are reported on the thread that owns the port. The serial
// code is a module beside the program, loaded at the first opening or
// listing; without it no port opens and none is listed.
class ScalePort : public QObject
{
    Q_OBJECT
public:
    static constexpr int MaxWaiting = 4096;  // characters held for reading, at most

    explicit ScalePort(QObject *parent = nullptr);
    ~ScalePort() override;

    // A device name the port may open: a bare name ("ttyUSB0", taken under
    // /dev) or a path below /dev. Anything else is refused as a port that
    // cannot be opened.
    static bool isDeviceName(const QString &name);
    // the serial ports present on the machine, by their bare names
    static QStringList portNames();

    void setPortName(const QString &name);
    QString portName() const { return m_name; }
    // (Re)opens under the current name; an open port is closed first. False
    // when the name is refused or the device cannot be opened.
    bool open();
    void close();
    bool isOpen() const;

    // queued; written as the event loop runs. False when the port is closed.
    bool write(const QByteArray &bytes);
    // up to maxSize of the characters waiting, oldest first
    QByteArray read(qint64 maxSize);
    qint64 bytesAvailable() const;

Q_SIGNALS:
    // characters have come in
    void arrived();

private:
    QIODevice *m_port = nullptr;   // while open
    QString m_name;
};
