#pragma once
// The shipped calendars: one rules file per country or region, named by its
// ISO 3166 code (DE-BY, FR), in share/tarvin/holidays/ of the install, or
// in the source tree's holidays/ for the programs of a build tree. A file's
// header names it in a comment line "# Name: Germany: Bavaria", perhaps in
// several languages as a holiday's name is written: "# Name: Germany:
// Bavaria | de: Deutschland: Bayern".

#include "core/Result.h"

#include <string>
#include <string_view>
#include <vector>

struct CountryCalendar {
    std::string code;    // DE-BY
    std::string name;    // Germany: Bavaria, in the user's language where the header has it
    std::string names;   // the header's names in every language given, to be searched
};

// The folder of the calendars, with its final '/'.
std::string countryCalendarFolder();
// Every calendar in the folder, by code.
std::vector<CountryCalendar> countryCalendars();
// The file of the calendar with that code, in any case; else the words of
// the refusal, naming up to three known codes of the same country, or else
// the closest by spelling.
Result<std::string, std::string> countryFile(std::string_view code);

// The line that says a calendar's announced holidays after knownUntil are not known.
std::string unknownYearsText(int knownUntil);
