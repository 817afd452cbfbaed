/*
 * Plays a tone through the sink installed by setToneSink, or falls back to the plain application
 * beep when no sink is set.
 */
#include "Tone.h"

#include <QApplication>

namespace sales {

namespace {
std::function<void(int, int)> &sink()
{
    static std::function<void(int, int)> s;
    return s;
}
} // namespace

void tone(int hertz, int milliseconds)
{
    if (sink())
        sink()(hertz, milliseconds);
    else
        QApplication::beep();
}

void setToneSink(std::function<void(int, int)> s) { sink() = std::move(s); }

} // namespace sales
