#include "launcher/WindowOptions.h"

#include "cli/CommandLine.h"

#include <cstdio>
#include <cstring>
#include <string_view>

namespace {
constexpr const char* usageLine = "Usage: tarvin [--version | QT-OPTION...]; tarvin COMMAND [OPERANDS]";

// Qt's own options, with a value and without (QGuiApplication, QApplication
// and the X11 platform). "--name" is taken as "-name", as Qt does.
constexpr std::string_view qtOptionsWithValue[] = {
    "-platform", "-platformpluginpath", "-platformtheme", "-plugin", "-qwindowgeometry", "-geometry",
    "-qwindowicon", "-icon", "-qwindowtitle", "-title", "-session", "-display", "-name", "-style",
    "-stylesheet", "-qmljsdebugger", "-fontengine", "-dialogs", "-visual", "-cmap", "-ncols", "-im",
    "-inputstyle", "-bg", "-fg", "-btn", "-fn", "-font", "-background", "-foreground", "-button",
};
constexpr std::string_view qtOptionsAlone[] = {
    "-reverse", "-widgetcount", "-nograb", "-dograb", "-sync", "-testability",
};

template <std::size_t N>
bool isOneOf(std::string_view option, const std::string_view (&options)[N])
{
    for (std::string_view o : options)
        if (option == o)
            return true;
    return false;
}

// One help for the program: the command line's, which names the window's options too.
int printHelp(const char* program)
{
    const char* const helpArguments[] = {program, "--help"};
    return runCommandLine(2, helpArguments).value_or(allAnswered);
}

int refuseArgument(const char* what, const char* argument)
{
    std::fprintf(stderr, "tarvin: %s '%s'\n%s\nTry 'tarvin --help' for more information.\n", what, argument,
                 usageLine);
    return usageError;
}
}

std::optional<int> checkWindowOptions(int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h")
            return printHelp(argv[0]);
        if (argument == "--version") {
            std::printf("tarvin %s\n", TARVIN_VERSION);
            return 0;
        }
        if (argument.empty() || argument[0] != '-')
            return refuseArgument("unexpected argument", argv[i]);
        std::string_view option = argument.starts_with("--") ? argument.substr(1) : argument;
        // "-style=fusion" and the like carry their value in the option.
        if (const auto equals = option.find('='); equals != std::string_view::npos) {
            if (isOneOf(option.substr(0, equals), qtOptionsWithValue))
                continue;
            return refuseArgument("unknown option", argv[i]);
        }
        if (isOneOf(option, qtOptionsAlone))
            continue;
        if (isOneOf(option, qtOptionsWithValue)) {
            if (i + 1 >= argc)
                return refuseArgument("missing value after", argv[i]);
            ++i;
            continue;
        }
        return refuseArgument("unknown option", argv[i]);
    }
    return std::nullopt;
}
