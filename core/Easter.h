#pragma once
// Easter Sunday of the Western churches on the Gregorian calendar: 4 April
// 2021, 5 April 2026, 25 April 2038 (the latest it can fall), 22 March 2285
// (the earliest).

#include "date/TDate.h"

#include <cstdint>

TDate westernEaster(std::uint16_t year);
