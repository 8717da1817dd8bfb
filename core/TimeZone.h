#pragma once
// The zone a date is told in: a fixed offset from UTC (+09:00, -05:30,
// UTC+8, UTC) or a time-zone name that ICU knows (Asia/Tokyo), whose
// offset at each instant, summer time included, comes from ICU's tables.

#include "core/Result.h"

#include <compare>
#include <string>
#include <string_view>

struct TimeZone {
    std::string name;        // empty for a fixed offset
    int fixedMinutes = 0;    // east of Greenwich
    auto operator<=>(const TimeZone&) const = default;
};

// The zone, or why it is not one (an unknown name, or ICU missing).
Result<TimeZone, std::string> readTimeZone(std::string_view text);

// Minutes east of Greenwich at an instant, as a Julian day in UT.
int offsetMinutesAt(const TimeZone& zone, double julianDayUT);
