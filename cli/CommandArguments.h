#pragma once
// A command's arguments read as GNU tools read theirs: options anywhere among
// the operands, "--" ending the options, "-" as the operands meaning "read
// them from standard input" (as no operands do), --holidays FILE or
// --holidays=FILE, --country CODE or --country=CODE, and --help for the command's own usage.
//
//   between A B --detail              the variant --detail, operands A B
//   add -- 2000-01-01 5               operands only after "--"
//   add -                             operands from standard input
//   add 2000-01-01 -5                 "-5" is an operand (no option begins with a digit)
//   between --frobnicate A B          refused: "between has no option --frobnicate"

#include "cli/Commands.h"
#include "core/Result.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The options the program itself names, one name each.
inline constexpr std::string_view helpOption = "--help";
inline constexpr std::string_view shortHelpOption = "-h";
inline constexpr std::string_view versionOption = "--version";
inline constexpr std::string_view holidaysOption = "--holidays";
inline constexpr std::string_view countryOption = "--country";
inline constexpr std::string_view endOfOptions = "--";
inline constexpr std::string_view standardInput = "-";

// Whether the argument is an option: "-" then a letter, or "--" then anything.
// "-" alone and "-5" are not.
bool isOption(std::string_view argument);

struct CommandArguments {
    const Command* command = nullptr;         // the variant the options name
    std::optional<std::string> holidayFile;   // --holidays FILE
    std::optional<std::string> country;       // --country CODE
    std::vector<std::string_view> operands;   // empty: read them from standard input
    bool help = false;                        // --help: the command's usage, nothing else
};

// The arguments after the command's name; a usage error's words when they
// cannot be read.
Result<CommandArguments, std::string> readCommandArguments(std::string_view name, std::span<const char* const> arguments);
