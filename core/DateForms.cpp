#include "core/DateForms.h"

#include "core/DateArithmetic.h"
#include "core/PlainText.h"

#include <cstdio>

namespace {

// Monday of week 1 of an ISO week-year: the week that holds 4 January.
std::uint32_t firstMondayOfWeekYear(std::uint16_t weekYear)
{
    const std::uint32_t fourth = dateconv::toJulianDay(4, 1, weekYear);
    // 4 January 2026 is a Sunday, remainder 6, so week 1 of 2026 starts on 29 December 2025.
    return fourth - (fourth % 7);   // julianDay % 7 is 0 on a Monday
}

bool isDigits(std::string_view text)
{
    for (char c : text)
        if (!isDigit(c))
            return false;
    return !text.empty();
}

// The text must have passed isDigits; the callers here hand over at most four digits, so the value
// cannot overflow.
unsigned digitsValue(std::string_view digits)
{
    unsigned value = 0;
    for (char c : digits)
        value = value * 10 + static_cast<unsigned>(c - '0');
    return value;
}
}

IsoWeekDate isoWeekDate(TDate date)
{
    const std::uint32_t day = date.julianDay();
    // The week-year is the calendar year of the week's Thursday.
    const std::uint32_t thursday = day - (day % 7) + 3;
    // 1 January 2027 is a Friday; its week's Thursday is 31 December 2026, so the week-year is
    // 2026. It lies 368 days after that year's first Monday, and 368 / 7 + 1 gives week 53.
    const std::uint16_t weekYear = TDate::fromJulianDay(thursday).year();
    const std::uint32_t week = (day - firstMondayOfWeekYear(weekYear)) / 7 + 1;
    return {weekYear, static_cast<std::uint16_t>(week), date.weekday()};
}

std::string isoDateText(TDate date)
{
    const CivilDate c = date.civil();
    char text[24];
    std::snprintf(text, sizeof text, "%04u-%02u-%02u", unsigned(c.year), unsigned(c.month), unsigned(c.day));
    return text;
}

std::string isoWeekText(TDate date)
{
    const IsoWeekDate w = isoWeekDate(date);
    // Each field has 16 bits and so at most five digits: 5 + 2 + 5 + 1 + 5 characters and the end
    // mark fit with room to spare.
    char text[24];
    std::snprintf(text, sizeof text, "%04u-W%02u-%u", unsigned(w.weekYear), unsigned(w.week), unsigned(w.weekday));
    return text;
}

std::string ordinalDateText(TDate date)
{
    char text[24];
    // The day is padded to three digits because readOrdinalDate takes exactly three: day 40 is
    // written 040.
    std::snprintf(text, sizeof text, "%04u-%03u", unsigned(date.year()), unsigned(date.dayOfYear()));
    return text;
}

namespace {
// The date of a week date or an ordinal date, checked against the range as
// the calendar date it names.
Result<TDate> inRange(std::uint32_t julianDay)
{
    // The range is judged on the calendar date and not on the written year, since a week date can
    // fall in the calendar year before or after its week-year.
    const CivilDate c = TDate::fromJulianDay(julianDay).civil();
    return dateInRange(c.year, c.month, c.day);
}

Result<TDate> readWeekDate(unsigned year, std::string_view rest)   // Www-D
{
    // The size is tested first, so that the indexes and substrings after it stay inside the text.
    if (rest.size() != 5 || rest[0] != 'W' || !isDigits(rest.substr(1, 2)) || rest[3] != '-' || !isDigits(rest.substr(4)))
        return std::unexpected(Refusal::notADate);
    const unsigned week = digitsValue(rest.substr(1, 2)), weekday = digitsValue(rest.substr(4));
    // Week and weekday must be at least 1 here: the unsigned subtractions in the last line would
    // wrap on 0.
    if (week < 1 || week > 53 || weekday < 1 || weekday > 7)
        return std::unexpected(Refusal::notADate);
    if (year < 1)   // the count below starts in year 1; year 0 is before the range anyway
        return std::unexpected(Refusal::yearBeforeEarliest);
    const auto weekYear = static_cast<std::uint16_t>(year);
    // A year has 53 weeks when the Monday of week 1 of the next year is 53 weeks on.
    const unsigned weeksInYear = (firstMondayOfWeekYear(weekYear + 1) - firstMondayOfWeekYear(weekYear)) / 7;
    // 2026 runs from 29 December 2025 to 4 January 2027, 371 days or 53 weeks, so W53 stands; 2027
    // has 364 days, and its W53 is refused.
    if (week > weeksInYear)
        return std::unexpected(Refusal::notADate);
    // For 2021-W32-1 this is 4 January 2021 plus 31 * 7 = 217 days, which is 9 August.
    return inRange(firstMondayOfWeekYear(weekYear) + (week - 1) * 7 + (weekday - 1));
}

Result<TDate> readOrdinalDate(unsigned year, std::string_view rest)   // DDD
{
    if (rest.size() != 3 || !isDigits(rest))
        return std::unexpected(Refusal::notADate);
    const unsigned dayOfYear = digitsValue(rest);
    if (dayOfYear < 1 || dayOfYear > (TDate::isLeapYear(static_cast<std::uint16_t>(year)) ? 366u : 365u))
        return std::unexpected(Refusal::notADate);
    // Year 0 must leave before the next line, where year - 1 would wrap.
    if (year < 1)
        return std::unexpected(Refusal::yearBeforeEarliest);
    // Counting from the last day of the year before puts day 1 on 1 January.
    return inRange(dateconv::toJulianDay(31, 12, year - 1) + dayOfYear);
}
}

