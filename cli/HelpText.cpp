#include "cli/HelpText.h"

#include "cli/Commands.h"
#include "cli/Operands.h"
#include "core/DateArithmetic.h"
#include "core/DateMessages.h"

#include <algorithm>

#include "core/Translate.h"

namespace {
// The column where the summaries begin.
constexpr std::size_t summaryColumn = 36;

void appendCommandLine(std::string& text, std::string_view start, const Command& command)
{
    std::string line(start);
    line.append(command.name).append(" ").append(command.synopsis);
    line.resize(std::max<std::size_t>(line.size() + 2, summaryColumn), ' ');
    text.append(line).append(_(command.summary)).append("\n");
}

std::string optionsNote()
{
    return _("Options may come anywhere among the operands; -- ends the options, and - as\n"
             "the operands reads them from standard input, as no operands do.\n");
}
}

std::string helpText()
{
    std::string text = _("Usage: tarvin [QT-OPTION...]       open the window\n"
                         "       tarvin COMMAND [OPERANDS]   print the answer; no window, no display needed\n"
                         "       tarvin --version            print the version\n"
                         "       tarvin --help               print this help\n");
    // Translators: the left calendar is the window's first; where your language mirrors the window, say the right one.
    text += _("       tarvin show DATE            open the window with DATE selected in its left calendar\n");
    text += _("       tarvin help [COMMAND]       print this help, or the command's (also tarvin COMMAND --help)\n");
    text += _("       tarvin holidays CODE [YEAR] list a shipped calendar's days off in YEAR (default: this year)\n");
    text += _("       tarvin holidays --list      list the shipped calendars, code and name\n");
    text.append("\n").append(_("Qt's options reach the window, for example -platform NAME (xcb, wayland,\n"
                                "offscreen) and -style NAME. See tarvin(1).\n"));
    text.append("\n").append(_("Commands:")).append("\n");
    for (const Command& command : commands())
        appendCommandLine(text, "  ", command);
    std::string largest;
    appendNumber(largest, largestDayCount);
    // Translators: the range of dates ("1752-09-14 to 3999-12-31"), then the largest count.
    text.append("\n").append(formatted(_("DATE is YYYY-MM-DD, or the ISO week date YYYY-Www-D, or the ordinal date\n"
                                          "YYYY-DDD, or today; from %s. COUNT is 0 to %s.\n"),
                                        {dateRangeText(), largest}));
    text += _("A DATE may also be said from today, in English or in your language:\n"
              "yesterday, tomorrow, a weekday (friday: today on a Friday), next friday,\n"
              "last monday, in 3 days, 2 weeks ago (days, weeks, months, years).\n");
    text += _("SPAN is such a count of days, or years, months, weeks and days written Ny,\n"
              "Nm, Nw, Nd, in that order, each at most once (3m, 1y2m, 2w3d, 1y2m3w4d).\n"
              "Years and months are applied first, and a day past the end of the month\n"
              "reached becomes its last day; then weeks and days: 2026-01-31 plus 1m is\n"
              "2026-02-28, 2024-02-29 plus 1y is 2025-02-28.\n");
    // Translators: the rules' words (weekend, fri, sat, work, easter, orthodox-easter, observed, substitute,
    // include) are read as they are, in any language.
    text.append("\n").append(_("A working day is a day that is not a weekend day and not a holiday of yours,\n"
                                "unless you name it a working day. The rules are read from --holidays FILE,\n"
                                "else from tarvin/holidays under $XDG_CONFIG_HOME (or ~/.config); with no\n"
                                "file, Saturday and Sunday are off and there are no holidays. One rule a\n"
                                "line, # starts a comment; the text after a rule's # names its days:\n"
                                "  weekend fri sat            the weekdays off (default: sat sun)\n"
                                "  2026-12-24                 one day off (also 2026-W52-4 or 2026-358)\n"
                                "  2026-12-24..2026-12-31     every day from the first to the last\n"
                                "  --12-25 # Christmas Day    the same day off every year, named\n"
                                "  --12-30..--01-02           the same days every year\n"
                                "  easter-2                   relative to Western Easter Sunday\n"
                                "  orthodox-easter+1          relative to Orthodox Easter Sunday\n"
                                "  11 thu 4                   the 4th Thursday of November; -1 for the last\n"
                                "  --07-04 observed           a Saturday's on Friday, a Sunday's on Monday\n"
                                "  --12-26 substitute         from a weekend day to the next free working day\n"
                                "  work 2026-10-10            a working day that would otherwise be off\n"
                                "  include us.ics             another file's rules, or an iCalendar file\n"
                                "A file that cannot be used, or a line that cannot be read, stops the command\n"
                                "(exit status 2), with the file's name and the line's number.\n"));
    text += _("More forms (years on a rule, the equinoxes, days of the Chinese, Islamic,\n"
              "Hebrew and Persian calendars, a name in several languages): man tarvin,\n"
              "HOLIDAY FILE.\n");
    text += _("--country CODE (ISO 3166: US, GB-ENG, DE-BY, FR ...) with --workdays counts\n"
              "a shipped calendar's days off, and your own file's rules on top of them (the\n"
              "one --holidays names, else your default one). Past the last year a calendar\n"
              "knows, a line on standard error says so; the days off of every year count.\n");
    text += _("With no operands a command reads them from standard input, one set a line,\n"
              "separated by blanks, and writes one answer a line; a refused line gets an\n"
              "empty answer line and its refusal, with the line number, on standard error.\n");
    text.append("\n").append(optionsNote());
    text.append("\n").append(_("Exit status: 0 when every answer was given, 1 when any was refused (or the\n"
                                "answers could not be read or written), 2 for a usage error.\n"));
    text.append("\n").append(_("Examples:")).append("\n");
    for (const Command& command : commands())
        text.append("  ").append(_(command.example)).append("\n");
    return text;
}


