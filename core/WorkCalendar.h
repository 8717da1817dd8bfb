#pragma once
// Working days under the user's rules (HolidayRules): a day that is not a
// weekend day and not a day off, unless the rules name it a working day.
// Counting is like the day count: the days after the earlier date up to and
// including the later one, so Friday to Monday under sat sun is 1.
// Stepping N working days forward ends on the Nth working day after the
// date; backward, on the Nth working day before it (Saturday + 1 = Monday,
// Sunday - 1 = Friday); N = 0 gives the date itself.
//
// Everything is kept within earliestDate .. latestDate; counting and
// stepping take a time that does not grow with the distance.

#include "core/HolidayRules.h"

#include <cstdint>
#include <optional>
#include <vector>

class WorkCalendar {
public:
    explicit WorkCalendar(HolidayRules rules = {});

    bool isWorkingDay(TDate date) const;
    std::uint32_t workingDaysBetween(TDate a, TDate b) const;   // either order

    enum class Direction { forward, backward };
    // The date, or no date when the step would leave the range.
    std::optional<TDate> stepWorkingDays(TDate date, std::uint32_t count, Direction direction) const;

private:
    // Working days in (from, to], from <= to, both day numbers within the range.
    std::uint32_t countAfterUpTo(std::uint32_t from, std::uint32_t to) const;
    std::uint32_t weekdaysAfterUpTo(std::uint32_t from, std::uint32_t to) const;
    int exceptionsUpTo(std::uint32_t day) const;

    HolidayRules rules_;
    // The days whose working state differs from the weekend rule, ascending,
    // and the running sum of their differences (+1 a working weekend day, -1 a day off).
    std::vector<std::uint32_t> exceptionDays_;
    std::vector<int> exceptionSums_;
    std::vector<bool> exceptionWorks_;
};
