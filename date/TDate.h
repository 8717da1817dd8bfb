#pragma once
// A day on the Gregorian calendar, kept as its Julian Day Number.
//
//   TDate(1, 1, 2000).julianDay()   == 2451545   (a Saturday, weekday() == 6)
//   TDate(14, 9, 1752).julianDay()  == 2361222   (earliestDate, a Thursday)
//   TDate(31, 12, 3999).julianDay() == 3182029   (latestDate, a Friday)
//   TDate(29, 2, 1900).julianDay()  == 0         (no such day: the invalid date)
//   TDate(1, 1, 99)                 == 1 January 1999 (years 0..99 mean 1900..1999)
//   TDate()                         == today, the local date of the system clock
//
// The calendar is proleptic Gregorian throughout; the program's own limits
// (earliestDate .. latestDate) are kept by the dialog, not by this type, so
// 13 September 1752 and 1 January 4000 are ordinary values here.
// Nothing but julianDay() is defined for the invalid date.

#include <cstdint>

struct CivilDate {
    std::uint16_t day, month, year;
};

class TDate {
public:
    TDate();                                                   // today
    TDate(std::uint16_t day, std::uint16_t month, std::uint16_t year);

    static TDate fromJulianDay(std::uint32_t julianDay);

    std::uint32_t julianDay() const { return julianDay_; }
    bool isValid() const { return julianDay_ != 0; }

    CivilDate civil() const;          // day, month and year in one conversion
    std::uint16_t dayOfMonth() const;
    std::uint16_t month() const;
    std::uint16_t year() const;
    std::uint16_t dayOfYear() const;   // 1 for 1 January
    std::uint16_t weekday() const;     // ISO numbering: 1 = Monday .. 7 = Sunday

    // Null for a number out of range.
    static const char* monthName(std::uint16_t month);   // 1..12
    static const char* dayName(std::uint16_t weekday);   // 1..7 as weekday() gives it

    // The year is used as given: no 1900 adjustment here.
    static bool isValidDayInMonth(std::uint16_t month, std::uint16_t day, std::uint16_t year);
    static bool isLeapYear(std::uint16_t year);

    friend bool operator==(TDate a, TDate b) { return a.julianDay_ == b.julianDay_; }
    friend bool operator!=(TDate a, TDate b) { return a.julianDay_ != b.julianDay_; }
    friend bool operator<(TDate a, TDate b) { return a.julianDay_ < b.julianDay_; }
    friend bool operator>(TDate a, TDate b) { return a.julianDay_ > b.julianDay_; }

private:
    std::uint32_t julianDay_ = 0;
};

namespace dateconv {
// Days from the civil date, counted in years that begin on 1 March so that
// the leap day ends the year. Unsigned 32-bit arithmetic holds for every
// year up to 65535: 146097 * 655 / 4 < 2^32.
constexpr std::uint32_t toJulianDay(std::uint32_t day, std::uint32_t month, std::uint32_t year)
{
    std::uint32_t m;                  // 0 = March .. 11 = February
    if (month > 2) {
        m = month - 3;
    } else {
        m = month + 9;
        year -= 1;
    }
    const std::uint32_t c = year / 100;             // centuries
    const std::uint32_t ya = year - 100 * c;        // 0..99 within the century
    return (146097 * c) / 4 + (1461 * ya) / 4 + (153 * m + 2) / 5 + day + 1721119;
}
}

inline TDate::TDate(std::uint16_t day, std::uint16_t month, std::uint16_t year)
{
    if (year <= 99)
        year += 1900;
    if (isValidDayInMonth(month, day, year))
        julianDay_ = dateconv::toJulianDay(day, month, year);
}

// The inverse of toJulianDay for every valid date.
inline CivilDate TDate::civil() const
{
    std::uint32_t j = julianDay_ - 1721119;         // days since 1 March of year 0
    const std::uint32_t y = (4 * j - 1) / 146097;   // centuries
    j = 4 * j - 1 - 146097 * y;
    std::uint32_t d = j / 4;                        // day within the century
    j = (4 * d + 3) / 1461;                         // year within the century
    d = 4 * d + 3 - 1461 * j;
    d = (d + 4) / 4;                                // day within the March-based year
    std::uint32_t m = (5 * d - 3) / 153;            // 0 = March .. 11 = February
    d = 5 * d - 3 - 153 * m;
    const std::uint32_t day = (d + 5) / 5;
    std::uint32_t year = 100 * y + j;
    if (m < 10) {
        m += 3;
    } else {
        m -= 9;
        year += 1;
    }
    return {static_cast<std::uint16_t>(day), static_cast<std::uint16_t>(m), static_cast<std::uint16_t>(year)};
}

inline bool TDate::isLeapYear(std::uint16_t year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

inline bool TDate::isValidDayInMonth(std::uint16_t month, std::uint16_t day, std::uint16_t year)
{
    constexpr std::uint8_t lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1)
        return false;
    return day <= ((month == 2 && isLeapYear(year)) ? 29 : lengths[month - 1]);
}

// Sunday = 0 .. Saturday = 6: the grid column of the date.
std::uint16_t sundayBasedWeekday(TDate date);
// Length of the date's month, 28..31 (28 for the invalid date).
std::uint16_t daysInMonth(TDate date);

// The range of dates the program accepts.
inline const TDate earliestDate{14, 9, 1752};
inline const TDate latestDate{31, 12, 3999};
