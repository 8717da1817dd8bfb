#pragma once
// The ways of writing a date that the program reads and writes. ISO 8601:
//
//   2026-12-22      calendar date
//   2026-W52-2      week date: ISO week-year, week 01..53, weekday 1 = Monday .. 7 = Sunday
//   2026-356        ordinal date: year and day of the year, 001..366
//
// Reading accepts exactly these forms (four-digit years, the digits as shown)
// and gives no date for anything else or for a date outside
// earliestDate .. latestDate. The week-year of a date near 1 January can be
// the year before or after its calendar year: 2026-12-31 is 2026-W53-4,
// 2027-01-01 is 2026-W53-5.

#include "date/TDate.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct IsoWeekDate {
    std::uint16_t weekYear, week, weekday;
};

IsoWeekDate isoWeekDate(TDate date);

std::string isoDateText(TDate date);      // 2026-12-22
std::string isoWeekText(TDate date);      // 2026-W52-2
std::string ordinalDateText(TDate date);  // 2026-356

std::optional<TDate> readIsoDate(std::string_view text);   // any of the three forms
// The same for any four-digit year from 1000, outside the program's limits too.
std::optional<TDate> readIsoDateAnyYear(std::string_view text);

// The long form of the window's status line, "Tuesday, December 22, 2026",
// in any case; the weekday may be left out but, when given, must be the date's.
// Any four-digit year from 1000: the caller applies the limits.
std::optional<TDate> readLongDate(std::string_view text);
