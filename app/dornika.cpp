#include "platform/Application.h"
#include "start/ProgramStart.h"

int main(int argc, char **argv)
{
    Application app(argc, argv);
    return runDornika(app);
}
