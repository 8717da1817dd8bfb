#pragma once
// The arguments of the window, read before anything of Qt starts, so that
// --help, --version and a date the window cannot show need no display. The
// launcher owns these; every other argument is the window's program's, which
// hands Qt its own options (-platform NAME, -style NAME, ...) and refuses
// the rest: the launcher keeps no copy of Qt's list.
//
//   tarvin --version                       answered here
//   tarvin -style fusion                   the window, with Qt's option
//   tarvin show 2026-W52-5 -style fusion   the window on 2026-12-25: its program gets "show 2026-12-25 -style fusion"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// tarvin show DATE [QT-OPTION...]: the window, on DATE.
inline constexpr std::string_view showCommand = "show";

// The arguments for the window's program, its first being the program's
// name; or the exit status when they end the program here (--help and
// --version: 0, or 1 when standard output refuses them; a refused date: its
// refusal said; a missing one: a usage error).
struct WindowArguments {
    std::optional<int> status;
    std::vector<std::string> arguments;
};
WindowArguments windowArguments(int argc, const char* const* argv);
