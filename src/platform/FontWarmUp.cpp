#include "FontWarmUp.h"

#include <QFontDatabase>
#include <QStringList>

#include <fontconfig/fontconfig.h>

namespace fontwarmup {

namespace {
std::thread g_systemFonts;
}

void startSystemFonts()
{
    if (!g_systemFonts.joinable())
        g_systemFonts = std::thread([] { FcInit(); });
}

QtFonts::QtFonts()
    : m_thread([] {
          // joined here only: the thread that made it goes on to the application
          if (g_systemFonts.joinable())
              g_systemFonts.join();
          QFontDatabase::families();
      })
{
}

QtFonts::~QtFonts()
{
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace fontwarmup
