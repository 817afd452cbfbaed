// The serial side of ScalePort, built as a module of its own that the program
// loads when a scale port is first opened or listed: the serial port library
// and the device manager's client are then no part of the program's start.
#include <QSerialPort>
#include <QSerialPortInfo>
#include <QStringList>

// The port under name at 9600 baud, 8 data bits, no parity, one stop bit,
// XON/XOFF both ways, DTR and RTS held off, holding at most readBufferSize
// characters for reading; owned by parent. Null when it cannot be opened.
extern "C" Q_DECL_EXPORT QIODevice *dornikaOpenScalePort(const QString &name, qint64 readBufferSize, QObject *parent)
{
    auto *port = new QSerialPort(parent);
    port->setReadBufferSize(readBufferSize);
    port->setPortName(name);
    port->setBaudRate(QSerialPort::Baud9600);
    port->setDataBits(QSerialPort::Data8);
    port->setParity(QSerialPort::NoParity);
    port->setStopBits(QSerialPort::OneStop);
    port->setFlowControl(QSerialPort::SoftwareControl);
    if (!port->open(QIODevice::ReadWrite)) {
        delete port;
        return nullptr;
    }
    // a line without modem control refuses these; the scale needs neither
    port->setDataTerminalReady(false);
    port->setRequestToSend(false);
    port->clearError();
    return port;
}

// the serial ports present on the machine, by their bare names
extern "C" Q_DECL_EXPORT void dornikaScalePortNames(QStringList &names)
{
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        names << info.portName();
}
