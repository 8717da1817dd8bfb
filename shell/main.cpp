#include "cli/CommandLine.h"
#include "shell/PenvoryApp.h"

int main(int argc, char** argv)
{
    // A command answers without the window: nothing of Qt starts for it.
    if (const std::optional<int> status = runCommandLine(argc, argv))
        return *status;
    PenvoryApp app(argc, argv);
    return app.run();
}
