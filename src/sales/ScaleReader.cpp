/*
 * Opens the one scale port for the brands the settings mark active and runs the weight exchange on
 * it. An exchange starts on the port's arrival signal, writes the read command and gathers at most
 * ReplyLength bytes. Each chunk restarts the single-shot gap timer, so the exchange ends when the
 * reply is full or when no byte has come for the gap. finish emits the weight slice and, if more
 * bytes are waiting, queues a fresh arrival.
 */
#include "ScaleReader.h"

#include "platform/ScalePort.h"
#include "platform/SettingsNames.h"
#include "platform/SettingsStore.h"

#include <QTimer>

namespace sales {

QString scaleSettingsPrefix(ScaleBrand brand)
{
    switch (brand) {
    case ScaleBrand::Densi: return QStringLiteral("Densi");
    case ScaleBrand::Ces: return QStringLiteral("CES");
    case ScaleBrand::Tem: return QStringLiteral("TEM");
    }
    // Reached only for a value outside the three enumerators, and then the settings names are read
    // with no prefix.
    return {};
}

QByteArray ScaleReader::command() { return QByteArrayLiteral("@00RD0000001552*"); }

ScaleReader::ScaleReader(ScalePort &port, int gapMs, QObject *parent)
    : QObject(parent), m_port(port), m_gap(new QTimer(this))
{
    m_gap->setSingleShot(true);
    m_gap->setInterval(gapMs);
    connect(m_gap, &QTimer::timeout, this, &ScaleReader::finish);
    connect(&m_port, &ScalePort::arrived, this, &ScaleReader::arrival);
}

bool ScaleReader::openOn(const QString &name)
{
    m_port.setPortName(name);
    return m_port.open();
}

ScaleReader::Connected ScaleReader::connectActiveBrands()
{
    Connected result;
    const SettingsStore settings;
    // Every active brand opens the same port under its own name, so a later brand's name replaces
    // an earlier one's.
    for (ScaleBrand brand : {ScaleBrand::Densi, ScaleBrand::Ces, ScaleBrand::Tem}) {
        const QString prefix = scaleSettingsPrefix(brand);
        if (settings.read(prefix + QLatin1String("TeraziAktiflik")) != QLatin1String("1"))
            continue;
        if (openOn(settings.read(prefix + QLatin1String("TeraziPort"))))
            result.opened = true;
        else
            result.failed << brand;
    }
    return result;
}

QString ScaleReader::failureMessage(ScaleBrand brand)
{
    if (brand == ScaleBrand::Tem)
        return {};
    return QStringLiteral("HATA! %1 Terazi Bağlantıyı gerçekleştiremedik. Yanlış Port ya da USB takılı değil.\r "
                          "Lütfen kontrollerini yapıp tekrar deneyin.")
        .arg(brand == ScaleBrand::Densi ? QStringLiteral("DENSI") : QStringLiteral("CES"));
}

ScaleReader::Reconnect ScaleReader::reconnectDensi()
{
    const SettingsStore settings;
    if (settings.read(setting::DensiTeraziAktiflik) != QLatin1String("1"))
        return Reconnect::NotActive;
    return openOn(settings.read(setting::DensiTeraziPort)) ? Reconnect::Opened : Reconnect::Failed;
}

void ScaleReader::arrival()
{
    if (m_busy) {
        collect();
        return;
    }
    // read afresh: the scale settings window may have changed it
    if (SettingsStore().read(setting::DensiTeraziAktiflik) != QLatin1String("1"))
        return;  // the characters stay waiting
    m_busy = true;
    m_reply.clear();
    m_port.write(command());
    m_gap->start();
    collect();  // those already waiting come first
}

void ScaleReader::collect()
{
    // Asks only for what the reply still lacks, so bytes beyond it stay in the port for the next
    // exchange. An empty read leaves the gap timer counting from the last chunk.
    const QByteArray got = m_port.read(ReplyLength - m_reply.size());
    if (got.isEmpty())
        return;
    m_reply += got;
    if (m_reply.size() >= ReplyLength)
        finish();
    else
        m_gap->start();
}

void ScaleReader::finish()
{
    m_gap->stop();
    m_busy = false;
    const QByteArray reply = m_reply;
    m_reply.clear();
    // A timed-out exchange still emits what it has. With 10 bytes, mid(7, 7) yields bytes 8 to 10;
    // with 7 or fewer it yields an empty string. A scale that sent nothing emits nothing.
    if (!reply.isEmpty())
        Q_EMIT weightRead(QString::fromLatin1(reply.mid(7, 7)));
    // what came after the reply is the next arrival
    if (m_port.bytesAvailable() > 0)
        QTimer::singleShot(0, this, [this] {
            // Checked again because an arrival may have started another exchange before this
            // queued call ran.
            if (!m_busy && m_port.bytesAvailable() > 0)
                arrival();
        });
}

} // namespace sales
