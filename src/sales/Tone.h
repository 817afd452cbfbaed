#pragma once

#include "platform/Tone.h"

namespace sales {

// the sales screen's tones (an unknown barcode, a refused entry, a quick button)
using platform::setToneSink;
using platform::tone;

} // namespace sales
