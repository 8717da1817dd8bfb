#pragma once
// A day on the Gregorian calendar, kept as its Julian Day Number.
//
//   TDate(1, 1, 2000).julianDay()   == 2451545   (a Saturday, weekday() == 6)
//   TDate(14, 9, 1752).julianDay()  == 2361222   (earliestDate, a Thursday)
//   TDate(31, 12, 3999).julianDay() == 3182029   (latestDate, a Friday)
//   TDate(29, 2, 1900).julianDay()  == 0         (no such day: the invalid date)
//   TDate(1, 1, 99)                 == 1 January 1999 (years 0..99 mean 1900..1999)
//   TDate()                         == the invalid date (julianDay() == 0)
//   TDate::today()                  == the local date of the system clock
//                                      (the nearer end of the range for a year outside it)
//
// The calendar is proleptic Gregorian throughout; the program's own limits
// (earliestDate .. latestDate, below) are kept by the rules that use this
// type, not by the type, so 13 September 1752 and 1 January 4000 are
// ordinary values here.
// Nothing but julianDay() is defined for the invalid date.

#include "date/CivilDate.h"

#include <cstdint>

class TDate {
public:
    constexpr TDate() = default;                               // the invalid date
    constexpr TDate(std::uint16_t day, std::uint16_t month, std::uint16_t year);
    // The clock is read here alone, never by a constructor: a value built
    // without a date is no day at all, not a moving one.
    static TDate today();

    static constexpr TDate fromJulianDay(std::uint32_t julianDay);

    constexpr std::uint32_t julianDay() const { return julianDay_; }
    constexpr bool isValid() const { return julianDay_ != 0; }

    constexpr CivilDate civil() const;   // day, month and year in one conversion
    std::uint16_t dayOfMonth() const;
    std::uint16_t month() const;
    std::uint16_t year() const;
    std::uint16_t dayOfYear() const;   // 1 for 1 January
    std::uint16_t weekday() const;     // ISO numbering: 1 = Monday .. 7 = Sunday

    // Null for a number out of range.
    static const char* monthName(std::uint16_t month);   // 1..12
    static const char* dayName(std::uint16_t weekday);   // 1..7 as weekday() gives it

    // The year is used as given: no 1900 adjustment here.
    static constexpr bool isValidDayInMonth(std::uint16_t month, std::uint16_t day, std::uint16_t year);
    static constexpr bool isLeapYear(std::uint16_t year);

    friend constexpr bool operator==(TDate a, TDate b) { return a.julianDay_ == b.julianDay_; }
    friend constexpr bool operator!=(TDate a, TDate b) { return a.julianDay_ != b.julianDay_; }
    friend constexpr bool operator<(TDate a, TDate b) { return a.julianDay_ < b.julianDay_; }
    friend constexpr bool operator>(TDate a, TDate b) { return a.julianDay_ > b.julianDay_; }

private:
    std::uint32_t julianDay_ = 0;
};

// The two conversions count days from 1 March of year 0, so that the leap
// day ends a year, and use Neri and Schneider's Euclidean affine forms
// ("Euclidean affine functions and their application to calendar
// algorithms", 2021): every division is by a constant or by a power of two.
// All arithmetic is unsigned; the range of every step is given beside it
// for the type's whole domain, years 1..65535.
namespace dateconv {
// Julian Day Number of 1 March of year 0: day 0 of the count.
inline constexpr std::uint32_t marchOfYearZero = 1721120;

// day 1..31, month 1..12, year 1..65535 -> 1721426..25657591
constexpr std::uint32_t toJulianDay(std::uint32_t day, std::uint32_t month, std::uint32_t year)
{
    const std::uint32_t j = month <= 2;                       // 0..1: January, February end the March year
    const std::uint32_t y = year - j;                         // 0..65535: the year that began in March
    const std::uint32_t m = month + 12 * j;                   // 3..14: March .. February
    const std::uint32_t c = y / 100;                          // 0..655
    const std::uint32_t yearDays = 1461 * y / 4 - c + c / 4;  // 0..23936166: days before 1 March of y
    const std::uint32_t monthDays = (979 * m - 2919) / 32;    // 0..337: days from 1 March to day 1 of m
    return yearDays + monthDays + (day - 1) + marchOfYearZero;
}

// julianDay 1721120..25657591 (1 March of year 0 .. 31 December 65535)
constexpr CivilDate toCivil(std::uint32_t julianDay)
{
    const std::uint32_t n = julianDay - marchOfYearZero;      // 0..23936471
    const std::uint32_t n1 = 4 * n + 3;                       // 3..95745887
    const std::uint32_t c = n1 / 146097;                      // 0..655: centuries
    const std::uint32_t dayOfCentury = n1 % 146097 / 4;       // 0..36524
    const std::uint32_t n2 = 4 * dayOfCentury + 3;            // 3..146099
    const std::uint64_t p2 = std::uint64_t{2939745} * n2;     // below 2^39
    const std::uint32_t yearOfCentury = std::uint32_t(p2 >> 32);          // 0..99
    const std::uint32_t dayOfMarchYear = std::uint32_t(p2) / 2939745 / 4; // 0..365: 0 = 1 March
    const std::uint32_t n3 = 2141 * dayOfMarchYear + 197913;  // 197913..979378
    const std::uint32_t m = n3 >> 16;                         // 3..14: March .. February
    const std::uint32_t d = (n3 & 0xFFFF) / 2141;             // 0..30
    const std::uint32_t j = dayOfMarchYear >= 306;            // 0..1: January or February
    const std::uint32_t y = 100 * c + yearOfCentury + j;      // 0..65535
    return {static_cast<std::uint16_t>(d + 1), static_cast<std::uint16_t>(j ? m - 12 : m),
            static_cast<std::uint16_t>(y)};
}
}

constexpr TDate::TDate(std::uint16_t day, std::uint16_t month, std::uint16_t year)
{
    if (year <= 99)
        year += 1900;
    if (isValidDayInMonth(month, day, year))
        julianDay_ = dateconv::toJulianDay(day, month, year);
}

constexpr TDate TDate::fromJulianDay(std::uint32_t julianDay)
{
    TDate date;
    date.julianDay_ = julianDay;
    return date;
}

constexpr CivilDate TDate::civil() const { return dateconv::toCivil(julianDay_); }

constexpr bool TDate::isLeapYear(std::uint16_t year)
{
    // Divisible by 4 and not by 100, or by 400; of a multiple of 100, being
    // divisible by 400 is being divisible by 16. No branch.
    return (year & (year % 100 == 0 ? 15 : 3)) == 0;
}

constexpr bool TDate::isValidDayInMonth(std::uint16_t month, std::uint16_t day, std::uint16_t year)
{
    if (month < 1 || month > 12 || day < 1)
        return false;
    // Every month but February has 30 days plus the lowest bit of
    // month ^ (month >> 3): one for January, March, May, July, August,
    // October and December.
    const unsigned length = month == 2 ? 28u + isLeapYear(year) : 30u | ((month ^ (month >> 3)) & 1u);
    return day <= length;
}

// Sunday = 0 .. Saturday = 6: the grid column of the date.
std::uint16_t sundayBasedWeekday(TDate date);
// Length of the date's month, 28..31 (28 for the invalid date).
std::uint16_t daysInMonth(TDate date);

// The range of dates the program accepts: constants, so that a check
// against them costs a comparison.
inline constexpr TDate earliestDate{14, 9, 1752};
inline constexpr TDate latestDate{31, 12, 3999};
