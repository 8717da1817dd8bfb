#include "core/WorkCalendar.h"

#include <algorithm>

namespace {
std::vector<std::uint32_t> sortedUnique(std::vector<std::uint32_t> days)
{
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    return days;
}

bool contains(const std::vector<std::uint32_t>& sorted, std::uint32_t day)
{
    return std::binary_search(sorted.begin(), sorted.end(), day);
}
}

WorkCalendar::WorkCalendar(HolidayRules rules) : rules_(std::move(rules))
{
    const std::uint32_t first = earliestDate.julianDay(), last = latestDate.julianDay();
    std::vector<std::uint32_t> off, work;
    // A year's rule may land in the next or the last year (Easter with a large offset).
    if (!rules_.yearlyRules.empty())
        for (int year = earliestDate.year() - 1; year <= latestDate.year() + 1; ++year)
            for (TDate day : rules_.yearlyDaysOffIn(static_cast<std::uint16_t>(year)))
                if (day.julianDay() >= first && day.julianDay() <= last)
                    off.push_back(day.julianDay());
    for (TDate day : rules_.daysOff)
        off.push_back(day.julianDay());
    for (TDate day : rules_.workDays)
        work.push_back(day.julianDay());
    off = sortedUnique(std::move(off));
    work = sortedUnique(std::move(work));

    std::vector<std::pair<std::uint32_t, bool>> exceptions;   // day, works
    for (std::uint32_t day : off)
        if (!rules_.isWeekend(TDate::fromJulianDay(day)) && !contains(work, day))
            exceptions.emplace_back(day, false);
    // A work day on a weekday off only cancels the day off, as the first loop has seen.
    for (std::uint32_t day : work)
        if (rules_.isWeekend(TDate::fromJulianDay(day)))
            exceptions.emplace_back(day, true);
    std::sort(exceptions.begin(), exceptions.end());
    int sum = 0;
    for (const auto& [day, works] : exceptions) {
        sum += works ? 1 : -1;
        exceptionDays_.push_back(day);
        exceptionSums_.push_back(sum);
        exceptionWorks_.push_back(works);
    }
}

bool WorkCalendar::isWorkingDay(TDate date) const
{
    const auto at = std::lower_bound(exceptionDays_.begin(), exceptionDays_.end(), date.julianDay());
    if (at != exceptionDays_.end() && *at == date.julianDay())
        return exceptionWorks_[static_cast<std::size_t>(at - exceptionDays_.begin())];
    return !rules_.isWeekend(date);
}

int WorkCalendar::exceptionsUpTo(std::uint32_t day) const
{
    const auto after = std::upper_bound(exceptionDays_.begin(), exceptionDays_.end(), day);
    return after == exceptionDays_.begin() ? 0 : exceptionSums_[static_cast<std::size_t>(after - exceptionDays_.begin() - 1)];
}

std::uint32_t WorkCalendar::weekdaysAfterUpTo(std::uint32_t from, std::uint32_t to) const
{
    const std::uint32_t days = to - from;
    int offPerWeek = 0;
    for (std::uint16_t weekday = 1; weekday <= 7; ++weekday)
        offPerWeek += (rules_.weekendMask >> weekday) & 1;
    std::uint32_t count = days / 7 * static_cast<std::uint32_t>(7 - offPerWeek);
    for (std::uint32_t day = to - days % 7 + 1; day <= to; ++day)
        count += rules_.isWeekend(TDate::fromJulianDay(day)) ? 0 : 1;
    return count;
}

std::uint32_t WorkCalendar::countAfterUpTo(std::uint32_t from, std::uint32_t to) const
{
    return static_cast<std::uint32_t>(static_cast<int>(weekdaysAfterUpTo(from, to)) + exceptionsUpTo(to) - exceptionsUpTo(from));
}

std::uint32_t WorkCalendar::workingDaysBetween(TDate a, TDate b) const
{
    return a < b ? countAfterUpTo(a.julianDay(), b.julianDay()) : countAfterUpTo(b.julianDay(), a.julianDay());
}

std::optional<TDate> WorkCalendar::stepWorkingDays(TDate date, std::uint32_t count, Direction direction) const
{
    if (count == 0)
        return date;
    const std::uint32_t start = date.julianDay();
    if (direction == Direction::forward) {
        const std::uint32_t last = latestDate.julianDay();
        if (start >= last || countAfterUpTo(start, last) < count)
            return std::nullopt;
        // The first day at which the count reaches `count` is a working day.
        std::uint32_t low = start + 1, high = last;
        while (low < high) {
            const std::uint32_t middle = low + (high - low) / 2;
            if (countAfterUpTo(start, middle) >= count)
                high = middle;
            else
                low = middle + 1;
        }
        return TDate::fromJulianDay(low);
    }
    // Working days in [day, start) are those in (day - 1, start - 1].
    const std::uint32_t first = earliestDate.julianDay();
    if (start <= first || countAfterUpTo(first - 1, start - 1) < count)
        return std::nullopt;
    std::uint32_t low = first, high = start - 1;
    while (low < high) {
        const std::uint32_t middle = low + (high - low + 1) / 2;
        if (countAfterUpTo(middle - 1, start - 1) >= count)
            low = middle;
        else
            high = middle - 1;
    }
    return TDate::fromJulianDay(low);
}
