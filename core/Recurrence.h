#pragma once
// The days of an iCalendar recurrence rule (RFC 5545, 3.3.10) for events
// that last whole days: FREQ=YEARLY, MONTHLY, WEEKLY or DAILY with INTERVAL,
// COUNT, UNTIL, BYMONTH, BYYEARDAY, BYMONTHDAY, BYDAY (with its ordinals),
// BYSETPOS and WKST. The rule is read by libical; its own expansion stops in
// year 2582 and takes about 20 ms for one yearly rule, so the days are
// counted here, from one pattern a kind of year or month:
//
//   FREQ=YEARLY;BYMONTH=11;BYDAY=4TH from 2026-11-26   ->  2026-11-26, 2027-11-25, ...
//   FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-1       ->  the last weekday of each month
//
// Where the rule gives no day of the month or week, the start gives it, as
// RFC 5545 and dateutil do (FREQ=YEARLY from 2026-07-04 is every 4 July).
// The start is the first day, and counts towards COUNT.

#include "date/TDate.h"

#include <cstdint>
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

// The days from start up to and including last (and until), ascending.
std::vector<TDate> recurrenceDays(const Recurrence& rule, TDate start, TDate last);
