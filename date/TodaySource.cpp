#include "date/TodaySource.h"

#include <ctime>

namespace {
std::optional<CivilDate> fixedToday;
}

void setFixedToday(std::optional<CivilDate> date) { fixedToday = date; }

LocalDate localToday()
{
    if (fixedToday)
        return {fixedToday->year, fixedToday->month, fixedToday->day};
    const std::time_t now = std::time(nullptr);
    // The zone read again (a changed TZ or /etc/localtime): localtime_r keeps
    // the one it read first.
    tzset();
    std::tm local{};
    if (!localtime_r(&now, &local))   // a year beyond what an int counts: far past any range
        return {now < 0 ? INT64_MIN : INT64_MAX, 1, 1};
    return {std::int64_t{local.tm_year} + 1900, local.tm_mon + 1, local.tm_mday};
}
