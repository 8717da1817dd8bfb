#include "core/Easter.h"

// The anonymous Gregorian computus (Meeus, Astronomical Algorithms, ch. 8):
// the Paschal full moon from the 19-year lunar cycle with the century
// corrections, then the Sunday after it.
TDate westernEaster(std::uint16_t year)
{
    const int y = year;
    const int a = y % 19;                  // place in the lunar cycle
    const int b = y / 100, c = y % 100;
    const int d = b / 4, e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;         // lunar correction of the century
    const int h = (19 * a + b - d - g + 15) % 30;   // days from 21 March to the full moon, roughly
    const int i = c / 4, k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;  // days from the full moon to Sunday
    const int m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31;
    const int day = (h + l - 7 * m + 114) % 31 + 1;
    return TDate(static_cast<std::uint16_t>(day), static_cast<std::uint16_t>(month), year);
}

// Meeus's Julian computus gives Easter on the Julian calendar, always in
// March or April; the Julian calendar runs behind the Gregorian by the
// century years that the Gregorian leaves out of its leap years, a
// difference that has grown by that year's spring.
TDate orthodoxEaster(std::uint16_t year)
{
    const int y = year;
    const int a = y % 4, b = y % 7, c = y % 19;
    const int d = (19 * c + 15) % 30;               // days from 21 March to the full moon
    const int e = (2 * a + 4 * b - d + 34) % 7;     // days from the full moon to Sunday
    const int month = (d + e + 114) / 31;
    const int day = (d + e + 114) % 31 + 1;
    const int julianLag = y / 100 - y / 400 - 2;
    const TDate julianDate(static_cast<std::uint16_t>(day), static_cast<std::uint16_t>(month), year);
    return TDate::fromJulianDay(julianDate.julianDay() + static_cast<std::uint32_t>(julianLag));
}
