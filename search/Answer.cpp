#include "search/Answer.h"

#include "core/DateArithmetic.h"
#include "core/DateForms.h"
#include "core/Span.h"
#include "core/SpanText.h"

#include <array>

namespace {
std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<TDate> readQueryDate(std::string_view text)
{
    const Result<TDate> date = text == "today" ? todayInRange() : readDate(text);
    return date ? std::optional(*date) : std::nullopt;
}

std::optional<long> readQuerySpan(std::string_view text)
{
    if (text.empty() || text.size() > std::size_t(dayCountDigits))
        return std::nullopt;
    long count = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        count = count * 10 + (c - '0');
    }
    return count;
}

// The weekday first, then the date as the command line writes it.
std::string dayTitle(TDate date) { return std::string(TDate::dayName(date.weekday())) + ", " + isoDateText(date); }

std::string dayDetails(TDate date)
{
    return isoWeekText(date) + " \u00B7 day " + std::to_string(date.dayOfYear()) + " of the year";
}

SearchAnswer dayAnswer(TDate date) { return {dayTitle(date), dayDetails(date), date}; }

SearchAnswer spanAnswer(TDate from, TDate to)
{
    const Span span = spanBetween(from, to);
    return {counted(span.days, "day"), weeksAndDays(span) + " \u00B7 " + yearsMonthsDays(span), from};
}

// The operator between two operands, with blanks on both sides: a date's
// own hyphens are not one.
struct Split {
    std::string_view left, right;
};
std::optional<Split> splitAt(std::string_view query, std::string_view op)
{
    for (std::size_t at = query.find(op); at != std::string_view::npos; at = query.find(op, at + 1)) {
        const std::size_t end = at + op.size();
        const bool blankBefore = at > 0 && (query[at - 1] == ' ' || query[at - 1] == '\t');
        const bool blankAfter = end < query.size() && (query[end] == ' ' || query[end] == '\t');
        if (blankBefore && blankAfter)
            return Split{trimmed(query.substr(0, at)), trimmed(query.substr(end))};
    }
    return std::nullopt;
}
}

std::optional<SearchAnswer> answerQuery(std::string_view query)
{
    query = trimmed(query);
    if (const std::optional<Split> range = splitAt(query, "to")) {
        const std::optional<TDate> from = readQueryDate(range->left), to = readQueryDate(range->right);
        if (!from || !to)
            return std::nullopt;
        return spanAnswer(*from, *to);
    }
    for (const char* op : {"+", "-"}) {
        const std::optional<Split> sum = splitAt(query, op);
        if (!sum)
            continue;
        const std::optional<TDate> start = readQueryDate(sum->left);
        const std::optional<long> count = readQuerySpan(sum->right);
        if (!start || !count)
            return std::nullopt;
        const Result<TDate> date = *op == '+' ? addDays(*start, *count) : subtractDays(*start, *count);
        return date ? std::optional(dayAnswer(*date)) : std::nullopt;
    }
    if (const std::optional<TDate> date = readQueryDate(query))
        return dayAnswer(*date);
    return std::nullopt;
}
