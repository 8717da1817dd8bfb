#pragma once
// The ways of writing a date that the program reads and writes. ISO 8601:
//
//   2026-12-22      calendar date
//   2026-W52-2      week date: ISO week-year, week 01..53, weekday 1 = Monday .. 7 = Sunday
//   2026-356        ordinal date: year and day of the year, 001..366
//
// readDate is the one reader of these forms, for the command line, the
// clipboard and the holiday rules alike:
//
//   readDate("2000-02-29")   == 29 February 2000
//   readDate("2021-W32-1"), readDate("2021-221")   == 9 August 2021
//   readDate("2001-02-29"), readDate("2021-w32-1"), readDate("2021-1-01")   refused: notADate
//   readDate("1752-09-13"), readDate("1752-256")   refused: dayBeforeEarliest (the window's rule)
//   readDate("3999-W52-6")   refused: yearAfterLatest (it is 4000-01-01)
//
// The week-year of a date near 1 January can be the year before or after its
// calendar year: 2026-12-31 is 2026-W53-4, 2027-01-01 is 2026-W53-5.

#include "core/Result.h"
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

// Exactly one of the three forms: four-digit years, the digits as shown, an
// upper-case W. Refused with notADate for any other text or a day that the
// calendar does not have; a date outside earliestDate .. latestDate gets the
// refusal that dateInRange gives its year, month and day.
Result<TDate> readDate(std::string_view text);

// readDate's first step, for a caller that reads dates by the million: the
// day number that text in the calendar form ("2026-12-22") names, when it is
// a day of the range; 0 for any other text, which readDate reads or refuses.
constexpr std::uint32_t inRangeCalendarDay(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return 0;
    const auto digit = [&](std::size_t at) { return static_cast<std::uint32_t>(text[at] - '0'); };   // > 9: not a digit
    const std::uint32_t y1 = digit(0), y2 = digit(1), y3 = digit(2), y4 = digit(3), m1 = digit(5), m2 = digit(6),
                        d1 = digit(8), d2 = digit(9);
    if (y1 > 9 || y2 > 9 || y3 > 9 || y4 > 9 || m1 > 9 || m2 > 9 || d1 > 9 || d2 > 9)
        return 0;
    const std::uint32_t year = y1 * 1000 + y2 * 100 + y3 * 10 + y4, month = m1 * 10 + m2, day = d1 * 10 + d2;
    if (year < earliestDate.civil().year || year > latestDate.civil().year
        || !TDate::isValidDayInMonth(static_cast<std::uint16_t>(month), static_cast<std::uint16_t>(day),
                                     static_cast<std::uint16_t>(year)))
        return 0;
    const std::uint32_t julianDay = dateconv::toJulianDay(day, month, year);
    return julianDay >= earliestDate.julianDay() && julianDay <= latestDate.julianDay() ? julianDay : 0;
}

// The long form of the window's status line, "Tuesday, December 22, 2026",
// in any case; the weekday may be left out but, when given, must be the date's.
// Any four-digit year from 1000: the caller applies the limits.
std::optional<TDate> readLongDate(std::string_view text);
