/*
 * Builds the wordings of a Span from small append functions that share one output string. Each
 * public function picks the language, English or the user's, and passes it down to appendCount,
 * the one place where a number becomes text and singular or plural is chosen. The Span's fields
 * are printed as given, with nothing recalculated.
 */
#include "core/SpanText.h"

#include <cstdio>

#include "core/Translate.h"

namespace {
// The command line's answers keep their English words whatever the user's
// language; the window and the desktop's search speak the user's.
enum class Words { english, usersLanguage };

// Each text is built in one string: the window writes a summary at every
// change of the days between. A form holds one %u.
void appendCount(std::string& out, Words words, const char* one, const char* many, std::uint32_t count)
{
    // English takes the singular for 1 alone, so 0 gives "0 days"; ngettext applies the plural
    // rule of the user's language, which may have more than two forms.
    const char* form = words == Words::usersLanguage ? ngettext(one, many, count) : count == 1 ? one : many;
    char text[96];
    // The cast matches the %u in each form; a text over 95 bytes would be cut.
    std::snprintf(text, sizeof text, form, unsigned(count));
    out += text;
}

void appendDays(std::string& out, Words words, std::uint32_t days)
{
    appendCount(out, words, "%u day", "%u days", days);
}

void appendWeeksAndDays(std::string& out, Words words, const Span& span)
{
    appendCount(out, words, "%u week", "%u weeks", span.weeks);
    out += ", ";
    appendDays(out, words, span.weekDays);
}

void appendYearsMonthsDays(std::string& out, Words words, const Span& span)
{
    appendCount(out, words, "%u year", "%u years", span.years);
    out += ", ";
    appendCount(out, words, "%u month", "%u months", span.months);
    out += ", ";
    appendDays(out, words, span.monthDays);
}
}

std::string yearsMonthsDays(const Span& span)
{
    std::string out;
    appendYearsMonthsDays(out, Words::english, span);
    return out;
}

std::string weeksAndDays(const Span& span)
{
    std::string out;
    appendWeeksAndDays(out, Words::english, span);
    return out;
}

std::string daysInWords(std::uint32_t days)
{
    std::string out;
    appendDays(out, Words::usersLanguage, days);
    return out;
}

std::string weeksAndDaysInWords(const Span& span)
{
    std::string out;
    appendWeeksAndDays(out, Words::usersLanguage, span);
    return out;
}

std::string yearsMonthsDaysInWords(const Span& span)
{
    std::string out;
    appendYearsMonthsDays(out, Words::usersLanguage, span);
    return out;
}

// The working days come from the caller, as a Span holds no such count.
std::string spanSummary(const Span& span, std::uint32_t workingDays)
{
    constexpr std::string_view dot = " \u00B7 ";
    std::string out;
    out.reserve(128);
    constexpr Words words = Words::usersLanguage;
    appendDays(out, words, span.days);
    out += ' ';
    // Both English forms are the same, but another language may need the number to choose between
    // its own.
    appendCount(out, words, "(%u counting both ends)", "(%u counting both ends)", span.daysBothEnds);
    out += dot;
    appendWeeksAndDays(out, words, span);
    out += dot;
    appendYearsMonthsDays(out, words, span);
    out += dot;
    appendCount(out, words, "%u working day", "%u working days", workingDays);
    return out;
}
