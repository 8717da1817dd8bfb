#pragma once
// A date as day, month and year, the form the calendar and the clock give.

#include <cstdint>

struct CivilDate {
    std::uint16_t day, month, year;
};
