#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class QTimer;
class ScalePort;

namespace sales {

// The scale brands the settings know, in the order the connection step takes them.
enum class ScaleBrand { Densi, Ces, Tem };

// The settings-name prefix of a brand: "Densi", "CES", "TEM".
QString scaleSettingsPrefix(ScaleBrand brand);

// Reads the weight off the scale: each arrival, while `DensiTeraziAktiflik`
// is "1", sends the read command and collects the reply. The exchange is a
// state machine run by the port's arrivals and a timer, so the window keeps
// working while the scale is slow or silent.
class ScaleReader : public QObject
{
    Q_OBJECT
public:
    static constexpr int ReplyLength = 29;
    static constexpr int GapMs = 1777;
    static QByteArray command();  // "@00RD0000001552*"

    // gapMs: the longest wait for a character before the exchange ends
    explicit ScaleReader(ScalePort &port, int gapMs = GapMs, QObject *parent = nullptr);

    // The connection step: the port opened for each active brand in turn, so
    // it ends on the last one that opened.
    struct Connected {
        bool opened = false;        // some brand's port opened
        QList<ScaleBrand> failed;
    };
    Connected connectActiveBrands();
    // the message of a brand that failed to connect; empty for TEM
    static QString failureMessage(ScaleBrand brand);
    // "Terazi": DENSI's port opened again, when its flag is "1"
    enum class Reconnect { NotActive, Opened, Failed };
    Reconnect reconnectDensi();

    bool busy() const { return m_busy; }

Q_SIGNALS:
    // characters 8 to 14 of what an exchange collected (empty under 8)
    void weightRead(const QString &weight);

private:
    void arrival();
    void collect();
    void finish();
    bool openOn(const QString &name);

    ScalePort &m_port;
    QTimer *m_gap;
    bool m_busy = false;
    QByteArray m_reply;
};

} // namespace sales
