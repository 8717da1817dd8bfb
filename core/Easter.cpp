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
