#pragma once
// Why a holiday file cannot be used, as a value: what kind of fault, in which
// file, on which line, and what was found there. holidayErrorText() words it
// once, for the command line and the window alike:
//
//   {unknownWeekday, "/home/a/holidays", 3, "fry"}
//       -> /home/a/holidays, line 3: unknown weekday "fry" (use mon tue wed thu fri sat sun)
//   {tooLarge, "/tmp/big.ics"}   -> /tmp/big.ics: is larger than 16 MiB
//   {unclosedComponent, "us.ics", 12, "VEVENT"}
//       -> us.ics, line 12: BEGIN:VEVENT has no END:VEVENT
//
// A file that is not holiday rules is never quoted: its first line may be
// anything (include /etc/shadow names the file, not its first line).

#include "core/Refusal.h"

#include <string>

enum class HolidayProblem {
    // The file itself; for an included file, told at the include's line with
    // the file as found.
    noSuchFile,          // not there (and asked for by name)
    notAFile,            // a folder, a pipe, a device, a socket: detail says which ("folder")
    cannotOpen,          // detail: the system's reason
    cannotRead,          // detail: the system's reason
    tooLarge,            // more than holidayFileLimit bytes
    includeLoop,         // an include that comes back to a file still being read; found: the file
    includeTooDeep,      // more than includeDepthLimit includes inside each other; found: the file
    notHolidayFile,      // neither rules nor iCalendar: its first rule is no rule
    notText,             // a NUL byte on the line

    // A line of rules; found is the word or line.
    notADate,            // found: the word
    dateRefused,         // found: the word; refusal: why the date is not in the range
    workTakesOneDate,
    easterAlone,         // found: easter or orthodox-easter
    notARule,
    movedRange,          // observed or substitute after a range
    weekendTwice,
    unknownWeekday,
    includeWithoutFile,
    unknownIncludeOption,   // found: the word after an include's file that is no option
    categoriesWithoutList,  // found: the list as written (may be empty); detail: categories or work-categories
    categoriesOfRules,      // an include with categories of a file that is rules; found: the file
    includeOutsideFile,  // an include in rules that were not read from a file
    countryWithoutCode,
    countryOutsideFile,  // a country line in rules that were not read from a file
    unknownCountry,      // found: the code; detail: the refusal's words, naming known codes
    knownUntilWithoutYear,
    notATimeZone,        // found: the zone; detail: the refusal's words
    solarTermNotARule,   // words after a solar term's zone that are no move; found: the line (quoted: it began as a rule)
    notAMonthAndDay,
    mixedRange,          // one end a date, the other a yearly day
    backwardRange,
    notAnEasterForm,     // found: the word; detail: easter or orthodox-easter
    easterOffsetTooLarge,
    notAMonth,
    weekOutOfRange,
    notAYear,            // from or until without a year in the range; found: the line
    yearsBackward,       // until before from; found: the line
    yearsOnADate,        // from or until after a date or a range of dates; found: the line
    workMoved,           // observed or substitute after work; found: the line
    unknownCalendar,              // found: the word before a day of another calendar
    notAnOtherCalendarDay,        // found: the word
    notAnOtherCalendarDayOfMonth, // found: the word (its day is 00 or past 30)
    noSuchLeapMonth,              // found: the word; detail: the calendar
    otherCalendarOffsetTooLarge,  // found: the word
    otherCalendarsUnavailable,    // found: the calendar; ICU's library cannot be loaded

    // An iCalendar file; found is the value, detail the property or component.
    noCalendar,          // no BEGIN:VCALENDAR
    unclosedComponent,   // detail: the component; line: its BEGIN
    unexpectedEnd,       // found: the END's component; detail: the one open
    notAContentLine,     // a line of an event with no colon
    notACalendarDate,    // detail: the property
    notADuration,
    ruleTooOften,        // FREQ more often than daily
    ruleAtTimes,         // BYHOUR, BYMINUTE, BYSECOND
    ruleByWeekNumber,
    ruleNotRead,         // found: the part of the RRULE
    ruleOutOfRange,      // found: the part
};

struct HolidayFileError {
    HolidayProblem kind;
    std::string file = {};     // empty for rules read from a text alone
    int line = 0;              // 1 for the first; 0 for the file as a whole
    std::string found = {};    // quoted in the text, as kind says
    std::string detail = {};   // the system's reason, a property's name, as kind says
    Refusal refusal = Refusal::notADate;   // for dateRefused
};

// One line in the user's language.
std::string holidayErrorText(const HolidayFileError& error);