Result<TDate> readDate(std::string_view text)
{
    // The calendar form, in the range: most dates come so.
    if (const std::uint32_t julianDay = inRangeCalendarDay(text))
        return TDate::fromJulianDay(julianDay);
    // A week date has ten characters too, but its second dash stands at index 8, so the dash at
    // index 7 settles the form.
    if (text.size() == 10 && text[4] == '-' && text[7] == '-') {
        const std::string_view year = text.substr(0, 4), month = text.substr(5, 2), day = text.substr(8, 2);
        if (!isDigits(year) || !isDigits(month) || !isDigits(day))
            return std::unexpected(Refusal::notADate);
        // The refusal that applies.
        return dateInRange(static_cast<int>(digitsValue(year)), static_cast<int>(digitsValue(month)),
                           static_cast<int>(digitsValue(day)));
    }
    // Eight characters is the shortest form left, the ordinal date; the length test also covers
    // the fixed positions read after it.
    if (text.size() < 8 || !isDigits(text.substr(0, 4)) || text[4] != '-')
        return std::unexpected(Refusal::notADate);
    const unsigned year = digitsValue(text.substr(0, 4));
    const std::string_view rest = text.substr(5);
    if (rest.size() == 3)
        return readOrdinalDate(year, rest);
    return readWeekDate(year, rest);
}

namespace {
// Cuts the next word off the front of text, so successive calls walk through it. Commas count as
// blanks: "December 22,2026" splits like "December 22, 2026". With nothing left the word is empty,
// which the caller uses as the end test.
std::string_view nextWord(std::string_view& text)
{
    std::size_t start = 0;
    while (start < text.size() && (text[start] == ' ' || text[start] == '\t' || text[start] == ','))
        ++start;
    std::size_t end = start;
    while (end < text.size() && text[end] != ' ' && text[end] != '\t' && text[end] != ',')
        ++end;
    const std::string_view word = text.substr(start, end - start);
    text.remove_prefix(end);
    return word;
}

}

std::optional<TDate> readLongDate(std::string_view text)
{
    std::string_view word = nextWord(text);
    // Weekdays count from 1, so 0 means that none was given and the word in hand must already be
    // the month.
    std::uint16_t weekday = 0;
    for (std::uint16_t d = 1; d <= 7; ++d)
        if (sameWord(word, TDate::dayName(d)))
            weekday = d;
    if (weekday != 0)
        word = nextWord(text);
    std::uint16_t month = 0;
    for (std::uint16_t m = 1; m <= 12; ++m)
        if (sameWord(word, TDate::monthName(m)))
            month = m;
    // The day is cut before the year, as declarators are initialized from left to right.
    const std::string_view dayText = nextWord(text), yearText = nextWord(text);
    // The nextWord call here looks for a word after the year; a leftover word makes the text no
    // date.
    if (month == 0 || !nextWord(text).empty() || dayText.size() > 2 || !isDigits(dayText) || yearText.size() != 4
        || !isDigits(yearText))
        return std::nullopt;
    const TDate date(static_cast<std::uint16_t>(digitsValue(dayText)), month, static_cast<std::uint16_t>(digitsValue(yearText)));
    // isValid comes first, so that the weekday is asked only of a real day. "Monday, December 22,
    // 2026" fails on the last test, since that day is a Tuesday.
    if (!date.isValid() || date.year() < 1000 || (weekday != 0 && date.weekday() != weekday))
        return std::nullopt;
    return date;
}
