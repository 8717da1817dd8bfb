/*
 * Does month arithmetic on a single month index and uses it to measure the distance between two
 * dates.
 */
#include "core/Span.h"

TDate addMonths(TDate date, std::uint32_t months)
{
    const CivilDate c = date.civil();
    // 2025-01-31 plus 1 month: 2025 * 12 + 0 + 1 = 24301, which is February 2025, so day 31
    // becomes 28.
    const std::uint32_t monthIndex = c.year * 12u + (c.month - 1u) + months;
    const auto year = static_cast<std::uint16_t>(monthIndex / 12), month = static_cast<std::uint16_t>(monthIndex % 12 + 1);
    const std::uint16_t length = daysInMonth(TDate(1, month, year));
    return TDate(c.day < length ? c.day : length, month, year);
}

Span spanBetween(TDate a, TDate b)
{
    const TDate earlier = a < b ? a : b, later = a < b ? b : a;
    Span span{};
    span.days = later.julianDay() - earlier.julianDay();
    span.daysBothEnds = span.days + 1;
    span.weeks = span.days / 7;
    span.weekDays = span.days % 7;

    const CivilDate from = earlier.civil(), to = later.civil();
    std::uint32_t months = (to.year - from.year) * 12u + to.month - from.month;   // later is not earlier: never negative
    // One month too many when the later date's day comes before the earlier date's.
    if (months > 0 && addMonths(earlier, months) > later)
        --months;
    span.years = months / 12;
    span.months = months % 12;
    // From 2025-12-30 to 2027-03-04 the months drop from 15 to 14; one jump of 14 gives
    // 2027-02-28, and 4 days are left.
    span.monthDays = later.julianDay() - addMonths(earlier, months).julianDay();
    return span;
}
