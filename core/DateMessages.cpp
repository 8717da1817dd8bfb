#include "core/DateMessages.h"

#include "date/TDate.h"

#include <cstdio>

namespace {
std::string isoText(CivilDate c)
{
    char text[24];
    std::snprintf(text, sizeof text, "%04u-%02u-%02u", unsigned(c.year), unsigned(c.month), unsigned(c.day));
    return text;
}
}

std::string dateFormsText(std::string_view otherForm)
{
    std::string text = "YYYY-MM-DD, YYYY-Www-D";
    if (otherForm.empty())
        return text + " or YYYY-DDD";
    return text.append(", YYYY-DDD or ").append(otherForm);
}

const std::string& dateRangeText()
{
    static const std::string text = isoText(earliestDate.civil()) + " to " + isoText(latestDate.civil());
    return text;
}
