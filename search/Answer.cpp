#include "search/Answer.h"

#include "core/CalendarSpan.h"
#include "core/DateArithmetic.h"
#include "core/DateForms.h"
#include "core/DateFormsRelative.h"
#include "core/PlainText.h"
#include "core/Span.h"
#include "core/SpanText.h"
#include "core/Translate.h"
#include "date/TodaySource.h"
#include "system/TimeLocale.h"

#include <algorithm>

namespace {
// A refusal that tells why a query of the right form has no answer; the
// others (no date, no span) say only that the query is no calculation.
bool tellsWhy(Refusal refusal) { return refusal != Refusal::notADate && refusal != Refusal::notASpan; }

// A date as a person types it, as a paste reads it: the locale's forms with
// a two-digit year near this year.
Result<TDate> readQueryDate(std::string_view text)
{
    return readWrittenDate(text, [](std::string_view form) -> Result<TDate> {
        constexpr CivilDate earliest = earliestDate.civil(), latest = latestDate.civil();
        const int nearYear = static_cast<int>(std::clamp<std::int64_t>(localToday().year, earliest.year, latest.year));
        const QString typed = QString::fromUtf8(form.data(), qsizetype(form.size()));
        if (const std::optional<LocaleDate> written = TimeLocale::user().readDate(typed, nearYear))
            return dateInRange(written->year, written->month, written->day);
        return std::unexpected(Refusal::notADate);
    });
}

const QString dot = QStringLiteral(" \u00B7 ");

// The weekday first, then the date as the command line writes it.
QString dayTitle(TDate date)
{
    // Translators: the desktop's search names a day by its weekday, then
    // its date in ISO 8601: "Thursday, 2027-03-25".
    return QString::fromUtf8(_("%1, %2"))
        .arg(TimeLocale::user().dayName(date.weekday()), QString::fromStdString(isoDateText(date)));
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

// The refusal in the window's words, on one line; choosing it opens the
// window on the end of the range that was passed.
SearchAnswer refusalAnswer(Refusal refusal)
{
    const bool early = refusal == Refusal::beforeEarliest || refusal == Refusal::yearBeforeEarliest
                       || refusal == Refusal::monthBeforeEarliest || refusal == Refusal::dayBeforeEarliest;
    return {QString::fromUtf8(refusalText(refusal)).simplified(), QString(), early ? earliestDate : latestDate};
}

// "to" between two operands, with blanks on both sides: it is also the start
// of "tomorrow".
struct Split {
    std::string_view left, right;
};
std::optional<Split> splitAtTo(std::string_view query)
{
    for (std::size_t at = query.find("to"); at != std::string_view::npos; at = query.find("to", at + 1)) {
        const std::size_t end = at + 2;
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
    // The first refusal of a query of the right form, told when nothing answers.
    std::optional<Refusal> refused;
    const auto note = [&](Refusal refusal) {
        if (!refused && tellsWhy(refusal))
            refused = refusal;
    };

    if (const std::optional<Split> range = splitAtTo(query)) {
        const Result<TDate> from = readQueryDate(range->left), to = readQueryDate(range->right);
        if (from && to)
            return spanAnswer(*from, *to);
        if ((from || tellsWhy(from.error())) && (to || tellsWhy(to.error())))
            note(from ? to.error() : from.error());
    }
    // A sum at any + or -, blanks or none: "2026-12-25+90", "2026-12-25-3m";
    // a date's own hyphens leave no date before them, or no span after.
    for (std::size_t at = query.find_first_of("+-"); at != std::string_view::npos; at = query.find_first_of("+-", at + 1)) {
        const Result<TDate> start = readQueryDate(trimmed(query.substr(0, at)));
        const Result<CalendarSpan> span = readSpan(trimmed(query.substr(at + 1)));
        if ((!start && !tellsWhy(start.error())) || (!span && !tellsWhy(span.error())))
            continue;
        if (!start || !span) {
            note(start ? span.error() : start.error());
            continue;
        }
        const Result<TDate> date = query[at] == '+' ? addSpan(*start, *span) : subtractSpan(*start, *span);
        if (date)
            return dayAnswer(*date);
        note(date.error());
    }
    const Result<TDate> date = readQueryDate(query);
    if (date)
        return dayAnswer(*date);
    note(date.error());
    if (refused)
        return refusalAnswer(*refused);
    return std::nullopt;
}
