#include "core/SpanText.h"

std::string counted(std::uint32_t count, std::string_view unit)
{
    return std::to_string(count) + ' ' + std::string(unit) + (count == 1 ? "" : "s");
}

std::string yearsMonthsDays(const Span& span)
{
    return counted(span.years, "year") + ", " + counted(span.months, "month") + ", " + counted(span.monthDays, "day");
}

std::string weeksAndDays(const Span& span) { return counted(span.weeks, "week") + ", " + counted(span.weekDays, "day"); }

std::string spanSummary(const Span& span, std::uint32_t workingDays)
{
    const std::string dot = " \u00B7 ";
    return counted(span.days, "day") + " (" + std::to_string(span.daysBothEnds) + " counting both ends)" + dot
           + weeksAndDays(span) + dot + yearsMonthsDays(span) + dot + counted(workingDays, "working day");
}
