#include "date/TodaySource.h"

#include <ctime>

namespace {
std::optional<CivilDate> fixedToday;
}

void setFixedToday(std::optional<CivilDate> date) { fixedToday = date; }

CivilDate localToday()
{
    if (fixedToday)
        return *fixedToday;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {static_cast<std::uint16_t>(local.tm_mday), static_cast<std::uint16_t>(local.tm_mon + 1),
            static_cast<std::uint16_t>(local.tm_year + 1900)};
}
