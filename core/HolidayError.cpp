#include "core/HolidayError.h"

#include "core/DateMessages.h"
#include "core/HolidayLimits.h"
#include "date/TDate.h"

#include "core/Translate.h"

namespace {

std::string quoted(const std::string& word) { return "\"" + word + "\""; }

// A message box's text on one line: each run of line breaks becomes one blank.
std::string oneLine(std::string_view text)
{
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n')
            line += text[i];
        else if (i + 1 < text.size() && text[i + 1] != '\n')
            line += ' ';
    }
    return line;
}

std::string easterForms(const std::string& word)
{
    return formatted(_("%s or %s"), {word + ", " + word + "+N", word + "-N"});
}

std::string notAFileText(const std::string& what)
{
    if (what == "folder")
        return _("is a folder, not a file");
    if (what == "pipe")
        return _("is a named pipe, not a file");
    if (what == "device")
        return _("is a device, not a file");
    if (what == "socket")
        return _("is a socket, not a file");
    return _("is not a regular file");
}

// What is wrong, without the file and the line.
std::string reason(const HolidayFileError& e)
{
    const std::string& found = e.found;
    switch (e.kind) {
    case HolidayProblem::noSuchFile: return _("no such file");
    case HolidayProblem::notAFile: return notAFileText(e.detail);
    case HolidayProblem::cannotOpen: return formatted(_("cannot be opened: %s"), {e.detail});
    case HolidayProblem::cannotRead: return formatted(_("cannot be read: %s"), {e.detail});
    case HolidayProblem::tooLarge: return formatted(_("is larger than %s"), {holidayFileLimitText});
    case HolidayProblem::includeLoop: return formatted(_("the include of %s makes a loop: that file is being read"), {found});
    case HolidayProblem::includeTooDeep:
        return formatted(_("the include of %s goes more than %s includes deep"), {found, std::to_string(includeDepthLimit)});
    case HolidayProblem::notHolidayFile: return _("neither holiday rules nor an iCalendar file");
    case HolidayProblem::notText: return _("a NUL byte: not a text file");
    case HolidayProblem::notADate:
        return found + ": " + formatted(_("Not a date: give %s, from %s"), {dateFormsText(), dateRangeText()});
    case HolidayProblem::dateRefused: return found + ": " + oneLine(refusalText(e.refusal));
    case HolidayProblem::workTakesOneDate: return _("write one date after work, as in: work 2026-10-10");
    case HolidayProblem::easterAlone: return formatted(_("write %s alone on its line"), {easterForms(found)});
    case HolidayProblem::notARule:
    case HolidayProblem::solarTermNotARule: return formatted(_("not a rule: %s"), {quoted(found)});
    case HolidayProblem::movedRange:
        return formatted(_("observed and substitute go with one day, not with a range: %s"), {quoted(found)});
    case HolidayProblem::weekendTwice: return _("the weekend is given twice");
    case HolidayProblem::unknownWeekday: return formatted(_("unknown weekday %s (use mon tue wed thu fri sat sun)"), {quoted(found)});
    case HolidayProblem::includeWithoutFile: return _("write the file after include, as in: include us.ics");
    case HolidayProblem::unknownIncludeOption:
        return formatted(_("unknown word after the file: %s (use categories or work-categories)"), {quoted(found)});
    case HolidayProblem::categoriesWithoutList:
        return formatted(_("write the categories after %s, separated by commas, as in: %s \"Public Holiday\",Festival"),
                         {e.detail, e.detail});
    case HolidayProblem::categoriesOfRules:
        return formatted(_("%s holds rules, not iCalendar events: categories and work-categories go with an .ics file"), {found});
    case HolidayProblem::includeOutsideFile: return _("include is read only in a file");
    case HolidayProblem::countryWithoutCode: return _("write one code after country, as in: country DE-BY");
    case HolidayProblem::countryOutsideFile: return _("country is read only in a file");
    case HolidayProblem::unknownCountry: return e.detail;
    case HolidayProblem::notATimeZone: return e.detail;
    case HolidayProblem::knownUntilWithoutYear: return _("write one year after known-until, as in: known-until 2027");
    case HolidayProblem::notAMonthAndDay: return formatted(_("not a month and day in the form --MM-DD: %s"), {quoted(found)});
    case HolidayProblem::mixedRange:
        return formatted(
            _("a range is two dates or two yearly days, as in 2026-12-24..2026-12-31 or --12-24..--12-31: %s"), {quoted(found)});
    case HolidayProblem::backwardRange: return formatted(_("the range ends before it begins: %s"), {quoted(found)});
    case HolidayProblem::notAnEasterForm: return formatted(_("write %s: %s"), {easterForms(e.detail), quoted(found)});
    case HolidayProblem::easterOffsetTooLarge:
        return formatted(_("Easter's offset must lie within %s days: %s"), {std::to_string(easterOffsetLimit), quoted(found)});
    case HolidayProblem::notAMonth: return formatted(_("not a month 1 to 12: %s"), {quoted(found)});
    case HolidayProblem::weekOutOfRange:
        return formatted(_("the week must be 1 to 5, or -1 to -5 counted from the month's end: %s"), {quoted(found)});
    case HolidayProblem::notAYear:
        return formatted(_("from and until take a year from %s to %s: %s"),
                         {std::to_string(earliestDate.year()), std::to_string(latestDate.year()), quoted(found)});
    case HolidayProblem::yearsBackward: return formatted(_("the years end before they begin: %s"), {quoted(found)});
    case HolidayProblem::yearsOnADate:
        return formatted(_("from and until go with a rule of every year, not with a date: %s"), {quoted(found)});
    case HolidayProblem::workMoved: return formatted(_("a working day does not move: %s"), {quoted(found)});
    case HolidayProblem::unknownCalendar:
        return formatted(_("unknown calendar %s (use chinese dangi islamic islamic-civil hebrew persian)"), {quoted(found)});
    case HolidayProblem::notAnOtherCalendarDay:
        return formatted(_("write the calendar's month and day as MM-DD, MM-DD+N or MM-DD-N, as in: chinese 01-01: %s"), {quoted(found)});
    case HolidayProblem::notAnOtherCalendarDayOfMonth:
        return formatted(_("the day must be 01 to 30, or last for the month's last day: %s"), {quoted(found)});
    case HolidayProblem::noSuchLeapMonth: return formatted(_("the %s calendar has no such leap month: %s"), {e.detail, quoted(found)});
    case HolidayProblem::otherCalendarOffsetTooLarge:
        return formatted(_("the offset must lie within %s days: %s"), {std::to_string(otherCalendarOffsetLimit), quoted(found)});
    case HolidayProblem::otherCalendarsUnavailable:
        return formatted(_("the %s calendar needs ICU's library, which cannot be loaded here"), {found});
    case HolidayProblem::noCalendar: return _("not an iCalendar file: no BEGIN:VCALENDAR");
    case HolidayProblem::unclosedComponent: return formatted(_("BEGIN:%s has no END:%s"), {e.detail, e.detail});
    case HolidayProblem::unexpectedEnd:
        if (e.detail.empty())
            return formatted(_("END:%s without its BEGIN:%s"), {found, found});
        return formatted(_("END:%s where END:%s was due"), {found, e.detail});
    case HolidayProblem::notAContentLine: return _("not an iCalendar line: no colon after the property's name");
    case HolidayProblem::notACalendarDate: return formatted(_("%s is not a date: %s"), {e.detail, quoted(found)});
    case HolidayProblem::notADuration: return formatted(_("DURATION is not a length of time: %s"), {quoted(found)});
    case HolidayProblem::ruleTooOften: return _("an RRULE more often than daily does not fit a day off");
    case HolidayProblem::ruleAtTimes: return _("an RRULE with times of day does not fit a day off");
    case HolidayProblem::ruleByWeekNumber: return _("an RRULE with BYWEEKNO is not read");
    case HolidayProblem::ruleNotRead: return formatted(_("an RRULE's %s is not read"), {quoted(found)});
    case HolidayProblem::ruleOutOfRange: return formatted(_("an RRULE's %s is out of range"), {quoted(found)});
    }
    return {};
}

}

std::string holidayErrorText(const HolidayFileError& error)
{
    // A file that an include line names, refused at that line.
    const HolidayProblem k = error.kind;
    const bool fileNamed = !error.found.empty()
                           && (k == HolidayProblem::noSuchFile || k == HolidayProblem::notAFile || k == HolidayProblem::cannotOpen
                               || k == HolidayProblem::cannotRead || k == HolidayProblem::tooLarge);
    const std::string why = fileNamed ? error.found + ": " + reason(error) : reason(error);
    if (error.line > 0 && !error.file.empty())
        return formatted(_("%s, line %s: %s"), {error.file, std::to_string(error.line), why});
    if (error.line > 0)
        return formatted(_("line %s: %s"), {std::to_string(error.line), why});
    if (!error.file.empty())
        return error.file + ": " + why;
    return why;
}
