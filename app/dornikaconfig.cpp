/*
 * Builds the Application from the command line, then returns whatever runDornikaConfig returns.
 */
#include "config/ConfigStart.h"
#include "platform/Application.h"

int main(int argc, char **argv)
{
    Application app(argc, argv);
    return runDornikaConfig(app);
}
