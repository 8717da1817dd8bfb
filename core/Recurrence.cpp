#include "core/Recurrence.h"

#include <algorithm>
#include <bit>
#include <unordered_map>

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
        everyDay_ = rule_.byMonth.empty() && rule_.byYearDay.empty() && rule_.byMonthDay.empty() && rule_.byDay.empty();
    }

    // Whether every day of a period matches (FREQ=DAILY with no BY part).
    bool everyDay() const { return everyDay_; }

    bool matches(std::uint32_t julianDay) const
    {
        const CivilDate day = dateconv::toCivil(julianDay);
        if (!rule_.byMonth.empty() && !contains(rule_.byMonth, day.month))
            return false;
        return matchesInMonth(julianDay, day, static_cast<int>(julianDay - dateconv::toJulianDay(1, 1, day.year)) + 1);
    }

    // The rest of matches, for a day of a month that the rule names (any month
    // when it names none), whose date and day of the year are known already.
    bool matchesInMonth(std::uint32_t julianDay, CivilDate day, int dayOfYear) const
    {
        const int monthLength = daysInMonthOf(day.month, day.year);
        const int yearLength = TDate::isLeapYear(day.year) ? 366 : 365;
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
        if (length > 31 && !rule_.byMonth.empty()) {
            // A year: only the months the rule names can hold its days.
            const std::uint16_t year = dateconv::toCivil(first).year;
            const std::uint32_t newYear = dateconv::toJulianDay(1, 1, year);
            for (std::uint16_t month = 1; month <= 12; ++month) {
                if (!contains(rule_.byMonth, month))
                    continue;
                const std::uint32_t monthStart = dateconv::toJulianDay(1, month, year);
                const int monthLength = daysInMonthOf(month, year);
                for (std::uint16_t dayOfMonth = 1; dayOfMonth <= monthLength; ++dayOfMonth) {
                    const std::uint32_t day = monthStart + dayOfMonth - 1u;
                    if (day >= first && day < first + static_cast<std::uint32_t>(length)
                        && matchesInMonth(day, {dayOfMonth, month, year}, static_cast<int>(day - newYear) + 1))
                        days.push_back(static_cast<int>(day - first));
                }
            }
        } else {
            for (int offset = 0; offset < length; ++offset)
                if (matches(first + static_cast<std::uint32_t>(offset)))
                    days.push_back(offset);
        }
        if (rule_.bySetPosition.empty())
            return days;
        std::vector<int> chosen;
        const int size = static_cast<int>(days.size());
        for (int position : rule_.bySetPosition) {
            const int index = position > 0 ? position - 1 : size + position;
            if (index >= 0 && index < size)
                chosen.push_back(days[static_cast<std::size_t>(index)]);
        }
        std::sort(chosen.begin(), chosen.end());
        chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
        return chosen;
    }

private:
    Recurrence rule_;
    bool ordinalsInYear_ = false;
    bool everyDay_ = false;
};

std::uint32_t floorMod(std::int64_t value, std::uint32_t divisor)
{
    const std::int64_t d = divisor;
    return static_cast<std::uint32_t>(((value % d) + d) % d);
}

void setBit(YearBits& days, std::uint32_t bit) { days[bit / yearBitsPerWord] |= std::uint64_t{1} << (bit % yearBitsPerWord); }

// Clears the bits below `bit`.
void clearBelow(YearBits& days, std::uint32_t bit)
{
    for (std::uint32_t w = 0; w < days.size(); ++w) {
        const std::uint32_t first = w * yearBitsPerWord;
        if (bit >= first + yearBitsPerWord)
            days[w] = 0;
        else if (bit > first)
            days[w] &= ~std::uint64_t{0} << (bit - first);
    }
}

// Clears the bits from `bit` on.
void clearFrom(YearBits& days, std::uint32_t bit)
{
    for (std::uint32_t w = 0; w < days.size(); ++w) {
        const std::uint32_t first = w * yearBitsPerWord;
        if (bit <= first)
            days[w] = 0;
        else if (bit < first + yearBitsPerWord)
            days[w] &= (std::uint64_t{1} << (bit - first)) - 1;
    }
}

std::uint32_t countOf(const YearBits& days)
{
    std::uint32_t n = 0;
    for (std::uint64_t word : days)
        n += static_cast<std::uint32_t>(std::popcount(word));
    return n;
}

// Keeps the first n bits that are set.
void keepFirst(YearBits& days, std::uint32_t n)
{
    for (std::uint64_t& word : days) {
        const auto here = static_cast<std::uint32_t>(std::popcount(word));
        if (here <= n) {
            n -= here;
            continue;
        }
        std::uint64_t kept = 0;
        for (; n > 0; --n) {
            const std::uint64_t lowest = word & (~word + 1);
            kept |= lowest;
            word ^= lowest;
        }
        word = kept;
    }
}

// Each year's days of the rule's periods, before the start, COUNT and UNTIL
// are applied; kept by the year's kind and the stride's place in it.
class YearPatterns {
public:
    YearPatterns(const Recurrence& rule, TDate start)
        : rule_(rule), expansion_(rule, start), start_(start.julianDay()), from_(start.civil()),
          interval_(static_cast<std::uint32_t>(std::max(rule.interval, 1))),
          firstWeek_(start_ - weekOffset(start_))
    {
    }

