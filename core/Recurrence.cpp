/*
 * Expands a recurrence rule into an ascending list of dates. Expansion completes the rule from the
 * start date and decides which days of a period match; Collector takes those days and applies
 * COUNT, UNTIL and the last date. recurrenceDays walks the periods by the rule's interval and
 * hands the days from one to the other. Yearly and monthly patterns are kept as offsets from the
 * period's first day, so periods of the same shape share one computation. Days must reach
 * Collector in ascending order, because the first one past the end closes the list.
 */
#include "core/Recurrence.h"

#include <algorithm>
#include <map>

namespace {

bool contains(const std::vector<int>& values, int value) { return std::find(values.begin(), values.end(), value) != values.end(); }

// A value counted from the start (1, 2 ..) or from the end (-1 the last) of something `length` long.
bool hasPlace(const std::vector<int>& places, int place, int length)
{
    // Day 31 of a 31-day month is also place 31 - 31 - 1 = -1.
    return contains(places, place) || contains(places, place - length - 1);
}

std::uint16_t daysInMonthOf(std::uint16_t month, std::uint16_t year)
{
    static constexpr std::uint16_t lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && TDate::isLeapYear(year) ? 29 : lengths[month - 1];
}

class Expansion {
public:
    Expansion(const Recurrence& rule, TDate start) : rule_(rule)
    {
        // What the rule leaves open comes from the start.
        const CivilDate day = start.civil();
        // A yearly rule with BYMONTH alone still gets the start's day here. A monthly rule from
        // the 31st gets BYMONTHDAY 31, so shorter months match nothing and are passed over, not
        // moved to their last day.
        if (rule_.byYearDay.empty() && rule_.byMonthDay.empty() && rule_.byDay.empty()) {
            if (rule_.frequency == Recurrence::Frequency::yearly) {
                if (rule_.byMonth.empty())
                    rule_.byMonth.push_back(day.month);
                rule_.byMonthDay.push_back(day.day);
            } else if (rule_.frequency == Recurrence::Frequency::monthly) {
                rule_.byMonthDay.push_back(day.day);
            } else if (rule_.frequency == Recurrence::Frequency::weekly) {
                rule_.byDay.push_back({start.weekday(), 0});
            }
        }
        // In a year, an ordinal weekday counts within the month when months are given.
        ordinalsInYear_ = rule_.frequency == Recurrence::Frequency::yearly && rule_.byMonth.empty();
    }

    bool matches(std::uint32_t julianDay) const
    {
        const CivilDate day = dateconv::toCivil(julianDay);
        if (!rule_.byMonth.empty() && !contains(rule_.byMonth, day.month))
            return false;
        const int monthLength = daysInMonthOf(day.month, day.year);
        const int yearLength = TDate::isLeapYear(day.year) ? 366 : 365;
        const int dayOfYear = static_cast<int>(julianDay - dateconv::toJulianDay(1, 1, day.year)) + 1;
        if (!rule_.byYearDay.empty() && !hasPlace(rule_.byYearDay, dayOfYear, yearLength))
            return false;
        if (!rule_.byMonthDay.empty() && !hasPlace(rule_.byMonthDay, day.day, monthLength))
            return false;
        if (rule_.byDay.empty())
            return true;
        const int weekday = static_cast<int>(julianDay % 7) + 1;
        const int place = ordinalsInYear_ ? dayOfYear : day.day;
        const int length = ordinalsInYear_ ? yearLength : monthLength;
        for (const Recurrence::NthWeekday& wanted : rule_.byDay) {
            if (wanted.weekday != weekday)
                continue;
            // Day 26 of a 30-day November: (26 - 1) / 7 + 1 = 4 makes it the 4th of its weekday,
            // and -((30 - 26) / 7 + 1) = -1 makes it the last as well.
            if (wanted.nth == 0 || (wanted.nth > 0 && (place - 1) / 7 + 1 == wanted.nth)
                || (wanted.nth < 0 && -((length - place) / 7 + 1) == wanted.nth))
                return true;
        }
        return false;
    }

    // The days of one period, first .. first + length - 1, as offsets from first.
    std::vector<int> periodDays(std::uint32_t first, int length) const
    {
        std::vector<int> days;
        for (int offset = 0; offset < length; ++offset)
            if (matches(first + static_cast<std::uint32_t>(offset)))
                days.push_back(offset);
        if (rule_.bySetPosition.empty())
            return days;
        std::vector<int> chosen;
        const int size = static_cast<int>(days.size());
        for (int position : rule_.bySetPosition) {
            // With 21 matching days, position -1 gives index 20, the last. Position 0 gives 21 and
            // is dropped, like others outside the list.
            const int index = position > 0 ? position - 1 : size + position;
            if (index >= 0 && index < size)
                chosen.push_back(days[static_cast<std::size_t>(index)]);
        }
        // Positions may come unsorted, and 1 and -1 name the same day when only one matches.
        // Collector needs ascending days, and a repeat would count twice towards COUNT.
        std::sort(chosen.begin(), chosen.end());
        chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
        return chosen;
    }

private:
    Recurrence rule_;
    bool ordinalsInYear_ = false;
};

// Takes the days in order until the rule's end.
class Collector {
public:
    Collector(const Recurrence& rule, TDate start, TDate last) : rule_(rule), start_(start.julianDay())
    {
        stop_ = last.julianDay();
        if (rule.until)
            stop_ = std::min(stop_, rule.until->julianDay());
        if (start_ <= last.julianDay())
            days_.push_back(start);   // the start is the first day, whatever the rule
    }

