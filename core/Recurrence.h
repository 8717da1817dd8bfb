#pragma once
// The days of an iCalendar recurrence rule (RFC 5545, 3.3.10) for events
// that last whole days: FREQ=YEARLY, MONTHLY, WEEKLY or DAILY with INTERVAL,
// COUNT, UNTIL, BYMONTH, BYYEARDAY, BYMONTHDAY, BYDAY (with its ordinals),
// BYSETPOS and WKST. The days are found a year at a time, and a year's days
// depend only on its kind (its first weekday, whether it and its neighbours
// are leap years) and on where the INTERVAL's stride falls in it, so each
// pattern is worked out once: the cost grows with the years asked for, not
// with how often the rule recurs, its COUNT or its length.
//
//   FREQ=YEARLY;BYMONTH=11;BYDAY=4TH from 2026-11-26   ->  2026-11-26, 2027-11-25, ...
//   FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-1       ->  the last weekday of each month
//
// Where the rule gives no day of the month or week, the start gives it, as
// RFC 5545 and dateutil do (FREQ=YEARLY from 2026-07-04 is every 4 July).
// The start is the first day, and counts towards COUNT.

#include "date/TDate.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

struct Recurrence {
    enum class Frequency { daily, weekly, monthly, yearly };
    struct NthWeekday {
        int weekday;   // 1 = Monday .. 7 = Sunday
        int nth;       // 0: every one; 1, 2 ..; -1 the last ..
    };

    Frequency frequency = Frequency::yearly;
    int interval = 1;
    std::optional<std::uint32_t> count;
    std::optional<TDate> until;
    std::vector<int> byMonth, byYearDay, byMonthDay, bySetPosition;
    std::vector<NthWeekday> byDay;
    int weekStart = 1;
};

// A year's days as bits, bit 0 for 1 January.
using YearBits = std::array<std::uint64_t, 6>;
inline constexpr int yearBitsPerWord = 64;

// Calls `take(year, days)` for every year from the start's through the
// last's, in order, with the rule's days in it: each day from the start up
// to and including `last` (and UNTIL), the start first and counted towards
// COUNT. Stops early when `take` returns false. A rule without COUNT may
// begin at a later year, `fromYear`, at no cost for the years before it.
void forEachRecurrenceYear(const Recurrence& rule, TDate start, TDate last,
                           const std::function<bool(std::uint16_t year, const YearBits& days)>& take, std::uint16_t fromYear = 0);
