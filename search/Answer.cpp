/*
 * Turns a search text into an answer, or into nothing when it cannot be read. answerQuery() tries
 * three shapes in order: two dates joined by "to", a date plus or minus a span, and a lone date.
 * Once splitAt() finds an operator the query is held to that shape, and an unreadable operand ends
 * the attempt. The answer's date is the computed or given day, or the first date of a range.
 */
#include "search/Answer.h"

#include "core/CalendarSpan.h"
#include "core/DateArithmetic.h"
#include "core/DateForms.h"
#include "core/Span.h"
#include "core/SpanText.h"
#include "core/Translate.h"
#include "search/DayName.h"

namespace {
// The result is a view into the caller's text, which must outlive it; blank text gives an empty
// view.
std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The operands as the command line reads its own.
Result<TDate> readQueryDate(std::string_view text) { return text == "today" ? todayInRange() : readDate(text); }

const QString dot = QStringLiteral(" \u00B7 ");

// The weekday first, then the date as the command line writes it.
QString dayTitle(TDate date)
{
    // Translators: the desktop's search names a day by its weekday, then
    // its date in ISO 8601: "Thursday, 2027-03-25".
    return QString::fromUtf8(_("%1, %2")).arg(dayName(date.weekday()), QString::fromStdString(isoDateText(date)));
}

QString dayDetails(TDate date)
{
    return QString::fromStdString(isoWeekText(date)) + dot
           + QString::fromUtf8(_("day %1 of the year")).arg(date.dayOfYear());
}

SearchAnswer dayAnswer(TDate date) { return {dayTitle(date), dayDetails(date), date}; }

SearchAnswer spanAnswer(TDate from, TDate to)
{
    const Span span = spanBetween(from, to);
    return {QString::fromStdString(daysInWords(span.days)),
            QString::fromStdString(weeksAndDaysInWords(span)) + dot
                + QString::fromStdString(yearsMonthsDaysInWords(span)),
            from};
}

// The operator between two operands, with blanks on both sides: a date's
// own hyphens are not one.
struct Split {
    std::string_view left, right;
};
// Takes the first occurrence that has blanks around it. In "today to 2027-03-25" the "to" at 0 has
// nothing before it and is passed over; the one at 6 splits the query into "today" and
// "2027-03-25".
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
    // With the outer blanks gone, an operator at either end lacks a blank on one side, so
    // splitAt() never returns an empty operand.
    query = trimmed(query);
    if (const std::optional<Split> range = splitAt(query, "to")) {
        const Result<TDate> from = readQueryDate(range->left), to = readQueryDate(range->right);
        if (!from || !to)
            return std::nullopt;
        return spanAnswer(*from, *to);
    }
    // "+" is looked for first, so a query with both operators splits at the "+", wherever it
    // stands.
    for (const char* op : {"+", "-"}) {
        const std::optional<Split> sum = splitAt(query, op);
        if (!sum)
            continue;
        const Result<TDate> start = readQueryDate(sum->left);
        const Result<CalendarSpan> span = readSpan(sum->right);
        if (!start || !span)
            return std::nullopt;
        const Result<TDate> date = *op == '+' ? addSpan(*start, *span) : subtractSpan(*start, *span);
        // The arithmetic can fail although both operands were read; that also gives no answer.
        return date ? std::optional(dayAnswer(*date)) : std::nullopt;
    }
    if (const Result<TDate> date = readQueryDate(query))
        return dayAnswer(*date);
    return std::nullopt;
}