    bool done() const { return finished_ || (rule_.count && days_.size() >= *rule_.count); }

    // Takes a day of the rule; false once the rule has ended.
    void take(std::uint32_t julianDay)
    {
        // The first period can begin before the start, and the start itself is already in the
        // list.
        if (julianDay <= start_ || done())
            return;
        if (julianDay > stop_) {
            finished_ = true;
            return;
        }
        days_.push_back(TDate::fromJulianDay(julianDay));
    }

    // Given a period's first day, this ends the walk even for a rule that matches nothing, such as
    // 30 February, where take() is never called.
    bool pastEnd(std::uint32_t julianDay) const { return done() || julianDay > stop_; }
    std::vector<TDate> days() && { return std::move(days_); }

private:
    const Recurrence& rule_;
    std::uint32_t start_, stop_;
    std::vector<TDate> days_;
    bool finished_ = false;
};

}

std::vector<TDate> recurrenceDays(const Recurrence& rule, TDate start, TDate last)
{
    const Expansion expansion(rule, start);
    Collector collector(rule, start, last);
    const CivilDate from = start.civil();
    // An interval below 1 would leave the loops standing still or wrap to a huge step.
    const auto interval = static_cast<std::uint32_t>(std::max(rule.interval, 1));
    switch (rule.frequency) {
    case Recurrence::Frequency::yearly: {
        // A year's days depend only on whether it is a leap year and on its first weekday.
        std::map<int, std::vector<int>> byKind;
        for (std::uint32_t year = from.year; !collector.done() && year <= last.year(); year += interval) {
            const std::uint32_t newYear = dateconv::toJulianDay(1, 1, year);
            const bool leap = TDate::isLeapYear(static_cast<std::uint16_t>(year));
            // 2026 is a common year that starts on a Thursday: 3 * 2 + 0 = 6. There are 14 kinds
            // at most.
            const int kind = static_cast<int>(newYear % 7) * 2 + leap;
            auto found = byKind.find(kind);
            if (found == byKind.end())
                found = byKind.emplace(kind, expansion.periodDays(newYear, leap ? 366 : 365)).first;
            for (int offset : found->second)
                collector.take(newYear + static_cast<std::uint32_t>(offset));
        }
        break;
    }
    case Recurrence::Frequency::monthly: {
        // A month's days depend on the month, on a leap year and on its first weekday.
        std::map<int, std::vector<int>> byKind;
        // Months are numbered through from year 0, so that the interval crosses year ends:
        // November 2026 is 2026 * 12 + 10 = 24322, and 24322 % 12 + 1 gives 11 back.
        for (std::uint32_t month = from.year * 12u + from.month - 1u; !collector.done(); month += interval) {
            const auto year = static_cast<std::uint16_t>(month / 12), monthOfYear = static_cast<std::uint16_t>(month % 12 + 1);
            const std::uint32_t first = dateconv::toJulianDay(1, monthOfYear, year);
            if (collector.pastEnd(first))
                break;
            const int kind = (static_cast<int>(first % 7) * 2 + TDate::isLeapYear(year)) * 12 + monthOfYear - 1;
            auto found = byKind.find(kind);
            if (found == byKind.end())
                found = byKind.emplace(kind, expansion.periodDays(first, daysInMonthOf(monthOfYear, year))).first;
            for (int offset : found->second)
                collector.take(first + static_cast<std::uint32_t>(offset));
        }
        break;
    }
    case Recurrence::Frequency::weekly: {
        // Goes back to the first day of the start's week, from which INTERVAL counts weeks. A
        // start on Wednesday (3) with weeks from Sunday (7) goes back (3 - 7 + 7) % 7 = 3 days.
        const std::uint32_t back = static_cast<std::uint32_t>((start.weekday() - rule.weekStart + 7) % 7);
        for (std::uint32_t first = start.julianDay() - back; !collector.pastEnd(first); first += 7 * interval)
            for (int offset : expansion.periodDays(first, 7))
                collector.take(first + static_cast<std::uint32_t>(offset));
        break;
    }
    case Recurrence::Frequency::daily:
        // Steps on from the start whether or not a day matches, so the BY lists only filter and do
        // not shift the interval.
        for (std::uint32_t day = start.julianDay(); !collector.pastEnd(day); day += interval)
            if (!expansion.periodDays(day, 1).empty())
                collector.take(day);
        break;
    }
    return std::move(collector).days();
}
