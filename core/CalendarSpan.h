#pragma once
// A span of calendar time as people write it, and a date moved by it.
//
//   readSpan("45")         45 days: a plain count, 0 to largestDayCount as the calculator takes it
//   readSpan("1y2m3w4d")   1 year, 2 months, 3 weeks, 4 days: any of Ny, Nm, Nw, Nd, in that
//                          order, each at most once ("3m", "2w3d", "1y10d")
//   readSpan("1000000")    refused: notACount
//   readSpan("2m1y"), readSpan("1y1y"), readSpan("y"), readSpan("1M")   refused: notASpan
//
// A date is moved by years and months first, and a day past the end of the
// month reached becomes that month's last day; then by weeks and days. This
// is the rule of Python's dateutil.relativedelta:
//
//   addSpan(2026-01-31, 1m)          == 2026-02-28
//   addSpan(2024-02-29, 1y)          == 2025-02-28
//   addSpan(2026-01-31, 1m1d)        == 2026-03-01
//   subtractSpan(2026-03-31, 1m1d)   == 2026-02-27
//
// An answer outside earliestDate .. latestDate is refused with beforeEarliest
// or afterLatest, as a count of days is.

#include "core/Result.h"
#include "date/TDate.h"

#include <cstdint>
#include <string_view>

struct CalendarSpan {
    std::uint32_t years = 0, months = 0, weeks = 0, days = 0;
    friend bool operator==(const CalendarSpan&, const CalendarSpan&) = default;
};

Result<CalendarSpan> readSpan(std::string_view text);

// The months a span moves by, counted from January of year 0.
constexpr std::int64_t monthIndex(CivilDate date) { return std::int64_t{date.year} * 12 + (date.month - 1); }

// The day of that month (monthIndex's), or the month's last when it has fewer
// days, as a span of months moves a date: 31 January on by a month is 28 or
// 29 February. The caller checks the month against its range.
constexpr CivilDate dayKeptInMonth(std::uint16_t day, std::int64_t month)
{
    const auto year = static_cast<std::uint16_t>(month / 12), inYear = static_cast<std::uint16_t>(month % 12 + 1);
    while (!TDate::isValidDayInMonth(inYear, day, year))   // at most three steps back
        --day;
    return {day, inYear, year};
}

Result<TDate> addSpan(TDate start, const CalendarSpan& span);
Result<TDate> subtractSpan(TDate start, const CalendarSpan& span);
