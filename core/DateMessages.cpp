#include "core/DateMessages.h"

#include "date/TDate.h"

#include <cstdio>

#include "core/Translate.h"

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
    // Translators: the last two of a list ("YYYY-MM-DD, YYYY-Www-D or YYYY-DDD").
    if (otherForm.empty())
        return formatted(_("%s or %s"), {"YYYY-MM-DD, YYYY-Www-D", "YYYY-DDD"});
    return formatted(_("%s or %s"), {"YYYY-MM-DD, YYYY-Www-D, YYYY-DDD", otherForm});
}

const std::string& dateRangeText()
{
    // Translators: a range of dates, "1752-09-14 to 3999-12-31".
    static const std::string text = formatted(_("%s to %s"), {isoText(earliestDate.civil()), isoText(latestDate.civil())});
    return text;
}
