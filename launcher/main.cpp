// The command everyone starts. The command line is read here, with nothing of
// Qt loaded, so that a command, --help, --version and every usage error
// start as fast as a small tool and need no display; the window is the
// program in the program's own folder of libexec, which takes over this
// process.
#include "cli/CommandLine.h"
#include "launcher/StartWindow.h"
#include "core/Translate.h"

int main(int argc, char** argv)
{
    startTranslations(TARVIN_LOCALE_DIR_FROM_PROGRAM);
    CommandLineOutcome outcome = runCommandLine(argc, argv);
    if (outcome.status)
        return *outcome.status;
    outcome.windowArguments.insert(outcome.windowArguments.begin(), argv[0]);
    return startWindow(outcome.windowArguments);
}
