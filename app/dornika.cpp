#include "platform/Application.h"
#include "platform/FontWarmUp.h"
#include "start/ProgramStart.h"

int main(int argc, char **argv)
{
    // beside the connection to the display
    fontwarmup::startSystemFonts();
    Application app(argc, argv);
    return runDornika(app);
}
