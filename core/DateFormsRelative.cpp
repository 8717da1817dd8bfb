#include "core/DateFormsRelative.h"

#include "core/CalendarSpan.h"
#include "core/DateArithmetic.h"
#include "core/DateForms.h"
#include "core/PlainText.h"
#include "core/Translate.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace {
// Each text is its forms, "|" between them, in English; its translation adds
// the user's own, and both are read. %s is where a weekday or a count goes.
// KRunner's match pattern (search/krunner-plugin.desktop.in) names every
// word of today and every weekday of each catalog: a word added here or in
// a catalog goes there too (tests/search holds the two together).

struct DayWord {
    const char* forms;
    int offset;   // days from today
};
constexpr DayWord dayWords[] = {
    // Translators: the words a typed date may be read as, today's date, lower case, "|"
    // between them (any case is read, and the English too). Add the forms without accents
    // or with a plain apostrophe that people type: "aujourd'hui|aujourd’hui".
    {N_("today|now"), 0},
    // Translators: read as a typed date, as "today|now" is.
    {N_("yesterday"), -1},
    // Translators: read as a typed date, as "today|now" is.
    {N_("tomorrow"), +1},
};

// Translators: the names of the weekdays read in a typed date ("friday", "next friday"), lower
// case, "|" between the forms (the full name first; abbreviations of a single letter or two are
// best left out: they are common words). English is read too.
constexpr const char* weekdayNames[] = {
    N_("monday|mon"),
    N_("tuesday|tue"),
    N_("wednesday|wed"),
    N_("thursday|thu"),
    N_("friday|fri"),
    N_("saturday|sat"),
    N_("sunday|sun"),
};

struct WeekdayForm {
    const char* forms;
    int sign;   // +1: the first such day after today; -1: the last before
};
constexpr WeekdayForm weekdayForms[] = {
    // Translators: a typed date, %s a weekday's name as "monday|mon" gives them: the first such
    // day after today ("next friday" on a Friday is a week on). "|" between the forms, word order
    // as your language has it: "%s prochain".
    // xgettext:no-c-format
    {N_("next %s"), +1},
    // Translators: a typed date, %s a weekday's name: the last such day before today, as
    // "next %s" is the next.
    // xgettext:no-c-format
    {N_("last %s"), -1},
};

enum class Unit { days, weeks, months, years };
struct CountForm {
    const char* forms;
    Unit unit;
    int sign;
};
constexpr CountForm countForms[] = {
    // Translators: a typed date from today, %s a count in digits; "|" between the forms,
    // the plural's and the singular's ("in 1 day"), with or without accents.
    // xgettext:no-c-format
    {N_("in %s days|in %s day"), Unit::days, +1},
    // Translators: a typed date before today, %s a count in digits, as "in %s days|in %s day".
    // xgettext:no-c-format
    {N_("%s days ago|%s day ago"), Unit::days, -1},
    // Translators: a typed date from today, %s a count in digits, as "in %s days|in %s day".
    // xgettext:no-c-format
    {N_("in %s weeks|in %s week"), Unit::weeks, +1},
    // Translators: a typed date before today, %s a count in digits, as "in %s days|in %s day".
    // xgettext:no-c-format
    {N_("%s weeks ago|%s week ago"), Unit::weeks, -1},
    // Translators: a typed date from today, %s a count in digits, as "in %s days|in %s day".
    // xgettext:no-c-format
    {N_("in %s months|in %s month"), Unit::months, +1},
    // Translators: a typed date before today, %s a count in digits, as "in %s days|in %s day".
    // xgettext:no-c-format
    {N_("%s months ago|%s month ago"), Unit::months, -1},
    // Translators: a typed date from today, %s a count in digits, as "in %s days|in %s day".
    // xgettext:no-c-format
    {N_("in %s years|in %s year"), Unit::years, +1},
    // Translators: a typed date before today, %s a count in digits, as "in %s days|in %s day".
    // xgettext:no-c-format
    {N_("%s years ago|%s year ago"), Unit::years, -1},
};

constexpr std::string_view slot = "%s";
// Any count from this on takes every date out of the range; the cap keeps a
// long run of digits from overflowing.
constexpr std::int64_t beyondTheRange = 100'000'000;

struct Words {
    std::array<std::string, mostDateWords> word;
    std::size_t count = 0;
};

// The words between blanks, folded; false for more than mostDateWords.
bool split(std::string_view text, Words& words)
{
    std::size_t i = 0;
    for (;;) {
        while (i < text.size() && isBlankOrBreak(text[i]))
            ++i;
        if (i == text.size())
            return true;
        if (words.count == mostDateWords)
            return false;
        const std::size_t start = i;
        while (i < text.size() && !isBlankOrBreak(text[i]))
            ++i;
        words.word[words.count++] = foldedCase(text.substr(start, i - start));
    }
}

// Whether one form ("il y a %s jours") is the words; the word in the %s
// place, if any, goes to filled.
bool isForm(std::string_view form, const Words& words, std::string& filled)
{
    std::size_t n = 0;
    while (!form.empty()) {
        const std::size_t blank = form.find(' ');
        const std::string_view part = form.substr(0, blank);
        form = blank == std::string_view::npos ? std::string_view() : form.substr(blank + 1);
        if (part.empty())
            continue;
        if (n == words.count)
            return false;
        if (part == slot)
            filled = words.word[n];
        else if (foldedCase(part) != words.word[n])
            return false;
        ++n;
    }
    return n == words.count;
}

