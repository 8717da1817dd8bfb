/*
 * Works on Julian day numbers for steps and distances, and on year, month and day for typed dates.
 * addDays and subtractDays both end in step, which holds the range check; dateInRange takes the
 * year and month rules from checkYear and adds the rule for the day. dateOfDayOfYear and
 * todayInRange turn their input into a date and rely on the same checks. No state is kept between
 * calls, and a failed rule comes back as a Refusal value.
 */
#include "core/DateArithmetic.h"

#include "date/TodaySource.h"

#include <algorithm>
#include <cstdint>

std::uint32_t daysBetween(TDate a, TDate b)
{
    // The day numbers are unsigned, so the smaller is taken from the larger; the other way round
    // would wrap to a huge count.
    return a > b ? a.julianDay() - b.julianDay() : b.julianDay() - a.julianDay();
}

namespace {
// Signed arithmetic: a step below day 0 is still below the earliest date.
Result<TDate> step(TDate start, std::int64_t days)
{
    const std::int64_t day = static_cast<std::int64_t>(start.julianDay()) + days;
    if (day < static_cast<std::int64_t>(earliestDate.julianDay()))
        return std::unexpected(Refusal::beforeEarliest);
    if (day > static_cast<std::int64_t>(latestDate.julianDay()))
        return std::unexpected(Refusal::afterLatest);
    // Both limits have been tested, so the day fits the unsigned type again.
    return TDate::fromJulianDay(static_cast<std::uint32_t>(day));
}
}

Result<TDate> addDays(TDate start, long count)
{
    // A negative count does not turn the direction round: addDays(d, -5) is d, not five days
    // earlier.
    if (count <= 0)
        return start;
    return step(start, count);
}

Result<TDate> subtractDays(TDate start, long count)
{
    if (count <= 0)
        return start;
    return step(start, -static_cast<std::int64_t>(count));
}

Result<void> checkYear(int year, int month)
{
    constexpr CivilDate earliest = earliestDate.civil(), latest = latestDate.civil();
    if (year < earliest.year)
        return std::unexpected(Refusal::yearBeforeEarliest);
    if (year > latest.year)
        return std::unexpected(Refusal::yearAfterLatest);
    // The first year of the range starts in mid-year and needs a month check; the last one runs to
    // 31 December, so it needs none.
    if (year == earliest.year && month < earliest.month)
        return std::unexpected(Refusal::monthBeforeEarliest);
    return {};
}

Result<TDate> dateInRange(int year, int month, int day)
{
    // Tested before the casts to 16 bits: a year of 67536 would otherwise wrap to 2000 and pass.
    // For a year that does not fit, checkYear always holds an error, as such a year lies outside
    // the range too.
    const bool yearFits = year >= 1 && year <= UINT16_MAX;
    if (!yearFits || !TDate::isValidDayInMonth(static_cast<std::uint16_t>(month), static_cast<std::uint16_t>(day),
                                                 static_cast<std::uint16_t>(year)))
        return std::unexpected(yearFits ? Refusal::notADate : checkYear(year, month).error());
    if (const Result<void> yearChecked = checkYear(year, month); !yearChecked)
        return std::unexpected(yearChecked.error());
    constexpr CivilDate earliest = earliestDate.civil();
    // Earlier months of that year were refused by checkYear, so only the day is left to compare.
    if (year == earliest.year && month == earliest.month && day < earliest.day)
        return std::unexpected(Refusal::dayBeforeEarliest);
    return TDate(static_cast<std::uint16_t>(day), static_cast<std::uint16_t>(month), static_cast<std::uint16_t>(year));
}

MonthAndDay dayOfYearToDate(int n, std::uint16_t year)
{
    // Count back from the end of a year that runs March to February, in
    // months of 30.5625 days (489 / 16).
    const bool leap = TDate::isLeapYear(year);
    int c = (leap ? 458 : 457) - n;
    // February is shorter than the even months assume, so counts that reach back into it skip
    // ahead. Day 60 of 2000: c = 458 - 60 = 398, raised to 399; r = 6384 / 489 + 1 = 14; month 16
    // - 14 = 2, day 427 - 399 + 1 = 29.
    if (c > 397)
        c += leap ? 1 : 2;
    const int r = (16 * c) / 489 + 1;
    return {16 - r, (489 * r) / 16 - c + 1};
}

Result<TDate> dateOfDayOfYear(int n, std::uint16_t year)
{
    if (const Result<void> yearChecked = checkYear(year, 12); !yearChecked)   // December: never before the earliest month
        return std::unexpected(yearChecked.error());
    const bool leap = TDate::isLeapYear(year);
    if (n < 1 || n > (leap ? 366 : 365))
        return std::unexpected(leap ? Refusal::noSuchDayOfLeapYear : Refusal::noSuchDayOfCommonYear);
    const MonthAndDay monthAndDay = dayOfYearToDate(n, year);
    const TDate date(static_cast<std::uint16_t>(monthAndDay.day), static_cast<std::uint16_t>(monthAndDay.month), year);
    // checkYear was asked about December, so the days of the first year before the range starts
    // are caught only here.
    if (date < earliestDate)
        return std::unexpected(Refusal::dayBeforeEarliest);
    return date;
}

Result<TDate> todayInRange()
{
    const LocalDate today = localToday();
    // Clamped, not cut: a year far outside the range is still outside it.
    const int year = static_cast<int>(std::clamp<std::int64_t>(today.year, 0, 100000));
    // A year clamped to 0 or 100000 still fails the year check.
    return dateInRange(year, today.month, today.day);
}
