#pragma once
// A calendar the tests trust that is not the program's: std::chrono's civil
// days, and the month names as the window's titles write them.

#include "date/CivilDate.h"

#include <chrono>

// Days since 1 January 1970; any fixed origin serves for differences.
inline long dayNumber(int y, int m, int d)
{
    using namespace std::chrono;
    return sys_days{year{y} / month{unsigned(m)} / day{unsigned(d)}}.time_since_epoch().count();
}

inline long dayNumber(const CivilDate& c) { return dayNumber(c.year, c.month, c.day); }

// 1 for 1 January.
inline int dayOfYear(int y, int m, int d) { return int(dayNumber(y, m, d) - dayNumber(y, 1, 1)) + 1; }

inline int monthLength(int y, int m)
{
    return int(dayNumber(m == 12 ? y + 1 : y, m == 12 ? 1 : m + 1, 1) - dayNumber(y, m, 1));
}

inline const char* const monthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
