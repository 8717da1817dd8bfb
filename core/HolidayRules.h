#pragma once
// The user's own days off, read from a plain text file that the user edits.
// One rule a line; '#' starts a comment; blank lines are ignored:
//
//   weekend fri sat     the weekdays that are never working days (sat sun when not given)
//   2026-12-24          one day off
//   --12-25             the same day off every year
//   easter+1            relative to Western Easter Sunday (easter-2 is Good Friday)
//   11 thu 4            the 4th Thursday of November; -1 for the last
//   work 2026-10-10     a working day that would otherwise be off
//
// Names and words may be in any case. A line that cannot be read is refused
// with its number and what is wrong with it; nothing of the file is used then.

#include "core/Result.h"
#include "date/TDate.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct HolidayRules {
    // A day off every year: on a month and day, relative to Easter, or on
    // the nth weekday of a month.
    struct Yearly { std::uint16_t month, day; };
    struct FromEaster { int offset; };
    struct NthWeekday { std::uint16_t month, weekday; int nth; };   // weekday 1 = Monday; nth -1 = the last
    using YearlyRule = std::variant<Yearly, FromEaster, NthWeekday>;

    std::uint8_t weekendMask = (1u << 6) | (1u << 7);   // bit n: ISO weekday n is off (Saturday, Sunday)
    std::vector<YearlyRule> yearlyRules;
    std::vector<TDate> daysOff;    // single days
    std::vector<TDate> workDays;

    bool isWeekend(TDate date) const { return (weekendMask >> date.weekday()) & 1u; }
    // The days off that the yearly rules give in one year, in no particular order, possibly repeated.
    std::vector<TDate> yearlyDaysOffIn(std::uint16_t year) const;
};

struct HolidayRulesError {
    int line;              // 1 for the first line
    std::string message;   // what is wrong, for example: unknown weekday "fry"
};

// The rules, or the first line that cannot be read.
Result<HolidayRules, HolidayRulesError> readHolidayRules(std::string_view text);

// Largest distance from Easter that a rule may give, in days.
inline constexpr int easterOffsetLimit = 365;
