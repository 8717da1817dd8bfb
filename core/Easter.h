#pragma once
// Easter Sunday on the Gregorian calendar. Western: 4 April 2021, 5 April
// 2026, 25 April 2038 (the latest it can fall), 22 March 2285 (the
// earliest). Orthodox, from the Julian computus: 2 May 2021, 12 April 2026,
// 25 April 2038.

#include "date/TDate.h"

#include <cstdint>

TDate westernEaster(std::uint16_t year);
TDate orthodoxEaster(std::uint16_t year);
