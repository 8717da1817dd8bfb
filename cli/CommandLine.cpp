#include "cli/CommandLine.h"

#include "cli/CommandArguments.h"
#include "cli/Commands.h"
#include "cli/HelpText.h"
#include "cli/Operands.h"
#include "cli/QtOptions.h"
#include "core/CountryCalendars.h"
#include "core/DateArithmetic.h"
#include "core/DateForms.h"
#include "core/DateMessages.h"
#include "core/HolidayFile.h"

#include <algorithm>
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

// The holiday rules of a command that counts working days: a shipped
// calendar's when one is named, then on top of it the user's own file (the
// one --holidays names, else the default one when there is one); or the exit
// status when they cannot be used.
Result<HolidayRules, int> holidayRules(const CommandArguments& arguments, int err)
{
    std::vector<HolidayLayer> layers;
    if (arguments.country) {
        Result<std::string, std::string> file = countryFile(*arguments.country);
        if (!file)
            return std::unexpected(commandUsage(err, file.error()));
        layers.push_back({std::move(*file), WhenMissing::refuse});
    }
    if (arguments.holidayFile)
        layers.push_back({*arguments.holidayFile, WhenMissing::refuse});
    else
        layers.push_back({defaultHolidayPath(), WhenMissing::useDefaults});
    HolidayLoad load = loadHolidayLayers(layers);
    if (!load.rules) {
        tell(err, formatted(_("the holiday rules cannot be used: %s"), {holidayErrorText(load.rules.error())}));
        return std::unexpected(usageError);
    }
    return std::move(*load.rules);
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
        return runCommand(*arguments, nullptr, 0, in, out, err);
    Result<HolidayRules, int> rules = holidayRules(*arguments, err);
    if (!rules)
        return rules.error();
    const int knownUntil = rules->knownUntil;
    const WorkCalendar workdays(std::move(*rules), WorkCalendar::Layout::asAsked);
    return runCommand(*arguments, &workdays, knownUntil, in, out, err);
}

// tarvin holidays --list, tarvin holidays CODE [YEAR]
int holidays(std::span<const char* const> rest, int out, int err)
{
    if (!rest.empty() && (rest[0] == helpOption || rest[0] == shortHelpOption))
        return writeOutput(commandHelp(holidaysCommand), _("the help"), out, err);
    if (rest.size() == 1 && rest[0] == listOption) {
        std::string text;
        for (const CountryCalendar& calendar : countryCalendars())
            text.append(calendar.code).append(" ").append(calendar.name).append("\n");
        return writeOutput(text, _("the calendars"), out, err);
    }
    if (rest.empty() || rest.size() > 2 || isOption(rest[0]))
        return commandUsage(err, _("holidays takes a CODE and perhaps a YEAR, or --list"));
    const Result<std::string, std::string> file = countryFile(rest[0]);
    if (!file)
        return commandUsage(err, file.error());
    // This year by default; a clock outside the range is refused as `today` is.
    const Result<TDate> today = todayInRange();
    if (rest.size() == 1 && !today) {
        tell(err, refusalText(today.error()));
        return 1;
    }
    int year = today ? today->year() : 0;
    if (rest.size() == 2) {
        const Result<TDate> last = readDate(std::string(rest[1]) + "-12-31");
        if (!last || std::string_view(rest[1]).size() != 4)
            return commandUsage(err, formatted(_("not a year from %s to %s: %s"), {"1752", "3999", rest[1]}));
        year = last->year();
    }
    Result<HolidayRules, HolidayFileError> rules = loadHolidayRules(*file, WhenMissing::refuse);
    if (!rules) {
        tell(err, formatted(_("the holiday rules cannot be used: %s"), {holidayErrorText(rules.error())}));
        return usageError;
    }
    const int knownUntil = rules->knownUntil;
    const WorkCalendar calendar(std::move(*rules), WorkCalendar::Layout::asAsked);
    if (knownUntil != 0 && year > knownUntil)
        tell(err, unknownYearsText(knownUntil));
    std::string text;
    const TDate first = std::max(TDate(1, 1, std::uint16_t(year)), earliestDate);
    for (std::uint32_t day = first.julianDay(); day <= TDate(31, 12, std::uint16_t(year)).julianDay(); ++day) {
        const TDate date = TDate::fromJulianDay(day);
        const std::vector<std::string> names = calendar.namesOn(date);
        if (calendar.isWorkingDay(date) || (names.empty() && !calendar.isHoliday(date)))
            continue;
        appendDate(text, date);
        for (std::size_t i = 0; i < names.size(); ++i)
            text.append(i == 0 ? " " : "; ").append(names[i]);
        text += '\n';
    }
    return writeOutput(text, _("the holidays"), out, err);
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
        if (!windowGiven && argument == holidaysCommand)
            return answered(holidays(rest.subspan(1), out, err));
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
