#pragma once
// The holidays the window counts with, as its settings file keeps them in
// one value: a shipped calendar's code, "file:" and a path, or nothing.
//
//   holidayChoiceFrom("DE-BY")              a shipped calendar
//   holidayChoiceFrom("file:/home/a/work")  a rules or iCalendar file
//   holidayChoiceFrom("")                   none: only the user's own file, if any
//
// A country's days come first and the user's own file (tarvin/holidays in
// the configuration folder) on top of them, as `--country` and the default
// file do on the command line; a file chosen takes the own file's place, as
// `--holidays FILE` does. A choice that cannot be used (an unknown code, a
// file that is not there) is said and counted as none.

#include "core/HolidayFile.h"

#include <string>
#include <string_view>

struct HolidayChoice {
    enum class Kind { none, country, file };
    Kind kind = Kind::none;
    std::string value;   // the code, or the file's path

    friend bool operator==(const HolidayChoice&, const HolidayChoice&) = default;
};

HolidayChoice holidayChoiceFrom(std::string_view setting);
std::string settingOf(const HolidayChoice& choice);

struct ChosenHolidays {
    HolidayLoad load;          // the rules counted with, and every file read or looked for
    std::string calendarName;  // the calendar's or the file's name; empty for none
    std::string problem;       // why the choice is not used; then the load is none's
};

// Reads the files (off the window's thread: a country's code is looked up
// on disk). ownFile: the user's own file, empty when there is no place for one.
ChosenHolidays loadChosenHolidays(const HolidayChoice& choice, const std::string& ownFile);
