#include "cli/CommandArguments.h"

#include <algorithm>
#include <array>

#include "core/Translate.h"

namespace {
constexpr std::size_t mostOptions = 2;   // the most that one variant of a command has

// "--detail and --workdays do not go together"
std::string optionsTogether(std::span<const std::string_view> options)
{
    std::string named;
    for (std::string_view option : options)
        named = named.empty() ? std::string(option) : formatted(_("%s and %s"), {named, option});
    return formatted(_("%s do not go together"), {named});
}
}

// The option itself, alone or as OPTION=VALUE.
bool valueOption(std::string_view argument, std::string_view option)
{
    return argument == option || (argument.starts_with(option) && argument[option.size()] == '=');
}

bool isOption(std::string_view argument)
{
    if (argument.size() < 2 || argument[0] != '-')
        return false;
    const char second = argument[1];
    return second == '-' || (second >= 'a' && second <= 'z') || (second >= 'A' && second <= 'Z');
}

Result<CommandArguments, std::string> readCommandArguments(std::string_view name, std::span<const char* const> arguments)
{
    CommandArguments read;
    std::array<std::string_view, mostOptions + 1> options;   // one more tells that they do not go together
    std::size_t optionsGiven = 0;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (optionsEnded || !isOption(argument)) {
            read.operands.push_back(argument);
            continue;
        }
        if (argument == endOfOptions) {
            optionsEnded = true;
        } else if (argument == helpOption || argument == shortHelpOption) {
            read.help = true;
            return read;
        } else if (valueOption(argument, holidaysOption) || valueOption(argument, countryOption)) {
            const bool country = valueOption(argument, countryOption);
            const std::string_view option = country ? countryOption : holidaysOption;
            std::optional<std::string>& value = country ? read.country : read.holidayFile;
            if (value)
                return std::unexpected(formatted(_("%s is given twice"), {option}));
            if (argument.size() > option.size())
                value = std::string(argument.substr(option.size() + 1));
            else if (i + 1 < arguments.size())
                value = arguments[++i];
            if (!value || value->empty())
                return std::unexpected(country ? std::string(_("--country takes a CODE")) : std::string(_("--holidays takes a FILE")));
        } else if (!hasOption(name, argument)) {
            return std::unexpected(formatted(_("%s has no option %s"), {name, argument}));
        } else if (std::find(options.begin(), options.begin() + optionsGiven, argument) != options.begin() + optionsGiven) {
            return std::unexpected(formatted(_("%s is given twice"), {argument}));
        } else {
            options[optionsGiven++] = argument;
            if (optionsGiven == options.size())
                return std::unexpected(optionsTogether({options.data(), optionsGiven}));
        }
    }
    read.command = findCommand(name, {options.data(), optionsGiven});
    if (!read.command)
        return std::unexpected(optionsTogether({options.data(), optionsGiven}));
    if (read.holidayFile && !read.command->usesHolidays)
        return std::unexpected(std::string(_("--holidays goes with --workdays")));
    if (read.country && !read.command->usesHolidays)
        return std::unexpected(std::string(_("--country goes with --workdays")));
    if (read.operands.size() == 1 && read.operands[0] == standardInput)
        read.operands.clear();
    return read;
}
