// The window's program, started by the command `tarvin` (which has checked
// the options) when no command of the command line was named.
#include "platform/WindowSystem.h"
#include "app/PenvoryApp.h"

int main(int argc, char** argv)
{
    if (!chooseWindowSystem(argc, argv))
        return 1;
    PenvoryApp app(argc, argv);
    return app.run();
}