// Whether any form of the text, in English or in the user's language, is the words.
bool isAnyForm(const char* forms, const Words& words, std::string& filled)
{
    const char* translated = _(forms);
    for (const char* list : {forms, translated}) {
        std::string_view rest(list);
        while (!rest.empty()) {
            const std::size_t bar = rest.find('|');
            if (isForm(rest.substr(0, bar), words, filled))
                return true;
            rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
        }
        if (translated == forms)
            break;
    }
    return false;
}

// The weekday (1 = Monday .. 7) a single word names, or 0.
int weekdayNamed(const std::string& name)
{
    Words words;
    words.word[0] = name;
    words.count = 1;
    std::string unused;
    for (int weekday = 1; weekday <= 7; ++weekday)
        if (isAnyForm(weekdayNames[weekday - 1], words, unused))
            return weekday;
    return 0;
}

// A count in digits, capped at beyondTheRange; -1 for another word.
std::int64_t countIn(const std::string& word)
{
    if (word.empty())
        return -1;
    std::int64_t count = 0;
    for (char c : word) {
        if (c < '0' || c > '9')
            return -1;
        count = std::min<std::int64_t>(count * 10 + (c - '0'), beyondTheRange);
    }
    return count;
}

// The date that day number names, refused as that date written out would be.
Result<TDate> dateOfDay(std::int64_t day)
{
    constexpr std::int64_t first = dateconv::toJulianDay(1, 1, 1), last = dateconv::toJulianDay(31, 12, 65534);
    if (day < first)
        return dateInRange(0, 1, 1);
    if (day > last)
        return dateInRange(65535, 12, 31);
    const CivilDate c = TDate::fromJulianDay(static_cast<std::uint32_t>(day)).civil();
    return dateInRange(c.year, c.month, c.day);
}

// Months on or back, and a day past the month's end becomes its last day, as
// a span moves a date.
Result<TDate> movedByMonths(TDate today, std::int64_t months)
{
    const std::int64_t month = monthIndex(today.civil()) + months;
    if (month < monthIndex({1, 1, 1}))
        return dateInRange(0, 1, 1);
    if (month > monthIndex({31, 12, 65534}))
        return dateInRange(65535, 12, 31);
    const CivilDate to = dayKeptInMonth(today.civil().day, month);
    return dateInRange(to.year, to.month, to.day);
}

Result<TDate> movedBy(TDate today, Unit unit, std::int64_t count)
{
    switch (unit) {
    case Unit::days: return dateOfDay(std::int64_t{today.julianDay()} + count);
    case Unit::weeks: return dateOfDay(std::int64_t{today.julianDay()} + 7 * count);
    case Unit::months: return movedByMonths(today, count);
    case Unit::years: return movedByMonths(today, 12 * count);
    }
    return std::unexpected(Refusal::notADate);
}
}

Result<TDate> readRelativeDate(std::string_view text)
{
    Words words;
    if (!split(text, words) || words.count == 0)
        return std::unexpected(Refusal::notADate);
    std::string filled;
    // The clock is read once the text is a relative date.
    const auto fromToday = [](auto move) -> Result<TDate> {
        const Result<TDate> today = todayInRange();
        return today ? move(*today) : today;
    };

    for (const DayWord& word : dayWords)
        if (isAnyForm(word.forms, words, filled))
            return fromToday([&](TDate today) { return dateOfDay(std::int64_t{today.julianDay()} + word.offset); });
    // A weekday alone is today when today is that day, else the next one.
    if (const int weekday = words.count == 1 ? weekdayNamed(words.word[0]) : 0)
        return fromToday([&](TDate today) { return dateOfDay(std::int64_t{today.julianDay()} + (weekday - today.weekday() + 7) % 7); });
    for (const WeekdayForm& form : weekdayForms)
        if (isAnyForm(form.forms, words, filled))
            if (const int weekday = weekdayNamed(filled))
                return fromToday([&](TDate today) {
                    const int ahead = (weekday - today.weekday() + 6) % 7 + 1, back = (today.weekday() - weekday + 6) % 7 + 1;
                    return dateOfDay(std::int64_t{today.julianDay()} + (form.sign > 0 ? ahead : -back));
                });
    for (const CountForm& form : countForms)
        if (isAnyForm(form.forms, words, filled))
            if (const std::int64_t count = countIn(filled); count >= 0)
                return fromToday([&](TDate today) { return movedBy(today, form.unit, form.sign * count); });
    return std::unexpected(Refusal::notADate);
}

Result<TDate> readTypedDate(std::string_view text)
{
    const Result<TDate> date = readDate(text);
    if (date || date.error() != Refusal::notADate)
        return date;
    return readRelativeDate(text);
}

Result<TDate> readWrittenDate(std::string_view text, const std::function<Result<TDate>(std::string_view)>& inLocaleForm)
{
    const Result<TDate> date = readTypedDate(text);
    if (date || date.error() != Refusal::notADate)
        return date;
    if (const std::optional<TDate> longDate = readLongDate(text)) {
        const CivilDate civil = longDate->civil();
        return dateInRange(civil.year, civil.month, civil.day);
    }
    return inLocaleForm(text);
}
