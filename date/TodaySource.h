#pragma once
// Where "today" comes from. The program reads the system clock; a test can
// pin the date so that screens built from it are repeatable.

#include "date/CivilDate.h"

#include <optional>

void setFixedToday(std::optional<CivilDate> date);   // nullopt: the clock again
CivilDate localToday();
