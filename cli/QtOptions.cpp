#include "cli/QtOptions.h"

#include <array>

namespace {
struct QtOption {
    std::string_view name;
    bool takesValue;
    bool joinedValue = false;   // also "-name=VALUE"
};

// As Qt 6.4 takes them: QGuiApplication, QApplication, QCoreApplication, and
// the xcb platform (-display, -geometry, -title, -icon, -name, -visual,
// -nograb, -dograb, which the other platforms leave).
constexpr std::array qtOptions{
    QtOption{"-platform", true},
    QtOption{"-platformpluginpath", true},
    QtOption{"-platformtheme", true},
    QtOption{"-plugin", true},
    QtOption{"-qmljsdebugger", true, true},
    QtOption{"-qwindowgeometry", true},
    QtOption{"-qwindowicon", true},
    QtOption{"-qwindowtitle", true},
    QtOption{"-reverse", false},
    QtOption{"-session", true},
    QtOption{"-style", true, true},
    QtOption{"-stylesheet", true, true},
    QtOption{"-widgetcount", false},
    QtOption{"-testability", false},
    QtOption{"-qdevel", false},
    QtOption{"-qdebug", false},
    QtOption{"-display", true},
    QtOption{"-geometry", true},
    QtOption{"-title", true},
    QtOption{"-icon", true},
    QtOption{"-name", true},
    QtOption{"-visual", true},
    QtOption{"-nograb", false},
    QtOption{"-dograb", false},
};
}

std::size_t qtOptionLength(std::span<const char* const> arguments, bool* missingValue)
{
    if (missingValue)
        *missingValue = false;
    if (arguments.empty())
        return 0;
    std::string_view argument = arguments[0];
    if (argument.starts_with("--"))
        argument.remove_prefix(1);
    for (const QtOption& option : qtOptions) {
        if (option.joinedValue && argument.size() > option.name.size() && argument.starts_with(option.name)
            && argument[option.name.size()] == '=')
            return 1;
        if (argument != option.name)
            continue;
        if (!option.takesValue)
            return 1;
        if (arguments.size() >= 2)
            return 2;
        if (missingValue)
            *missingValue = true;
        return 0;
    }
    return 0;
}
