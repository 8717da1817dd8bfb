#pragma once
// The distance between two dates told several ways. The order of the two
// dates does not matter: the span runs from the earlier to the later.
//
//   2025-12-30 .. 2027-03-04:  429 days, 430 counting both ends,
//                              61 weeks 2 days, 1 year 2 months 4 days
//   2025-01-31 .. 2025-03-01:  29 days, 0 years 1 month 1 day
//
// Years, months and days are counted as calendar arithmetic usually counts
// them (and as Python's dateutil.relativedelta does): the most whole months
// that, added to the earlier date, do not pass the later one, where adding
// months keeps the day of the month or falls back to the month's last day;
// then the days left.

#include "date/TDate.h"

#include <cstdint>

struct Span {
    std::uint32_t days;            // the later day number minus the earlier
    std::uint32_t daysBothEnds;    // days + 1: both dates counted
    std::uint32_t weeks, weekDays; // days = 7 * weeks + weekDays
    std::uint32_t years, months, monthDays;
};

Span spanBetween(TDate a, TDate b);

// The date `months` whole months after `date`, on the same day of the month
// or on the last day of a shorter month (31 January + 1 month = 28 or 29 February).
TDate addMonths(TDate date, std::uint32_t months);
