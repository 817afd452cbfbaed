#pragma once

#include <QByteArray>
#include <functional>

namespace platform {

// A short tone of the given pitch and length, played without holding up the
// window; a tone asked for while one plays replaces it. With no sound device
// the desktop's bell stands for it.
void tone(int hertz, int milliseconds);

// test hook: while set, tones go here instead of the speaker
void setToneSink(std::function<void(int hertz, int milliseconds)> sink);

// the tone as signed 16-bit mono samples at the given rate (little-endian)
QByteArray toneSamples(int hertz, int milliseconds, int sampleRate);

} // namespace platform
