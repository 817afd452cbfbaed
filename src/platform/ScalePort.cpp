#include "ScalePort.h"

#include <QDir>
#include <QFileInfo>
#include <QSerialPort>
#include <QSerialPortInfo>

ScalePort::ScalePort(QObject *parent) : QObject(parent), m_port(new QSerialPort(this))
{
    // characters nobody reads (a scale sending while reading is off) wait here up
    // to a bound, then in the driver, which drops them when full
    m_port->setReadBufferSize(MaxWaiting);
    connect(m_port, &QSerialPort::readyRead, this, &ScalePort::arrived);
}

ScalePort::~ScalePort() { close(); }

bool ScalePort::isDeviceName(const QString &name)
{
    if (name.isEmpty() || name.trimmed() != name)
        return false;
    const QStringList parts = name.split(QLatin1Char('/'));
    if (parts.contains(QLatin1String("..")) || parts.contains(QLatin1String(".")))
        return false;
    if (!name.contains(QLatin1Char('/')))
        return true;
    return name.startsWith(QLatin1String("/dev/")) && QDir::cleanPath(name).size() > 5;
}

QStringList ScalePort::portNames()
{
    QStringList names;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        names << info.portName();
    names.sort();
    return names;
}

void ScalePort::setPortName(const QString &name) { m_name = name; }

bool ScalePort::open()
{
    close();
    if (!isDeviceName(m_name))
        return false;
    // a link below /dev that leads out of it (/dev/fd/3, /dev/stdin) is refused too
    const QString path = m_name.startsWith(QLatin1Char('/')) ? m_name : QLatin1String("/dev/") + m_name;
    const QString real = QFileInfo(path).canonicalFilePath();
    if (!real.isEmpty() && !real.startsWith(QLatin1String("/dev/")))
        return false;
    m_port->setPortName(m_name);
    m_port->setBaudRate(QSerialPort::Baud9600);
    m_port->setDataBits(QSerialPort::Data8);
    m_port->setParity(QSerialPort::NoParity);
    m_port->setStopBits(QSerialPort::OneStop);
    m_port->setFlowControl(QSerialPort::SoftwareControl);
    if (!m_port->open(QIODevice::ReadWrite))
        return false;
    // a line without modem control refuses these; the scale needs neither
    m_port->setDataTerminalReady(false);
    m_port->setRequestToSend(false);
    m_port->clearError();
    return true;
}

void ScalePort::close()
{
    if (m_port->isOpen())
        m_port->close();
}

bool ScalePort::isOpen() const { return m_port->isOpen(); }

bool ScalePort::write(const QByteArray &bytes)
{
    return m_port->isOpen() && m_port->write(bytes) == bytes.size();
}

QByteArray ScalePort::read(qint64 maxSize) { return m_port->isOpen() ? m_port->read(maxSize) : QByteArray(); }

qint64 ScalePort::bytesAvailable() const { return m_port->isOpen() ? m_port->bytesAvailable() : 0; }
