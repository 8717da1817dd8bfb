#include "cli/CommandLine.h"

#include "cli/CommandArguments.h"
#include "cli/Commands.h"
#include "cli/HelpText.h"
#include "cli/Operands.h"
#include "cli/QtOptions.h"
#include "core/DateMessages.h"
#include "core/HolidayFile.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/Translate.h"

namespace {
constexpr std::string_view program = "tarvin";

void tell(int err, std::string_view problem, std::string_view hint = {})
{
    std::string text(program);
    text.append(": ").append(problem).append("\n");
    if (!hint.empty())
        text.append(hint).append("\n");
    writeAll(err, text);
}

int commandUsage(int err, std::string_view problem)
{
    tell(err, problem, commandUsageHint());
    return usageError;
}

int windowUsage(int err, std::string_view problem)
{
    tell(err, problem, windowUsageHint());
    return usageError;
}

// The holiday rules of a command that counts working days, laid out as the
// whole range, a bit a day; or the exit status when they cannot be used.
Result<WorkCalendar, int> workCalendar(const std::optional<std::string>& holidayFile, int err)
{
    auto rules = holidayFile ? loadHolidayRules(*holidayFile, WhenMissing::refuse)
                             : loadHolidayRules(defaultHolidayPath(), WhenMissing::useDefaults);
    if (!rules) {
        tell(err, formatted(_("the holiday rules cannot be used: %s"), {rules.error().text}));
        return std::unexpected(usageError);
    }
    return WorkCalendar(std::move(*rules));
}

int command(std::string_view name, std::span<const char* const> rest, int in, int out, int err)
{
    const Result<CommandArguments, std::string> arguments = readCommandArguments(name, rest);
    if (!arguments)
        return commandUsage(err, arguments.error());
    if (arguments->help)
        return writeOutput(commandHelp(name), _("the help"), out, err);
    const Command& command = *arguments->command;
    const std::size_t given = arguments->operands.size();
    if (given != 0 && given != command.operands.size()
        && (given < command.operands.size() || !groupOperands(command.operands, arguments->operands)))
        return commandUsage(err, formatted(_("%s takes %s, or nothing to read them from standard input"),
                                           {command.name, command.synopsis}));
    if (!command.usesHolidays)
        return runCommand(*arguments, nullptr, in, out, err);
    const Result<WorkCalendar, int> workdays = workCalendar(arguments->holidayFile, err);
    if (!workdays)
        return workdays.error();
    return runCommand(*arguments, &*workdays, in, out, err);
}

// tarvin help [COMMAND]
int help(std::span<const char* const> rest, int out, int err)
{
    if (rest.empty())
        return writeOutput(helpText(), _("the help"), out, err);
    if (rest.size() > 1)
        return commandUsage(err, _("help takes at most one COMMAND"));
    const std::string text = commandHelp(rest[0]);
    if (text.empty())
        return commandUsage(err, formatted(_("unknown command '%s'"), {rest[0]}));
    return writeOutput(text, _("the help"), out, err);
}

// The date of show DATE, written as the window's program reads it; or, its
// refusal said, the exit status.
Result<std::string, int> windowDate(std::string_view text, int err)
{
    const Result<Operand> operand = readOperand(OperandKind::date, text);
    if (!operand) {
        // On one line, as the commands say it: a line break becomes a blank.
        std::string why = refusalText(operand.error());
        for (char& c : why)
            if (c == '\n')
                c = ' ';
        tell(err, std::string(text).append(": ").append(why));
        return std::unexpected(someRefused);
    }
    std::string isoDate;
    appendDate(isoDate, operand->date);
    return isoDate;
}
}

namespace {
CommandLineOutcome answered(int status) { return {status, {}}; }
}

int writeOutput(std::string_view text, std::string_view what, int out, int err)
{
    if (writeAll(out, text))
        return allAnswered;
    tell(err, formatted(_("cannot write %s: %s"), {what, std::strerror(errno)}));
    return someRefused;
}

CommandLineOutcome runCommandLine(int argc, const char* const* argv, int in, int out, int err)
{
    const std::span<const char* const> arguments(argv + 1, argc > 1 ? std::size_t(argc - 1) : 0);
    // Qt's options, with their values, wherever they come among the window's arguments.
    std::vector<std::string> qtArguments;
    std::optional<std::string> showDate;
    for (std::size_t i = 0; i < arguments.size();) {
        const std::span<const char* const> rest = arguments.subspan(i);
        bool missingValue = false;
        if (const std::size_t length = qtOptionLength(rest, &missingValue)) {
            qtArguments.insert(qtArguments.end(), rest.begin(), rest.begin() + std::ptrdiff_t(length));
            i += length;
            continue;
        }
        const std::string_view argument = rest[0];
        if (missingValue)
            return answered(windowUsage(err, formatted(_("%s takes a value"), {argument})));
        if (argument == helpOption || argument == shortHelpOption) {
            if (showDate)
                return answered(writeOutput(commandHelp(showCommand), _("the help"), out, err));
            if (rest.size() > 1)
                return answered(commandUsage(err, formatted(_("%s takes nothing more"), {argument})));
            return answered(writeOutput(helpText(), _("the help"), out, err));
        }
        if (argument == versionOption) {
            if (rest.size() > 1)
                return answered(commandUsage(err, formatted(_("%s takes nothing more"), {argument})));
            return answered(writeOutput(versionText(), _("the version"), out, err));
        }
        const bool windowGiven = showDate || !qtArguments.empty();
        if (argument == showCommand && !showDate) {
            if (rest.size() < 2) {
                tell(err, _("show takes a DATE"), _("Usage: tarvin show DATE [QT-OPTION...]"));
                return answered(usageError);
            }
            if (rest[1] == helpOption || rest[1] == shortHelpOption)
                return answered(writeOutput(commandHelp(showCommand), _("the help"), out, err));
            const Result<std::string, int> date = windowDate(rest[1], err);
            if (!date)
                return answered(date.error());
            showDate = *date;
            i += 2;
            continue;
        }
        if (!windowGiven && argument == helpCommand)
            return answered(help(rest.subspan(1), out, err));
        if (!windowGiven && isCommandName(argument))
            return answered(command(argument, rest.subspan(1), in, out, err));
        if (argument.starts_with('-') && argument.size() > 1)
            return answered(windowUsage(err, formatted(_("unknown option '%s'"), {argument})));
        if (windowGiven)
            return answered(windowUsage(err, formatted(_("unexpected argument '%s'"), {argument})));
        return answered(commandUsage(err, formatted(_("unknown command '%s'"), {argument})));
    }
    CommandLineOutcome window;
    if (showDate)
        window.windowArguments = {std::string(showCommand), *showDate};
    window.windowArguments.insert(window.windowArguments.end(), qtArguments.begin(), qtArguments.end());
    return window;
}
