#pragma once

#include <functional>

namespace sales {

// A short tone (an unknown barcode, a refused entry). The desktop's bell
// stands for the pitch and length asked; tests count the tones instead.
void tone(int hertz, int milliseconds);

// test hook: while set, tones go here instead of the bell
void setToneSink(std::function<void(int hertz, int milliseconds)> sink);

} // namespace sales
