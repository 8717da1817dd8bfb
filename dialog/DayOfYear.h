#pragma once
// Month and day of the n-th day of a year (1 = 1 January), for n up to 365,
// or 366 in a leap year.

#include <cstdint>

struct MonthAndDay {
    int month;
    int day;
};

MonthAndDay dayOfYearToDate(int dayOfYear, std::uint16_t year);
