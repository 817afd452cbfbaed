#pragma once

#include <thread>

// Reads the system's fonts on a thread of its own while the start opens the
// database and builds its windows: the first window's first text otherwise
// waits for that reading (fontconfig's set-up, the largest single step
// before the first paint). The font database's lock makes a window that
// needs a font sooner wait for the reading to finish, never read twice.
// Made after the application object, which the font database needs.
class FontWarmUp
{
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

private:
    std::thread m_thread;
};
