#pragma once
// The program's command line: `tarvin COMMAND [OPERANDS]` prints the answer
// and needs no display. The entry function asks here first and opens the
// window only when no command was named.
//
//   tarvin add 2000-02-28 1           prints 2000-02-29, exit status 0
//   tarvin add 3999-12-31 1           prints the refusal on standard error, 1
//   printf '2000-01-01 10\n' | tarvin add     one answer a line, as above
//   tarvin frobnicate                 a usage error, 2

#include <optional>
#include <string_view>

enum ExitStatus {
    allAnswered = 0,
    someRefused = 1,   // also: the answers could not be read or written
    usageError = 2,
};

// The exit status of the command that the arguments name, or nothing when
// they name none: no argument, or a first argument that is an option
// (other than --help), which are the window's.
std::optional<int> runCommandLine(int argc, const char* const* argv);

// The same over the given file descriptors, for the program's own tests.
std::optional<int> runCommandLine(int argc, const char* const* argv, int in, int out, int err);

// Writes the text whole to `out`; when it cannot (a full disk, a closed
// stream), says so on `err`, naming `what` ("the version"), and gives
// someRefused, else allAnswered.
int writeOutput(std::string_view text, std::string_view what, int out = 1, int err = 2);
