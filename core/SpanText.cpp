#include "core/SpanText.h"

#include <charconv>

namespace {
// Each text is built in one string: the window writes a summary at every
// change of the days between.
void appendNumber(std::string& out, std::uint32_t number)
{
    char digits[10];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    out.append(digits, end);
}

void appendCounted(std::string& out, std::uint32_t count, std::string_view unit)
{
    appendNumber(out, count);
    out += ' ';
    out += unit;
    if (count != 1)
        out += 's';
}

void appendYearsMonthsDays(std::string& out, const Span& span)
{
    appendCounted(out, span.years, "year");
    out += ", ";
    appendCounted(out, span.months, "month");
    out += ", ";
    appendCounted(out, span.monthDays, "day");
}

void appendWeeksAndDays(std::string& out, const Span& span)
{
    appendCounted(out, span.weeks, "week");
    out += ", ";
    appendCounted(out, span.weekDays, "day");
}
}

std::string counted(std::uint32_t count, std::string_view unit)
{
    std::string out;
    appendCounted(out, count, unit);
    return out;
}

std::string yearsMonthsDays(const Span& span)
{
    std::string out;
    appendYearsMonthsDays(out, span);
    return out;
}

std::string weeksAndDays(const Span& span)
{
    std::string out;
    appendWeeksAndDays(out, span);
    return out;
}

std::string spanSummary(const Span& span, std::uint32_t workingDays)
{
    constexpr std::string_view dot = " \u00B7 ";
    std::string out;
    out.reserve(128);
    appendCounted(out, span.days, "day");
    out += " (";
    appendNumber(out, span.daysBothEnds);
    out += " counting both ends)";
    out += dot;
    appendWeeksAndDays(out, span);
    out += dot;
    appendYearsMonthsDays(out, span);
    out += dot;
    appendCounted(out, workingDays, "working day");
    return out;
}
