#pragma once
// The limits of holiday files, each named once.

#include <cstddef>

// The largest file read, and how messages write it.
inline constexpr std::size_t holidayFileLimit = 16 * 1024 * 1024;
inline constexpr const char* holidayFileLimitText = "16 MiB";
// Includes inside each other below the first file.
inline constexpr int includeDepthLimit = 32;
// Largest distance from Easter that a rule may give, in days.
inline constexpr int easterOffsetLimit = 365;
// Largest distance from a day of another calendar that a rule may give, in
// days: within the calendar's years on either side of a Gregorian year,
// which are all that are looked at for it.
inline constexpr int otherCalendarOffsetLimit = 180;
