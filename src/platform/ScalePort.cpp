#include "ScalePort.h"

#include "core/BesideProgram.h"

#include <QDir>
#include <QFileInfo>
#include <QIODevice>

#ifndef DORNIKA_SCALE_MODULE_BUILT
#define DORNIKA_SCALE_MODULE_BUILT nullptr
#endif

namespace {

// the serial module's two entries; null when it cannot be loaded
struct SerialModule {
    using Open = QIODevice *(*)(const QString &name, qint64 readBufferSize, QObject *parent);
    using Names = void (*)(QStringList &names);
    Open open = nullptr;
    Names names = nullptr;
};

const SerialModule &serial()
{
    static const SerialModule module = [] {
        const auto entry = [](const char *name) {
            return core::moduleEntry(QStringLiteral("dornika-scale.so"), DORNIKA_SCALE_MODULE_BUILT, name);
        };
        return SerialModule{reinterpret_cast<SerialModule::Open>(entry("dornikaOpenScalePort")),
                            reinterpret_cast<SerialModule::Names>(entry("dornikaScalePortNames"))};
    }();
    return module;
}

} // namespace

ScalePort::ScalePort(QObject *parent) : QObject(parent) {}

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
    if (serial().names)
        serial().names(names);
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
    if (!serial().open)
        return false;
    // characters nobody reads (a scale sending while reading is off) wait here up
    // to a bound, then in the driver, which drops them when full
    m_port = serial().open(m_name, MaxWaiting, this);
    if (!m_port)
        return false;
    connect(m_port, &QIODevice::readyRead, this, &ScalePort::arrived);
    return true;
}

void ScalePort::close()
{
    if (!m_port)
        return;
    m_port->close();
    // it may be the one telling of an arrival just now
    m_port->disconnect(this);
    m_port->deleteLater();
    m_port = nullptr;
}

bool ScalePort::isOpen() const { return m_port && m_port->isOpen(); }

bool ScalePort::write(const QByteArray &bytes) { return isOpen() && m_port->write(bytes) == bytes.size(); }

QByteArray ScalePort::read(qint64 maxSize) { return isOpen() ? m_port->read(maxSize) : QByteArray(); }

qint64 ScalePort::bytesAvailable() const { return isOpen() ? m_port->bytesAvailable() : 0; }
