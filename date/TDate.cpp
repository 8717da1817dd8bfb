#include "date/TDate.h"

#include "date/TodaySource.h"

#include <algorithm>

namespace {
constexpr const char* monthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                      "July",    "August",   "September", "October", "November", "December"};
constexpr const char* dayNames[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

}

TDate TDate::today()
{
    // A clock in a year the range does not reach gives the range's nearer
    // end: such a year may not fit the type, and would never be cut to fit.
    const LocalDate today = localToday();
    if (today.year < earliestDate.year())
        return earliestDate;
    if (today.year > latestDate.year())
        return latestDate;
    return std::max(earliestDate, TDate(static_cast<std::uint16_t>(today.day), static_cast<std::uint16_t>(today.month),
                                        static_cast<std::uint16_t>(today.year)));
}

std::uint16_t TDate::dayOfMonth() const { return civil().day; }
std::uint16_t TDate::month() const { return civil().month; }
std::uint16_t TDate::year() const { return civil().year; }

std::uint16_t TDate::dayOfYear() const
{
    const std::uint32_t y = civil().year;
    // Uses toJulianDay() because the constructor would read year 99, needed for a date in year
    // 100, as 1999.
    return static_cast<std::uint16_t>(julianDay_ - dateconv::toJulianDay(31, 12, y - 1));
}

// Day 0 is a Monday: 2451545 % 7 + 1 = 6, a Saturday.
std::uint16_t TDate::weekday() const { return static_cast<std::uint16_t>(julianDay_ % 7 + 1); }

const char* TDate::monthName(std::uint16_t month)
{
    return month >= 1 && month <= 12 ? monthNames[month - 1] : nullptr;
}

const char* TDate::dayName(std::uint16_t weekday)
{
    return weekday >= 1 && weekday <= 7 ? dayNames[weekday - 1] : nullptr;
}


std::uint16_t sundayBasedWeekday(TDate date)
{
    const std::uint16_t weekday = date.weekday();
    return weekday == 7 ? 0 : weekday;
}

std::uint16_t daysInMonth(TDate date)
{
    if (!date.isValid())
        return 28;
    const std::uint16_t month = date.month(), year = date.year();
    // Longest first, so the first valid day is the length; February 1900 fails all three.
    for (std::uint16_t day : {31, 30, 29})
        if (TDate::isValidDayInMonth(month, day, year))
            return day;
    return 28;
}
