#include "launcher/WindowOptions.h"

#include "cli/CommandLine.h"
#include "cli/WindowDate.h"

#include <cstdio>
#include <string_view>

#include "core/Translate.h"

namespace {
// One help for the program: the command line's, which names the window's options too.
int printHelp(const char* program)
{
    const char* const helpArguments[] = {program, "--help"};
    return runCommandLine(2, helpArguments).value_or(allAnswered);
}
}

WindowArguments windowArguments(int argc, const char* const* argv)
{
    WindowArguments window;
    window.arguments.assign(argv, argv + argc);
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h")
            return {printHelp(argv[0]), {}};
        if (argument == "--version")
            return {writeOutput("tarvin " TARVIN_VERSION "\n", _("the version")), {}};
    }
    if (argc > 1 && argv[1] == showCommand) {
        if (argc < 3) {
            std::fprintf(stderr, "tarvin: %s\n%s\n", _("show takes a DATE"), _("Usage: tarvin show DATE [QT-OPTION...]"));
            return {usageError, {}};
        }
        // The window's program gets the date as the command line writes it.
        const Result<std::string, ExitStatus> date = readWindowDate(argv[2]);
        if (!date)
            return {date.error(), {}};
        window.arguments[2] = *date;
    }
    return window;
}
