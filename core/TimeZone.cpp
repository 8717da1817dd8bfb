#include "core/TimeZone.h"

#include "core/Icu.h"
#include "core/PlainText.h"

#include <cmath>

#include "core/Translate.h"

namespace {

constexpr int longestOffsetMinutes = 14 * 60;       // Kiribati's +14:00

// +HH, +HH:MM or +HHMM, with either sign.
Result<int, std::string> offsetOf(std::string_view text, std::string_view whole)
{
    const auto refuse = [&] {
        return std::unexpected(formatted(_("not a time zone (write +09:00, UTC+8 or a name such as Asia/Tokyo): \"%s\""), {std::string(whole)}));
    };
    if (text.empty() || (text[0] != '+' && text[0] != '-'))
        return refuse();
    const int sign = text[0] == '-' ? -1 : 1;
    text.remove_prefix(1);
    std::string digits;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isDigit(text[i]))
            digits += text[i];
        else if (!(text[i] == ':' && i == 2 && text.size() == 5))
            return refuse();
    }
    if (digits.empty() || digits.size() == 3 || digits.size() > 4)
        return refuse();
    const int hours = digits.size() <= 2 ? std::stoi(digits) : std::stoi(digits.substr(0, 2));
    const int minutes = digits.size() == 4 ? std::stoi(digits.substr(2)) : 0;
    const int total = hours * 60 + minutes;
    if (minutes >= 60 || total > longestOffsetMinutes)
        return refuse();
    return sign * total;
}

}

Result<TimeZone, std::string> readTimeZone(std::string_view text)
{
    if (text == "UTC" || text == "Z")
        return TimeZone{};
    if (text.empty() || text.starts_with("UTC") || text.starts_with("+") || text.starts_with("-")) {
        Result<int, std::string> minutes = offsetOf(text.starts_with("UTC") ? text.substr(3) : text, text);
        if (!minutes)
            return std::unexpected(std::move(minutes.error()));
        return TimeZone{{}, *minutes};
    }
    if (!icuLibrary().loaded)
        return std::unexpected(formatted(_("time zone %s needs ICU's library, which cannot be loaded"), {std::string(text)}));
    const std::u16string id = utf16Of(text);
    UChar canonical[128];
    UBool isSystemId = false;
    UErrorCode status = U_ZERO_ERROR;
    icuLibrary().ucal_getCanonicalTimeZoneID(id.data(), static_cast<int32_t>(id.size()), canonical, 128, &isSystemId, &status);
    if (U_FAILURE(status) || !isSystemId)
        return std::unexpected(formatted(_("unknown time zone \"%s\""), {std::string(text)}));
    return TimeZone{std::string(text), 0};
}

int offsetMinutesAt(const TimeZone& zone, double julianDayUT)
{
    if (zone.name.empty() || !icuLibrary().loaded)
        return zone.fixedMinutes;
    const std::u16string id = utf16Of(zone.name);
    UErrorCode status = U_ZERO_ERROR;
    UCalendar* calendar = icuLibrary().ucal_open(id.data(), static_cast<int32_t>(id.size()), "", UCAL_GREGORIAN, &status);
    if (U_FAILURE(status))
        return zone.fixedMinutes;
    icuLibrary().ucal_setMillis(calendar, std::floor((julianDayUT - icuEpochJulianDay) * millisPerDay), &status);
    const int32_t millis = icuLibrary().ucal_get(calendar, UCAL_ZONE_OFFSET, &status) + icuLibrary().ucal_get(calendar, UCAL_DST_OFFSET, &status);
    icuLibrary().ucal_close(calendar);
    return U_FAILURE(status) ? zone.fixedMinutes : millis / 60000;
}
