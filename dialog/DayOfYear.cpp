#include "dialog/DayOfYear.h"

#include "date/TDate.h"

MonthAndDay dayOfYearToDate(int n, std::uint16_t year)
{
    // Count back from the end of a year that runs March to February, in
    // months of 30.5625 days (489 / 16).
    const bool leap = TDate::isLeapYear(year);
    int c = (leap ? 458 : 457) - n;
    if (c > 397)
        c += leap ? 1 : 2;
    const int r = (16 * c) / 489 + 1;
    return {16 - r, (489 * r) / 16 - c + 1};
}
