#pragma once

#include <thread>

// Reads the system's fonts on a thread of their own while the start makes
// the application object, opens the database and builds its windows: the
// first window's first text otherwise waits for that reading, the largest
// single step before the first paint. A window that needs a font sooner
// waits on the font database's lock for the reading, never reads twice.
namespace fontwarmup {

// fontconfig's own reading, which needs no application object: called first thing in main()
void startSystemFonts();

// Qt's font database over it, once the application object is made; waits
// for startSystemFonts()'s thread first, so the two never read at once.
class QtFonts
{
public:
    QtFonts();
    ~QtFonts();
    QtFonts(const QtFonts &) = delete;
    QtFonts &operator=(const QtFonts &) = delete;

private:
    std::thread m_thread;
};

} // namespace fontwarmup
