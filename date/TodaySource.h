#pragma once
// Where "today" comes from. The program reads the system clock; a test can
// pin the date so that screens built from it are repeatable.

#include "date/CivilDate.h"

#include <cstdint>
#include <optional>

// The local date with the clock's year whole: a clock can be set to a year
// that no CivilDate holds (past 65535, or before 1).
struct LocalDate {
    std::int64_t year;
    int month, day;
};

void setFixedToday(std::optional<CivilDate> date);   // nullopt: the clock again
LocalDate localToday();
