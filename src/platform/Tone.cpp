/*
 * Plays a tone through the test sink when one is set, else hands generated 16-bit samples to the
 * speaker module, whose entry is looked up once and cached; when the module is absent or reports
 * failure, the desktop bell sounds instead.
 */
#include "Tone.h"

#include "core/BesideProgram.h"

#include <QApplication>
#include <QLibrary>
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

using PlayTone = bool (*)(const char *samples, qint64 bytes, int sampleRate);

// The speaker's module beside the program, loaded at the first tone (the
// multimedia libraries stay out of the start); none when it cannot be loaded.
PlayTone speaker()
{
    static const auto play =
        reinterpret_cast<PlayTone>(core::moduleEntry(QStringLiteral("dornika-tone.so"), nullptr, "dornikaPlayTone"));
    return play;
}

} // namespace

QByteArray toneSamples(int hertz, int milliseconds, int sampleRate)
{
    // Integer division truncates: 22050 Hz for 100 ms gives 2205 samples, so 4410 bytes.
    const qsizetype count = qsizetype(sampleRate) * milliseconds / 1000;
    QByteArray out(count * 2, Qt::Uninitialized);
    auto *data = reinterpret_cast<uchar *>(out.data());
    for (qsizetype i = 0; i < count; ++i) {
        const double value = std::sin(2 * std::numbers::pi * hertz * double(i) / sampleRate);
        // A peak of 12000 stays well inside the qint16 range of ±32767; each sample is written
        // little-endian at byte 2·i.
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
    const PlayTone play = speaker();
    const QByteArray samples = toneSamples(hertz, milliseconds, SampleRate);
    if (!play || !play(samples.constData(), samples.size(), SampleRate))
        QApplication::beep();
}

void setToneSink(std::function<void(int, int)> s) { sink() = std::move(s); }

} // namespace platform
