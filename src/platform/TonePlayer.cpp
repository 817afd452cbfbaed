// The speaker's side of platform::tone, built as a module of its own that the
// program loads at its first tone: the sound server's client and the
// multimedia libraries are then no part of the program's start.
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <memory>

namespace {

// One sink for the run; a new tone stops the one playing.
class TonePlayer
{
public:
    bool play(const QByteArray &samples, int sampleRate)
    {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return false;
        QAudioFormat format;
        format.setSampleRate(sampleRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        if (!device.isFormatSupported(format))
            return false;
        if (m_sink)
            m_sink->stop();
        m_buffer.close();
        m_buffer.setData(samples);
        m_buffer.open(QIODevice::ReadOnly);
        if (!m_sink || m_device != device || m_format != format) {
            m_sink = std::make_unique<QAudioSink>(device, format);
            m_device = device;
            m_format = format;
        }
        m_sink->start(&m_buffer);
        return m_sink->error() == QAudio::NoError;
    }

private:
    QBuffer m_buffer;
    QAudioDevice m_device;
    QAudioFormat m_format;
    std::unique_ptr<QAudioSink> m_sink;
};

} // namespace

// signed 16-bit mono samples at sampleRate; false when no device plays them
extern "C" Q_DECL_EXPORT bool dornikaPlayTone(const char *samples, qint64 bytes, int sampleRate)
{
    static TonePlayer player;
    return player.play(QByteArray(samples, qsizetype(bytes)), sampleRate);
}
