#include "core/HolidayRules.h"

#include "core/Easter.h"
#include "core/DateForms.h"
#include "core/DateMessages.h"

#include <array>
#include <cctype>
#include <charconv>
#include <optional>

namespace {

constexpr std::array<std::string_view, 7> weekdayWords = {"mon", "tue", "wed", "thu", "fri", "sat", "sun"};

std::string lowered(std::string_view word)
{
    std::string text(word);
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::vector<std::string> wordsOf(std::string_view line)
{
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i])))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])))
            ++i;
        if (i > start)
            words.push_back(lowered(line.substr(start, i - start)));
    }
    return words;
}

std::optional<std::uint16_t> weekdayOf(std::string_view word)
{
    for (std::size_t i = 0; i < weekdayWords.size(); ++i)
        if (word == weekdayWords[i])
            return static_cast<std::uint16_t>(i + 1);
    return std::nullopt;
}

// A whole word as a decimal integer with an optional sign.
std::optional<int> integerOf(std::string_view word)
{
    if (word.size() > 1 && word[0] == '+' && word[1] != '-')
        word.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || error != std::errc() || end != word.data() + word.size())
        return std::nullopt;
    return value;
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string quoted(std::string_view word) { return "\"" + std::string(word) + "\""; }

// One line's meaning, or what is wrong with it.
struct LineReader {
    HolidayRules& rules;
    bool& weekendGiven;
    std::string_view line;
    std::string error;

    bool fail(std::string message)
    {
        error = std::move(message);
        return false;
    }

    std::optional<TDate> readDate(std::string_view word)
    {
        const Result<TDate> date = ::readDate(word);
        if (!date) {
            fail("not a date from " + dateRangeText() + " in the form YYYY-MM-DD: " + quoted(word));
            return std::nullopt;
        }
        return *date;
    }

    bool read(const std::vector<std::string>& words)
    {
        const std::string& first = words[0];
        if (first == "weekend")
            return readWeekend(words);
        if (first == "work") {
            if (words.size() != 2)
                return fail("write one date after work, as in: work 2026-10-10");
            const std::optional<TDate> date = readDate(words[1]);
            if (date)
                rules.workDays.push_back(*date);
            return date.has_value();
        }
        if (first.rfind("easter", 0) == 0)
            return words.size() == 1 ? readEaster(first) : fail("write easter, easter+N or easter-N alone on its line");
        if (words.size() == 3 && isDigit(first[0]))
            return readNthWeekday(words);
        if (words.size() != 1)
            return fail("not a rule: " + quoted(line));
        if (first.rfind("--", 0) == 0)
            return readYearly(first);
        if (!isDigit(first[0]))
            return fail("not a rule: " + quoted(first));
        const std::optional<TDate> date = readDate(first);
        if (date)
            rules.daysOff.push_back(*date);
        return date.has_value();
    }

    bool readWeekend(const std::vector<std::string>& words)
    {
        if (weekendGiven)
            return fail("the weekend is given twice");
        weekendGiven = true;
        std::uint8_t mask = 0;
        for (std::size_t i = 1; i < words.size(); ++i) {
            const std::optional<std::uint16_t> weekday = weekdayOf(words[i]);
            if (!weekday)
                return fail("unknown weekday " + quoted(words[i]) + " (use mon tue wed thu fri sat sun)");
            mask = static_cast<std::uint8_t>(mask | (1u << *weekday));
        }
        rules.weekendMask = mask;
        return true;
    }

    bool readYearly(std::string_view word)
    {
        const std::string_view rest = word.substr(2);
        const bool shaped = rest.size() == 5 && isDigit(rest[0]) && isDigit(rest[1]) && rest[2] == '-' && isDigit(rest[3])
                            && isDigit(rest[4]);
        const auto month = static_cast<std::uint16_t>(shaped ? (rest[0] - '0') * 10 + (rest[1] - '0') : 0);
        const auto day = static_cast<std::uint16_t>(shaped ? (rest[3] - '0') * 10 + (rest[4] - '0') : 0);
        // 29 February is a day off in the years that have it: check against a leap year.
        if (!TDate::isValidDayInMonth(month, day, 2000))
            return fail("not a month and day in the form --MM-DD: " + quoted(word));
        rules.yearlyRules.emplace_back(HolidayRules::Yearly{month, day});
        return true;
    }

