#pragma once
// The texts that tell how to use the program: the whole help (--help,
// tarvin help), one command's usage (tarvin help add, tarvin add --help), the
// version with its copyright and licence, and the one-line usage hints that
// follow a usage error.

#include <string>
#include <string_view>

// tarvin show DATE [QT-OPTION...]: the window, on DATE.
inline constexpr std::string_view showCommand = "show";
// tarvin help [COMMAND]
inline constexpr std::string_view helpCommand = "help";
// tarvin holidays CODE [YEAR], tarvin holidays --list
inline constexpr std::string_view holidaysCommand = "holidays";
inline constexpr std::string_view listOption = "--list";

std::string helpText();
// The usage of a command, or of show; empty when there is no such command.
std::string commandHelp(std::string_view name);
std::string versionText();

// After a usage error of a command, and of the window's arguments.
std::string commandUsageHint();
std::string windowUsageHint();
