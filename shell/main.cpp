#include "cli/CommandLine.h"
#include "platform/WindowSystem.h"
#include "shell/PenvoryApp.h"
#include "shell/WindowOptions.h"

int main(int argc, char** argv)
{
    // A command answers without the window: nothing of Qt starts for it.
    if (const std::optional<int> status = runCommandLine(argc, argv))
        return *status;
    // Nor for the window's --version, or for options it does not know.
    if (const std::optional<int> status = checkWindowOptions(argc, argv))
        return *status;
    if (!chooseWindowSystem(argc, argv))
        return 1;
    PenvoryApp app(argc, argv);
    return app.run();
}
