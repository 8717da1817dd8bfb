// The command everyone starts. A command of the command line, --help and
// --version are answered here, with nothing of Qt loaded, so that they start
// as fast as a small tool; the window is the program beside this one, which
// takes over this process.
#include "cli/CommandLine.h"
#include "launcher/StartWindow.h"
#include "launcher/WindowOptions.h"

int main(int argc, char** argv)
{
    if (const std::optional<int> status = runCommandLine(argc, argv))
        return *status;
    // Nor for the window's --version, or for options it does not know.
    if (const std::optional<int> status = checkWindowOptions(argc, argv))
        return *status;
    return startWindow(argv);
}
