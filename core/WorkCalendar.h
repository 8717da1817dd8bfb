#pragma once
// Working days under the user's rules (HolidayRules): a day that is not a
// weekend day and not a day off, unless the rules name it a working day.
// Counting is like the day count: the days after the earlier date up to and
// including the later one, so Friday to Monday under sat sun is 1.
// Stepping N working days forward ends on the Nth working day after the
// date; backward, on the Nth working day before it (Saturday + 1 = Monday,
// Sunday - 1 = Friday); N = 0 gives the date itself.
//
// A day off moved by `observed` goes from a Saturday to the Friday before
// and from a Sunday to the Monday after. One moved by `substitute` goes from
// a weekend day to the next day that is neither a weekend day nor off, the
// rules taken in date order once every day off that falls on a working day
// is placed (Christmas on a Saturday and Boxing Day on a Sunday give Monday
// and Tuesday); `substitute sun` moves only from the weekdays given. A `work`
// day is a working day whatever else falls on it: a day off on it does not
// move, and a substitute moves past it. A yearly rule gives no day outside
// its years. Once the moves are placed, a working day between two days off
// by the rules (`between-holidays`; with `weekends`, weekend days count as
// off) is off too; the days made so make no more.
//
// Rules that give only a weekend need no table: their working days repeat
// every week, and counting and stepping are worked out from the week. Other
// rules are laid out over earliestDate .. latestDate, one bit a day (laid out
// as asked: at the first question that reaches beyond the years around the
// first one; a first question within a few years lays out only those days
// and a year on either side, enough for every day moved into them unless a
// whole year in a row is off):
// building costs the distinct rules times the years (identical rules count
// once, and every yearly day of the month and yearly range is one mask of
// the year's days), and the table takes about 150 KB. Either way counting
// and stepping take a time that does not grow with the distance.

#include "core/HolidayRules.h"
#include "core/Result.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class WorkCalendar {
public:
    // whole: laid out at once (the window, which builds it on a worker);
    // asAsked: when and as far as the questions need (one command line).
    enum class Layout { whole, asAsked };
    explicit WorkCalendar(HolidayRules rules = {}, Layout layout = Layout::whole);

    bool isWorkingDay(TDate date) const;
    // A day off by the rules that is not a weekend day: what the window marks.
    bool isHoliday(TDate date) const;
    std::uint32_t workingDaysBetween(TDate a, TDate b) const;   // either order

    enum class Direction { forward, backward };
    // The date; refused (afterLatest, beforeEarliest) when the step would leave the range.
    Result<TDate> stepWorkingDays(TDate date, std::uint32_t count, Direction direction) const;

    // The names the rules give the date ("Christmas Day"; a moved day as
    // "Christmas Day (substitute day)"), in the rules' order, none repeated.
    std::vector<std::string> namesOn(TDate date) const;

private:
    using Word = std::uint64_t;
    static constexpr int wordBits = 64;

    // Days off on a weekend that a substitute rule moves, each with the
    // index of its names.
    struct Substitutes {
        std::vector<std::pair<std::uint32_t, std::uint32_t>> days;
        std::vector<std::vector<std::uint32_t>> names;
    };
    // The table covers the days from .. to (Julian days), laid out now if it does not.
    void need(std::uint32_t from, std::uint32_t to) const;
    void layOutDays(std::uint32_t first, std::uint32_t last) const;
    void placeYearlyRules(Substitutes& substitutes) const;
    void placeDays(Substitutes& substitutes) const;
    void placeSubstitutes(Substitutes& substitutes) const;
    void placeWorkDays() const;
    void placeBetweenHolidays() const;
    Word weekendBits(std::size_t word) const;   // bit per day of the table's word: a weekend day
    // The recurring events that give working days (working) into worked_, or days off into off_.
    void placeRecurring(bool working, std::vector<Word>& into) const;
    std::uint32_t tableDays() const { return last_ - first_ + 1; }
    bool inTable(std::uint32_t julianDay) const { return julianDay >= first_ && julianDay <= last_; }
    // Whether the recurring event begins a time on a day in first .. last (Julian days).
    static bool beginsWithin(const HolidayRules::RecurringDays& event, std::uint32_t first, std::uint32_t last);
    void setOff(std::uint32_t julianDay) const;
    bool isOff(std::uint32_t julianDay) const;
    bool isWorked(std::uint32_t julianDay) const;   // named a working day, while laying out

    // Working days from the start of the range up to and including the day
    // (0 for a day before the range).
    std::uint32_t rank(std::uint32_t julianDay) const;
    // The nth working day of the range, n from 1.
    std::uint32_t select(std::uint32_t n) const;

    // The table is laid out by the questions, which are const: what it holds is mutable.
    mutable HolidayRules rules_;
    // Working weekdays of a week before each weekday, Monday = 0 (the last: the week's).
    std::array<std::uint8_t, 8> weekWorking_{};
    // The weekend's bits of a word that begins on each weekday, Monday = 0.
    std::array<Word, 7> weekendFrom_{};
    enum class Laid { none, years, whole };
    mutable Laid laid_ = Laid::none;
    // The table's days, and those whose answers it gives as the whole range's would.
    mutable std::uint32_t first_ = earliestDate.julianDay(), last_ = latestDate.julianDay();
    mutable std::uint32_t trustedFirst_ = first_, trustedLast_ = last_;
    // The table, empty when the rules give only a weekend.
    mutable std::vector<Word> off_;       // bit per day of the table: a day off by the rules, while laying out
    mutable std::vector<Word> worked_;    // bit per day: named a working day, while laying out
    mutable std::vector<Word> works_;     // bit per day: a working day
    mutable std::vector<std::uint32_t> worksBefore_;   // working days in the words before each word
    mutable std::uint32_t totalWorking_ = 0;
    // Days off that a substitute rule with a name moved, ascending.
    struct MovedName {
        std::uint32_t julianDay;
        std::uint32_t name;
        friend auto operator<=>(const MovedName&, const MovedName&) = default;
    };
    mutable std::vector<MovedName> movedNames_;
    mutable std::vector<MovedName> betweenNames_;   // days off made between two days off, with their rules' names
    std::vector<HolidayRules::YearlyRule> namedRules_;   // each once
    std::vector<HolidayRules::DayRange> namedDays_;      // by their first day
    std::uint32_t longestNamedDays_ = 0;                 // last - first of the longest
};
