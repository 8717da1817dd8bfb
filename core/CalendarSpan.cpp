#include "core/CalendarSpan.h"

#include "core/DateArithmetic.h"
#include "core/PlainText.h"

#include <algorithm>
#include <array>

namespace {
// Any number of a unit from this on takes every date out of the range; the
// cap keeps a long run of digits from overflowing.
constexpr std::uint32_t beyondTheRange = 100'000'000;

// The place of a unit in the order y, m, w, d; 4 for any other letter.
constexpr std::size_t unitIndex(char letter)
{
    switch (letter) {
    case 'y': return 0;
    case 'm': return 1;
    case 'w': return 2;
    case 'd': return 3;
    default: return 4;
    }
}

Result<TDate> refusedGoing(int sign)
{
    return std::unexpected(sign > 0 ? Refusal::afterLatest : Refusal::beforeEarliest);
}

Result<TDate> moveBy(TDate start, const CalendarSpan& span, int sign)
{
    if (span.years == 0 && span.months == 0)   // days alone: the common span, and the cheap one
        return sign > 0 ? addDays(start, std::int64_t{span.weeks} * 7 + span.days)
                        : subtractDays(start, std::int64_t{span.weeks} * 7 + span.days);
    const CivilDate from = start.civil();
    constexpr CivilDate earliest = earliestDate.civil(), latest = latestDate.civil();
    const std::int64_t month = monthIndex(from) + sign * (std::int64_t{span.years} * 12 + span.months);
    // The days move the same way as the months: a month outside the range's
    // months leaves the answer outside too.
    if (month < monthIndex(earliest) || month > monthIndex(latest))
        return refusedGoing(sign);
    const CivilDate to = dayKeptInMonth(from.day, month);
    const std::int64_t day = std::int64_t{dateconv::toJulianDay(to.day, to.month, to.year)}
                             + sign * (std::int64_t{span.weeks} * 7 + span.days);
    if (day < earliestDate.julianDay() || day > latestDate.julianDay())
        return refusedGoing(sign);
    return TDate::fromJulianDay(static_cast<std::uint32_t>(day));
}
}

Result<CalendarSpan> readSpan(std::string_view text)
{
    CalendarSpan span;
    // A plain count of days, the common span, in one pass.
    std::size_t digits = 0;
    std::uint32_t count = 0;
    for (; digits < text.size() && isDigit(text[digits]); ++digits)
        count = std::min(count * 10 + static_cast<std::uint32_t>(text[digits] - '0'), beyondTheRange);
    if (digits > 0 && digits == text.size()) {
        if (count > largestDayCount)
            return std::unexpected(Refusal::notACount);
        span.days = count;
        return span;
    }
    std::uint32_t* const fields[] = {&span.years, &span.months, &span.weeks, &span.days};
    std::size_t next = 0;   // the first unit that may still come
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t start = i;
        std::uint32_t number = 0;
        for (; i < text.size() && isDigit(text[i]); ++i)
            number = std::min(number * 10 + static_cast<std::uint32_t>(text[i] - '0'), beyondTheRange);
        if (i == start || i == text.size())
            return std::unexpected(Refusal::notASpan);
        const std::size_t unit = unitIndex(text[i]);
        if (unit < next || unit == std::size(fields))
            return std::unexpected(Refusal::notASpan);   // no such unit, or one out of order or repeated
        *fields[unit] = number;
        next = unit + 1;
        ++i;
    }
    if (next == 0)
        return std::unexpected(Refusal::notASpan);
    return span;
}

Result<TDate> addSpan(TDate start, const CalendarSpan& span) { return moveBy(start, span, +1); }
Result<TDate> subtractSpan(TDate start, const CalendarSpan& span) { return moveBy(start, span, -1); }