    bool readEaster(std::string_view word)
    {
        const std::string_view offsetText = word.substr(6);
        std::optional<int> offset = 0;
        if (!offsetText.empty())
            offset = offsetText[0] == '+' || offsetText[0] == '-' ? integerOf(offsetText) : std::nullopt;
        if (!offset)
            return fail("write easter, easter+N or easter-N: " + quoted(word));
        if (*offset < -easterOffsetLimit || *offset > easterOffsetLimit)
            return fail("Easter's offset must lie within " + std::to_string(easterOffsetLimit) + " days: " + quoted(word));
        rules.yearlyRules.emplace_back(HolidayRules::FromEaster{*offset});
        return true;
    }

    bool readNthWeekday(const std::vector<std::string>& words)
    {
        const std::optional<int> month = integerOf(words[0]);
        if (!month || *month < 1 || *month > 12)
            return fail("not a month 1 to 12: " + quoted(words[0]));
        const std::optional<std::uint16_t> weekday = weekdayOf(words[1]);
        if (!weekday)
            return fail("unknown weekday " + quoted(words[1]) + " (use mon tue wed thu fri sat sun)");
        const std::optional<int> nth = integerOf(words[2]);
        if (!nth || *nth == 0 || *nth < -5 || *nth > 5)
            return fail("the week must be 1 to 5, or -1 to -5 counted from the month's end: " + quoted(words[2]));
        rules.yearlyRules.emplace_back(HolidayRules::NthWeekday{static_cast<std::uint16_t>(*month), *weekday, *nth});
        return true;
    }
};

// The nth given weekday of a month (nth < 0 counts from the end), or no date.
TDate nthWeekday(std::uint16_t year, const HolidayRules::NthWeekday& rule)
{
    const TDate first(1, rule.month, year);
    const std::uint16_t length = daysInMonth(first);
    if (rule.nth > 0) {
        const int firstMatch = 1 + (rule.weekday - first.weekday() + 7) % 7;
        const int day = firstMatch + 7 * (rule.nth - 1);
        return day <= length ? TDate(static_cast<std::uint16_t>(day), rule.month, year) : TDate(0, 0, 0);
    }
    const TDate last(length, rule.month, year);
    const int lastMatch = length - (last.weekday() - rule.weekday + 7) % 7;
    const int day = lastMatch - 7 * (-rule.nth - 1);
    return day >= 1 ? TDate(static_cast<std::uint16_t>(day), rule.month, year) : TDate(0, 0, 0);
}

}

std::vector<TDate> HolidayRules::yearlyDaysOffIn(std::uint16_t year) const
{
    std::vector<TDate> days;
    for (const YearlyRule& rule : yearlyRules) {
        TDate day(0, 0, 0);
        if (const auto* yearly = std::get_if<Yearly>(&rule))
            day = TDate(yearly->day, yearly->month, year);
        else if (const auto* easter = std::get_if<FromEaster>(&rule))
            day = TDate::fromJulianDay(static_cast<std::uint32_t>(static_cast<int>(westernEaster(year).julianDay()) + easter->offset));
        else
            day = nthWeekday(year, std::get<NthWeekday>(rule));
        if (day.isValid())
            days.push_back(day);
    }
    return days;
}

Result<HolidayRules, HolidayRulesError> readHolidayRules(std::string_view text)
{
    HolidayRules rules;
    bool weekendGiven = false;
    if (text.substr(0, 3) == "\xEF\xBB\xBF")   // a byte-order mark some editors write
        text.remove_prefix(3);
    int lineNumber = 0;
    while (!text.empty() || lineNumber == 0) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (const std::size_t hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        const std::vector<std::string> words = wordsOf(line);
        if (words.empty())
            continue;
        LineReader reader{rules, weekendGiven, trimmed(line), {}};
        if (!reader.read(words))
            return std::unexpected(HolidayRulesError{lineNumber, reader.error});
    }
    return rules;
}
