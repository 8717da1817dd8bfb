#pragma once
// The options of the window, read before anything of Qt starts, so that
// --help and --version need no display: what the command line (cli/) leaves
// to the window. Qt's own options (-platform NAME, -style NAME, ...) pass
// through to the application object.

#include <optional>

// The exit status when the arguments end the program here (--help and
// --version: 0; an unknown option or argument: a message and the usage line
// on standard error, usageError); nothing when the window is to open.
std::optional<int> checkWindowOptions(int argc, const char* const* argv);
