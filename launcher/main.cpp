// The command everyone starts. A command of the command line, --help and
// --version are answered here, with nothing of Qt loaded, so that they start
// as fast as a small tool; the window is the program in the program's own
// folder of libexec, which takes over this process.
#include "cli/CommandLine.h"
#include "launcher/StartWindow.h"
#include "launcher/WindowOptions.h"
#include "core/Translate.h"

int main(int argc, char** argv)
{
    startTranslations(TARVIN_LOCALE_DIR_FROM_PROGRAM);
    // "show DATE" is the window's, not a command of the command line.
    const bool show = argc > 1 && argv[1] == showCommand;
    if (!show)
        if (const std::optional<int> status = runCommandLine(argc, argv))
            return *status;
    const WindowArguments window = windowArguments(argc, argv);
    if (window.status)
        return *window.status;
    return startWindow(window.arguments);
}