    const YearBits& of(std::uint16_t year)
    {
        const std::uint32_t newYear = dateconv::toJulianDay(1, 1, year);
        std::uint32_t phase = 0;
        switch (rule_.frequency) {
        case Recurrence::Frequency::yearly:
            if ((year - from_.year) % interval_ != 0)
                return none_;
            break;
        case Recurrence::Frequency::monthly: phase = floorMod(std::int64_t{year} * 12 - monthIndex(from_.year, from_.month), interval_); break;
        case Recurrence::Frequency::weekly:
            phase = floorMod((std::int64_t{newYear} - weekOffset(newYear) - firstWeek_) / 7, interval_);
            break;
        case Recurrence::Frequency::daily: phase = floorMod(std::int64_t{newYear} - start_, interval_); break;
        }
        const auto leap = [](int y) { return TDate::isLeapYear(static_cast<std::uint16_t>(y)); };
        // Only a week reaches into the years beside this one.
        const bool weekly = rule_.frequency == Recurrence::Frequency::weekly;
        const std::uint64_t key = std::uint64_t{phase} << 6 | (newYear % 7) << 3 | leap(year) << 2
                                  | (weekly && leap(year - 1)) << 1 | (weekly && leap(year + 1));
        const auto found = patterns_.find(key);
        if (found != patterns_.end())
            return found->second;
        return patterns_.emplace(key, compute(year, newYear, phase)).first->second;
    }

private:
    static std::int64_t monthIndex(int year, int month) { return std::int64_t{year} * 12 + month - 1; }
    std::uint32_t weekOffset(std::uint32_t julianDay) const
    {
        return static_cast<std::uint32_t>((static_cast<int>(julianDay % 7) + 1 - rule_.weekStart + 7) % 7);
    }

    YearBits compute(std::uint16_t year, std::uint32_t newYear, std::uint32_t phase) const
    {
        const std::uint32_t length = TDate::isLeapYear(year) ? 366 : 365;
        YearBits days{};
        const auto take = [&](std::uint32_t first, const std::vector<int>& offsets) {
            for (int offset : offsets) {
                const std::uint32_t day = first + static_cast<std::uint32_t>(offset);
                if (day >= newYear && day < newYear + length)
                    setBit(days, day - newYear);
            }
        };
        switch (rule_.frequency) {
        case Recurrence::Frequency::yearly: take(newYear, expansion_.periodDays(newYear, static_cast<int>(length))); break;
        case Recurrence::Frequency::monthly:
            for (std::uint16_t month = 1; month <= 12; ++month)
                if ((phase + month - 1u) % interval_ == 0) {
                    const std::uint32_t first = dateconv::toJulianDay(1, month, year);
                    take(first, expansion_.periodDays(first, daysInMonthOf(month, year)));
                }
            break;
        case Recurrence::Frequency::weekly: {
            const std::uint32_t firstWeek = newYear - weekOffset(newYear);
            for (std::uint32_t week = firstWeek + 7 * ((interval_ - phase) % interval_); week < newYear + length; week += 7 * interval_)
                take(week, expansion_.periodDays(week, 7));
            break;
        }
        case Recurrence::Frequency::daily:
            for (std::uint32_t day = newYear + (interval_ - phase) % interval_; day < newYear + length; day += interval_)
                if (rule_.bySetPosition.empty() ? expansion_.everyDay() || expansion_.matches(day) : !expansion_.periodDays(day, 1).empty())
                    setBit(days, day - newYear);
            break;
        }
        return days;
    }

    const Recurrence& rule_;
    Expansion expansion_;
    std::uint32_t start_;
    CivilDate from_;
    std::uint32_t interval_;
    std::uint32_t firstWeek_;   // the first day of the start's week
    std::unordered_map<std::uint64_t, YearBits> patterns_;
    YearBits none_{};
};

}

void forEachRecurrenceYear(const Recurrence& rule, TDate start, TDate last,
                           const std::function<bool(std::uint16_t year, const YearBits& days)>& take, std::uint16_t fromYear)
{
    if (start > last)
        return;
    YearPatterns patterns(rule, start);
    const std::uint32_t stop = rule.until ? std::min(last.julianDay(), std::max(rule.until->julianDay(), start.julianDay()))
                                          : last.julianDay();
    std::uint64_t left = rule.count ? std::max<std::uint32_t>(*rule.count, 1) : ~std::uint64_t{0};
    const std::uint16_t firstYear = start.civil().year, lastYear = dateconv::toCivil(stop).year;
    const std::uint16_t beginYear = rule.count ? firstYear : std::max(firstYear, fromYear);
    for (std::uint16_t year = beginYear; year <= lastYear && left > 0; ++year) {
        const std::uint32_t newYear = dateconv::toJulianDay(1, 1, year);
        YearBits days = patterns.of(year);
        if (year == firstYear) {
            clearBelow(days, start.julianDay() - newYear + 1);
            setBit(days, start.julianDay() - newYear);   // the start is the first day, whatever the rule
        }
        if (year == lastYear)
            clearFrom(days, stop - newYear + 1);
        if (rule.count) {   // counted only where there is a COUNT: a count of bits is slow on some machines
            std::uint32_t n = countOf(days);
            if (n > left) {
                keepFirst(days, static_cast<std::uint32_t>(left));
                n = static_cast<std::uint32_t>(left);
            }
            left -= n;
        }
        if (!take(year, days))
            return;
    }
}