std::string commandHelp(std::string_view name)
{
    if (name == holidaysCommand)
        return _("Usage: tarvin holidays CODE [YEAR]\n"
                 "       tarvin holidays --list\n"
                 "Lists the days off of the shipped calendar CODE (ISO 3166: US, GB-ENG, DE-BY ...)\n"
                 "in YEAR, this year when none is given, one a line: the ISO date, then its name.\n"
                 "--list lists the calendars, one a line: the code, then the name.\n"
                 "\n"
                 "Examples:\n"
                 "  tarvin holidays FR 2026 lists eleven days, the first 2026-01-01 New Year's Day (Jour de l'an)\n");
    if (name == showCommand)
        // Translators: the left calendar is the window's first; where your language mirrors the window, say the right one.
        return _("Usage: tarvin show DATE [QT-OPTION...]\n"
                 "Opens the window with DATE selected in its left calendar, DATE written as\n"
                 "the commands take it; a date the window cannot show is refused, with no\n"
                 "display needed. Qt's options reach the window (see tarvin --help).\n");
    std::string text, examples;
    bool holidays = false;
    for (const Command& command : commands()) {
        if (command.name != name)
            continue;
        appendCommandLine(text, text.empty() ? _("Usage: tarvin ") : "       tarvin ", command);
        examples.append("  ").append(_(command.example)).append("\n");
        holidays = holidays || command.usesHolidays;
    }
    if (text.empty())
        return text;
    text.append("\n").append(optionsNote());
    if (holidays)
        text += _("--holidays FILE (or --holidays=FILE) with --workdays reads the holiday rules\n"
                  "from FILE, else from tarvin/holidays under $XDG_CONFIG_HOME (or ~/.config).\n"
                  "--country CODE (or --country=CODE) counts a shipped calendar's days off\n"
                  "under those rules (tarvin holidays --list names them).\n");
    text.append("\n").append(_("Examples:")).append("\n").append(examples);
    return text;
}

std::string versionText()
{
    std::string text = "tarvin " TARVIN_VERSION "\n";
    text += "Copyright (C) 2026 Tarvin developers\n";
    text += _("License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
              "This is free software: you are free to change and redistribute it.\n"
              "There is NO WARRANTY, to the extent permitted by law.\n");
    return text;
}

std::string commandUsageHint() { return _("Usage: tarvin COMMAND [OPERANDS]; tarvin --help lists the commands"); }

std::string windowUsageHint()
{
    return std::string(_("Usage: tarvin [show DATE] [QT-OPTION...]; tarvin COMMAND [OPERANDS]")) + "\n"
           + _("Try 'tarvin --help' for more information.");
}
