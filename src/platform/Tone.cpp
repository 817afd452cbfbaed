#include "Tone.h"

#include <QApplication>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <QtEndian>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

constexpr int SampleRate = 22050;

std::function<void(int, int)> &sink()
{
    static std::function<void(int, int)> s;
    return s;
}

// One sink for the run; a new tone stops the one playing.
class TonePlayer
{
public:
    bool play(int hertz, int milliseconds)
    {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return false;
        QAudioFormat format;
        format.setSampleRate(SampleRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        if (!device.isFormatSupported(format))
            return false;
        if (m_sink)
            m_sink->stop();
        m_buffer.close();
        m_buffer.setData(toneSamples(hertz, milliseconds, SampleRate));
        m_buffer.open(QIODevice::ReadOnly);
        if (!m_sink || m_device != device) {
            m_sink = std::make_unique<QAudioSink>(device, format);
            m_device = device;
        }
        m_sink->start(&m_buffer);
        return m_sink->error() == QAudio::NoError;
    }

private:
    QBuffer m_buffer;
    QAudioDevice m_device;
    std::unique_ptr<QAudioSink> m_sink;
};

} // namespace

QByteArray toneSamples(int hertz, int milliseconds, int sampleRate)
{
    const qsizetype count = qsizetype(sampleRate) * milliseconds / 1000;
    QByteArray out(count * 2, Qt::Uninitialized);
    auto *data = reinterpret_cast<uchar *>(out.data());
    for (qsizetype i = 0; i < count; ++i) {
        const double value = std::sin(2 * std::numbers::pi * hertz * double(i) / sampleRate);
        qToLittleEndian<qint16>(qint16(std::lround(value * 12000)), data + 2 * i);
    }
    return out;
}

void tone(int hertz, int milliseconds)
{
    if (sink()) {
        sink()(hertz, milliseconds);
        return;
    }
    static TonePlayer player;
    if (!player.play(hertz, milliseconds))
        QApplication::beep();
}

void setToneSink(std::function<void(int, int)> s) { sink() = std::move(s); }

} // namespace platform
