#pragma once
// The program's command line, read before anything of Qt starts, so that a
// command, --help, --version, help COMMAND and every usage error need no
// display; what is left is the window's.
//
//   tarvin add 2000-02-28 1           prints 2000-02-29, exit status 0
//   tarvin add 3999-12-31 1           prints the refusal on standard error, 1
//   printf '2000-01-01 10\n' | tarvin add     one answer a line, as above
//   tarvin between A B --detail       options anywhere among the operands
//   tarvin frobnicate, tarvin -V      usage errors, 2
//   tarvin -style fusion              the window, with Qt's option
//   tarvin show 2026-W52-5 -reverse   the window on 2026-12-25: its program gets "show 2026-12-25 -reverse"

#include "cli/CommandRun.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the arguments come to: answered here, with the exit status; or the
// window, with the arguments for its program after its name
// ([show YYYY-MM-DD] [QT-OPTION...]).
struct CommandLineOutcome {
    std::optional<int> status;
    std::vector<std::string> windowArguments;
};

CommandLineOutcome runCommandLine(int argc, const char* const* argv, int in = 0, int out = 1, int err = 2);

// Writes the text whole to `out`; when it cannot (a full disk, a closed
// stream), says so on `err`, naming `what` ("the version"), and gives
// someRefused, else allAnswered.
int writeOutput(std::string_view text, std::string_view what, int out = 1, int err = 2);
