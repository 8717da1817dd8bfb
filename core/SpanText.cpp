#include "core/SpanText.h"

#include <charconv>
#include <cstdio>

#include "core/Translate.h"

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

namespace {
// A count in the words of the user's language: form holds one %u.
void appendWords(std::string& out, const char* form, std::uint32_t count)
{
    char text[96];
    std::snprintf(text, sizeof text, form, unsigned(count));
    out += text;
}

void appendDaysInWords(std::string& out, std::uint32_t days) { appendWords(out, ngettext("%u day", "%u days", days), days); }

void appendWeeksAndDaysInWords(std::string& out, const Span& span)
{
    appendWords(out, ngettext("%u week", "%u weeks", span.weeks), span.weeks);
    out += ", ";
    appendDaysInWords(out, span.weekDays);
}

void appendYearsMonthsDaysInWords(std::string& out, const Span& span)
{
    appendWords(out, ngettext("%u year", "%u years", span.years), span.years);
    out += ", ";
    appendWords(out, ngettext("%u month", "%u months", span.months), span.months);
    out += ", ";
    appendDaysInWords(out, span.monthDays);
}
}

std::string daysInWords(std::uint32_t days)
{
    std::string out;
    appendDaysInWords(out, days);
    return out;
}

std::string weeksAndDaysInWords(const Span& span)
{
    std::string out;
    appendWeeksAndDaysInWords(out, span);
    return out;
}

std::string yearsMonthsDaysInWords(const Span& span)
{
    std::string out;
    appendYearsMonthsDaysInWords(out, span);
    return out;
}

std::string spanSummary(const Span& span, std::uint32_t workingDays)
{
    constexpr std::string_view dot = " \u00B7 ";
    std::string out;
    out.reserve(128);
    appendDaysInWords(out, span.days);
    out += ' ';
    appendWords(out, ngettext("(%u counting both ends)", "(%u counting both ends)", span.daysBothEnds), span.daysBothEnds);
    out += dot;
    appendWeeksAndDaysInWords(out, span);
    out += dot;
    appendYearsMonthsDaysInWords(out, span);
    out += dot;
    appendWords(out, ngettext("%u working day", "%u working days", workingDays), workingDays);
    return out;
}
