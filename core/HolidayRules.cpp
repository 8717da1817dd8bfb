#include "core/HolidayRules.h"

#include "core/CountryCalendars.h"
#include "core/DateForms.h"
#include "core/Easter.h"
#include "core/PlainText.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

namespace {

constexpr std::array<std::string_view, 7> weekdayWords = {"mon", "tue", "wed", "thu", "fri", "sat", "sun"};
constexpr std::string_view easterWord = "easter", orthodoxEasterWord = "orthodox-easter";
constexpr std::string_view rangeMark = "..";
constexpr std::string_view lastDayWord = "last";
constexpr int longestOtherMonth = 30;   // a day of another calendar's month is 01..30, or last
constexpr std::pair<std::string_view, SolarTerm> solarTermWords[] = {
    {"march-equinox", SolarTerm::marchEquinox}, {"september-equinox", SolarTerm::septemberEquinox}, {"qingming", SolarTerm::qingming}};

// Tests only the front of the word: "easterly" passes too, and readEaster then refuses the "ly".
bool startsWithWord(std::string_view text, std::string_view word)
{
    return text.size() >= word.size() && sameWord(text.substr(0, word.size()), word);
}


// The words of a line between blanks; with quotesJoin, a blank inside double
// quotes stays in its word (an include line's category names).
std::vector<std::string_view> wordsOf(std::string_view line, bool quotesJoin = false)
{
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isBlankOrBreak(line[i]))
            ++i;
        const std::size_t start = i;
        for (bool quoted = false; i < line.size() && (quoted || !isBlankOrBreak(line[i])); ++i)
            quoted ^= quotesJoin && line[i] == '"';
        if (i > start)
            words.push_back(line.substr(start, i - start));
    }
    return words;
}

constexpr std::string_view includeWord = "include", categoriesWord = "categories", workCategoriesWord = "work-categories";

bool isCategoriesWord(std::string_view word) { return sameWord(word, categoriesWord) || sameWord(word, workCategoriesWord); }

bool endsWithWord(std::string_view text, std::string_view word)
{
    return text.size() >= word.size() && sameWord(text.substr(text.size() - word.size()), word);
}

// The text from the first word's start to the last's end, both words of one line.
std::string_view textFrom(std::string_view first, std::string_view last)
{
    return {first.data(), static_cast<std::size_t>(last.data() + last.size() - first.data())};
}

std::optional<std::uint16_t> weekdayOf(std::string_view word)
{
    for (std::size_t i = 0; i < weekdayWords.size(); ++i)
        if (sameWord(word, weekdayWords[i]))
            return static_cast<std::uint16_t>(i + 1);
    return std::nullopt;
}

// A whole word as a decimal integer with an optional sign; a value too large
// for an int is held at the int's limit, so that the caller's range check
// says what is wrong with it.
std::optional<long long> integerOf(std::string_view word)
{
    bool negative = false;
    if (!word.empty() && (word[0] == '+' || word[0] == '-')) {
        negative = word[0] == '-';
        word.remove_prefix(1);
    }
    // Also refuses a sign with nothing after it.
    if (word.empty() || !std::all_of(word.begin(), word.end(), isDigit))
        return std::nullopt;
    long long value = 0;
    // The cap is applied at each digit, so a number of any length cannot overflow: ten times 2^40
    // still fits in a long long. The capped value lies far outside the ranges that the callers
    // allow.
    for (char c : word)
        value = std::min<long long>(value * 10 + (c - '0'), 1LL << 40);
    return negative ? -value : value;
}

// A word that could name a calendar: letters and hyphens.
bool isCalendarName(std::string_view word)
{
    return std::all_of(word.begin(), word.end(), [](char c) { return c == '-' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

// Begins as a day of another calendar does: two digits, perhaps L, and a hyphen (01-01, 12L-14).
bool isOtherCalendarDayShaped(std::string_view word)
{
    if (word.size() < 4 || !isDigit(word[0]) || !isDigit(word[1]))
        return false;
    const bool leap = word[2] == 'L' || word[2] == 'l';
    return word[leap ? 3 : 2] == '-';
}

// One line's meaning, or what is wrong with it.
struct LineReader {
    HolidayRules& rules;
    bool& weekendGiven;
    const IncludeReader& include;
    std::string_view line;     // without its comment
    std::uint32_t name;        // the comment's text, as a name
    HolidayFileError error{HolidayProblem::notARule};
    bool included_ = false;   // the error is an included file's, with its own file and line

    bool included() const { return included_; }

    bool fail(HolidayProblem kind, std::string_view found = {}, std::string_view detail = {})
    {
        error.kind = kind;
        error.found = found;
        error.detail = detail;
        return false;
    }

    // The operands' reader and words; only "today" is not a day of a file.
    std::optional<TDate> readDate(std::string_view word)
    {
        const Result<TDate> date = ::readDate(word);
        if (date)
            return *date;
        if (date.error() == Refusal::notADate)
            fail(HolidayProblem::notADate, word);
        else
            fail(HolidayProblem::dateRefused, word), error.refusal = date.error();
        return std::nullopt;
    }

    // A day of a rule as read, before what follows it is applied.
    using Day = std::variant<HolidayRules::YearlyRule, HolidayRules::YearlyRange, HolidayRules::DayRange>;
    using Words = std::span<const std::string_view>;

    // What may follow a day: observed, or substitute and the weekdays it
    // moves from; then the years it holds.
    struct Tail {
        HolidayRules::Move move = HolidayRules::Move::none;
        std::uint8_t movesFrom = 0;
        HolidayRules::Years years = {};
    };

    bool read(const std::vector<std::string_view>& words)
    {
        const std::string_view first = words[0];
        if (sameWord(first, "weekend"))
            return readWeekend(words);
        if (sameWord(first, includeWord))
            return readInclude();
        if (sameWord(first, "country"))
            return readCountry(words);
        if (sameWord(first, "known-until"))
            return readKnownUntil(words);
        if (sameWord(first, "between-holidays"))
            return readBetweenHolidays(words);
        const bool work = sameWord(first, "work");
        const Words rule = Words(words).subspan(work ? 1 : 0);
        if (work && rule.empty())
            return fail(HolidayProblem::workTakesOneDate);
        const std::size_t tailAt = static_cast<std::size_t>(std::find_if(rule.begin(), rule.end(), isTailWord) - rule.begin());
        std::optional<Day> day = readDay(rule.first(tailAt));
        Tail tail;
        if (!day || !readTail(rule.subspan(tailAt), tail))
            return false;
        return work ? addWork(*day, tail) : add(*day, tail);
    }

    static bool isTailWord(std::string_view word)
    {
        return sameWord(word, "observed") || sameWord(word, "substitute") || isYearsWord(word);
    }
    static bool isYearsWord(std::string_view word) { return sameWord(word, "from") || sameWord(word, "until"); }

    // [observed | substitute [WEEKDAY...]] [from YEAR] [until YEAR]
    bool readTail(Words words, Tail& tail)
    {
        std::size_t i = 0;
        if (i < words.size() && sameWord(words[i], "observed")) {
            tail.move = HolidayRules::Move::observed;
            ++i;
        } else if (i < words.size() && sameWord(words[i], "substitute")) {
            tail.move = HolidayRules::Move::substitute;
            for (++i; i < words.size() && !isYearsWord(words[i]); ++i) {
                const std::optional<std::uint16_t> weekday = weekdayOf(words[i]);
                if (!weekday)
                    return fail(HolidayProblem::unknownWeekday, words[i]);
                tail.movesFrom = static_cast<std::uint8_t>(tail.movesFrom | (1u << *weekday));
            }
        }
        bool fromGiven = false, untilGiven = false;
        for (; i < words.size(); i += 2) {
            const bool from = sameWord(words[i], "from");
            bool& given = from ? fromGiven : untilGiven;
            if (!isYearsWord(words[i]) || given)
                return fail(HolidayProblem::notARule, line);
            given = true;
            const std::optional<std::uint16_t> year = i + 1 < words.size() ? yearOf(words[i + 1]) : std::nullopt;
            if (!year)
                return fail(HolidayProblem::notAYear, line);
            (from ? tail.years.first : tail.years.last) = *year;
        }
        if (tail.years.first > tail.years.last)
            return fail(HolidayProblem::yearsBackward, line);
        return true;
    }

    static std::optional<std::uint16_t> yearOf(std::string_view word)
    {
        const std::optional<long long> year = isDigit(word[0]) ? integerOf(word) : std::nullopt;
        if (!year || *year < earliestDate.year() || *year > latestDate.year())
            return std::nullopt;
        return static_cast<std::uint16_t>(*year);
    }

    bool add(Day& day, const Tail& tail)
    {
        if (auto* rule = std::get_if<HolidayRules::YearlyRule>(&day)) {
            rule->move = tail.move;
            rule->movesFrom = tail.movesFrom;
            rule->years = tail.years;
            // The same rule again, as a generated file may have it thousands of times, is kept once.
            if (rules.yearlyRules.empty() || !(rules.yearlyRules.back() == *rule))
                rules.yearlyRules.push_back(std::move(*rule));
            return true;
        }
        if (tail.move != HolidayRules::Move::none && !std::holds_alternative<HolidayRules::DayRange>(day))
            return fail(HolidayProblem::movedRange, line);
        if (auto* range = std::get_if<HolidayRules::YearlyRange>(&day)) {
            range->years = tail.years;
            rules.yearlyRanges.push_back(*range);
            return true;
        }
        auto& days = std::get<HolidayRules::DayRange>(day);
        if (tail.move != HolidayRules::Move::none && days.first != days.last)
            return fail(HolidayProblem::movedRange, line);
        if (!tail.years.every())
            return fail(HolidayProblem::yearsOnADate, line);
        days.move = tail.move;
        days.movesFrom = tail.movesFrom;
        rules.days.push_back(days);
        return true;
    }

    // work DAY [from YEAR] [until YEAR]: a working day once, or every year.
    bool addWork(Day& day, const Tail& tail)
    {
        if (tail.move != HolidayRules::Move::none)
            return fail(HolidayProblem::workMoved, line);
        if (auto* rule = std::get_if<HolidayRules::YearlyRule>(&day)) {
            rule->years = tail.years;
            rules.workRules.push_back(std::move(*rule));
            return true;
        }
        if (auto* range = std::get_if<HolidayRules::YearlyRange>(&day)) {
            range->years = tail.years;
            rules.workRanges.push_back(*range);
            return true;
        }
        const auto& days = std::get<HolidayRules::DayRange>(day);
        if (days.first != days.last)
            return fail(HolidayProblem::workTakesOneDate);
        if (!tail.years.every())
            return fail(HolidayProblem::yearsOnADate, line);
        rules.workDays.push_back(days.first);
        return true;
    }

    // between-holidays [weekends] [from YEAR] [until YEAR]
    bool readBetweenHolidays(const std::vector<std::string_view>& words)
    {
        const bool weekends = words.size() > 1 && sameWord(words[1], "weekends");
        Tail tail;
        if (!readTail(Words(words).subspan(weekends ? 2 : 1), tail))
            return false;
        if (tail.move != HolidayRules::Move::none)
            return fail(HolidayProblem::notARule, line);
        rules.betweenHolidays.push_back({weekends, tail.years, name});
        return true;
    }

    // The day a rule's words give, or why they give none.
    std::optional<Day> readDay(Words words)
    {
        if (words.empty()) {
            fail(HolidayProblem::notARule, line);
            return std::nullopt;
        }
        const std::string_view first = words[0];
        for (const auto& [word, term] : solarTermWords)
            if (sameWord(first, word))
                return readSolarTerm(words, term);
        for (std::size_t i = 0; i < otherCalendarWords.size(); ++i)
            if (sameWord(first, otherCalendarWords[i]))
                return readOtherCalendarDay(words, static_cast<OtherCalendar>(i));
        if (words.size() >= 2 && isCalendarName(first) && isOtherCalendarDayShaped(words[1]))
            return fail(HolidayProblem::unknownCalendar, first), std::nullopt;
        if (words.size() == 3 && isDigit(first[0]))
            return readNthWeekday(words);
        if (words.size() == 3 && weekdayOf(first))
            return readWeekdayNear(words);
        const std::string_view easter = startsWithWord(first, orthodoxEasterWord) ? orthodoxEasterWord
                                        : startsWithWord(first, easterWord)       ? easterWord
                                                                                  : std::string_view();
        if (!easter.empty() && words.size() != 1)
            return fail(HolidayProblem::easterAlone, easter), std::nullopt;
        if (words.size() != 1)
            return fail(HolidayProblem::notARule, line), std::nullopt;
        if (!easter.empty())
            return readEaster(first, easter);
        if (const std::size_t mark = first.find(rangeMark); mark != std::string_view::npos)
            return readRange(first.substr(0, mark), first.substr(mark + rangeMark.size()));
        if (first.starts_with("--")) {
            const std::optional<HolidayRules::Yearly> yearly = readYearly(first);
            if (!yearly)
                return std::nullopt;
            return yearlyRule(*yearly);
        }
        if (!isDigit(first[0]))
            return fail(HolidayProblem::notARule, first), std::nullopt;
        const std::optional<TDate> date = readDate(first);
        if (!date)
            return std::nullopt;
        return HolidayRules::DayRange{*date, *date, HolidayRules::Move::none, name};
    }

    Day yearlyRule(HolidayRules::YearlyDate date) const { return HolidayRules::YearlyRule{std::move(date), HolidayRules::Move::none, name}; }

    // TERM ZONE
    std::optional<Day> readSolarTerm(Words words, SolarTerm term)
    {
        if (words.size() > 2)
            return fail(HolidayProblem::solarTermNotARule, line), std::nullopt;
        Result<TimeZone, std::string> zone = readTimeZone(words.size() > 1 ? words[1] : std::string_view());
        if (!zone)
            return fail(HolidayProblem::notATimeZone, words.size() > 1 ? words[1] : std::string_view(), zone.error()), std::nullopt;
        return yearlyRule(HolidayRules::SolarTermDay{term, std::move(*zone)});
    }

    // CALENDAR MM-DD[+N|-N]
    std::optional<Day> readOtherCalendarDay(Words words, OtherCalendar calendar)
    {
        if (words.size() != 2)
            return fail(words.size() < 2 ? HolidayProblem::notAnOtherCalendarDay : HolidayProblem::notARule,
                        words.size() < 2 ? words[0] : line),
                   std::nullopt;
        const std::optional<HolidayRules::OtherCalendarDate> date = readOtherCalendarDate(words[1], calendar);
        if (!date)
            return std::nullopt;
        if (!otherCalendarsAvailable())
            return fail(HolidayProblem::otherCalendarsUnavailable, words[0]), std::nullopt;
        return yearlyRule(*date);
    }

    // MM-DD, MM-DD+N or MM-DD-N: MM 01..12 with L for a leap month, DD 01..30 or last.
    std::optional<HolidayRules::OtherCalendarDate> readOtherCalendarDate(std::string_view word, OtherCalendar calendar)
    {
        const auto refuse = [&](HolidayProblem kind, std::string_view detail = {}) {
            fail(kind, word, detail);
            return std::nullopt;
        };
        if (!isOtherCalendarDayShaped(word))
            return refuse(HolidayProblem::notAnOtherCalendarDay);
        const int month = (word[0] - '0') * 10 + (word[1] - '0');
        const bool leap = word[2] == 'L' || word[2] == 'l';
        std::string_view rest = word.substr(leap ? 4 : 3);
        int day = 0;
        const bool last = startsWithWord(rest, lastDayWord);
        if (last) {
            rest.remove_prefix(lastDayWord.size());
        } else if (rest.size() >= 2 && isDigit(rest[0]) && isDigit(rest[1])) {
            day = (rest[0] - '0') * 10 + (rest[1] - '0');
            rest.remove_prefix(2);
        } else {
            return refuse(HolidayProblem::notAnOtherCalendarDay);
        }
        std::optional<long long> offset = 0;
        if (!rest.empty())
            offset = rest[0] == '+' || rest[0] == '-' ? integerOf(rest) : std::nullopt;
        if (!offset)
            return refuse(HolidayProblem::notAnOtherCalendarDay);
        if (month < 1 || month > 12)
            return refuse(HolidayProblem::notAMonth);
        if (!last && (day < 1 || day > longestOtherMonth))
            return refuse(HolidayProblem::notAnOtherCalendarDayOfMonth);
        const bool leapMonths = calendar == OtherCalendar::chinese || calendar == OtherCalendar::dangi
                                || (calendar == OtherCalendar::hebrew && month == 12);
        if (leap && !leapMonths)
            return refuse(HolidayProblem::noSuchLeapMonth, otherCalendarWords[static_cast<std::size_t>(calendar)]);
        if (*offset < -otherCalendarOffsetLimit || *offset > otherCalendarOffsetLimit)
            return refuse(HolidayProblem::otherCalendarOffsetTooLarge);
        return HolidayRules::OtherCalendarDate{
            OtherDate{calendar, static_cast<std::uint8_t>(month), leap, last ? lastDayOfMonth : static_cast<std::uint8_t>(day)},
            static_cast<int>(*offset)};
    }

    bool readWeekend(const std::vector<std::string_view>& words)
    {
        if (weekendGiven)
            return fail(HolidayProblem::weekendTwice);
        weekendGiven = true;
        std::uint8_t mask = 0;
        for (std::size_t i = 1; i < words.size(); ++i) {
            const std::optional<std::uint16_t> weekday = weekdayOf(words[i]);
            if (!weekday)
                return fail(HolidayProblem::unknownWeekday, words[i]);
            mask = static_cast<std::uint8_t>(mask | (1u << *weekday));
        }
        rules.weekendMask = mask;
        return true;
    }

    // include FILE [categories LIST] [work-categories LIST]. The file's name
    // may hold blanks: it ends before the first option's word, or at a word
    // ending in .ics that more words follow.
    bool readInclude()
    {
        const std::string_view rest = trimmed(line.substr(includeWord.size()));
        const std::vector<std::string_view> words = wordsOf(rest, true);
        std::size_t options = 1;
        while (options < words.size() && !isCategoriesWord(words[options]) && !endsWithWord(words[options - 1], ".ics"))
            ++options;
        const std::string_view path = words.empty() ? rest : textFrom(words.front(), words[options - 1]);
        if (path.empty())
            return fail(HolidayProblem::includeWithoutFile);
        EventCategories categories;
        for (std::size_t i = options; i < words.size();) {
            const std::string_view option = words[i++];
            if (!isCategoriesWord(option))
                return fail(HolidayProblem::unknownIncludeOption, option);
            // The list, which may go on after a blank that follows or precedes a comma.
            const std::size_t first = i;
            while (i < words.size() && !isCategoriesWord(words[i])
                   && (i == first || words[i - 1].ends_with(',') || words[i].starts_with(',')))
                ++i;
            const std::string_view list = first < i ? textFrom(words[first], words[i - 1]) : std::string_view();
            std::vector<std::string>& into = sameWord(option, workCategoriesWord) ? categories.workingDays : categories.daysOff;
            if (!readCategories(list, into))
                return fail(HolidayProblem::categoriesWithoutList, list, option);
        }
        if (!include)
            return fail(HolidayProblem::includeOutsideFile);
        return readIncluded(path, categories);
    }

    // "Public Holiday",Festival: categories split at commas outside quotes,
    // each in foldedCase; none empty.
    static bool readCategories(std::string_view list, std::vector<std::string>& into)
    {
        if (list.empty())
            return false;
        while (true) {
            std::size_t end = 0;
            for (bool quoted = false; end < list.size() && (quoted || list[end] != ','); ++end)
                quoted ^= list[end] == '"';
            std::string_view item = trimmed(list.substr(0, end));
            if (item.size() >= 2 && item.front() == '"' && item.back() == '"')
                item = trimmed(item.substr(1, item.size() - 2));
            if (item.empty() || item.find('"') != std::string_view::npos)
                return false;
            into.push_back(foldedCase(item));
            if (end == list.size())
                return true;
            list.remove_prefix(end + 1);
        }
    }

    bool readIncluded(std::string_view path, const EventCategories& categories = {})
    {
        if (Result<void, HolidayFileError> included = include(path, categories, rules); !included) {
            // An error without a file is this line's own (a loop, too deep).
            error = std::move(included.error());
            included_ = !error.file.empty();
            return false;
        }
        return true;
    }

    // A shipped calendar, read as an include of its file.
    bool readCountry(const std::vector<std::string_view>& words)
    {
        if (words.size() != 2)
            return fail(HolidayProblem::countryWithoutCode);
        if (!include)
            return fail(HolidayProblem::countryOutsideFile);
        const Result<std::string, std::string> file = countryFile(words[1]);
        if (!file)
            return fail(HolidayProblem::unknownCountry, words[1], file.error());
        return readIncluded(*file);
    }

    // The last year whose announced days the file holds; the earliest of
    // several files counts.
    bool readKnownUntil(const std::vector<std::string_view>& words)
    {
        const std::optional<TDate> date = words.size() == 2 ? readDate(std::string(words[1]) + "-12-31") : std::nullopt;
        if (!date)
            return fail(HolidayProblem::knownUntilWithoutYear);
        const int year = date->year();
        if (rules.knownUntil == 0 || year < rules.knownUntil)
            rules.knownUntil = year;
        return true;
    }

    std::optional<HolidayRules::Yearly> readYearly(std::string_view word)
    {
        const std::string_view rest = word.substr(2);
        const bool shaped = rest.size() == 5 && isDigit(rest[0]) && isDigit(rest[1]) && rest[2] == '-' && isDigit(rest[3])
                            && isDigit(rest[4]);
        const auto month = static_cast<std::uint16_t>(shaped ? (rest[0] - '0') * 10 + (rest[1] - '0') : 0);
        const auto day = static_cast<std::uint16_t>(shaped ? (rest[3] - '0') * 10 + (rest[4] - '0') : 0);
        // 29 February is a day off in the years that have it: check against a leap year.
        if (!TDate::isValidDayInMonth(month, day, 2000)) {
            fail(HolidayProblem::notAMonthAndDay, word);
            return std::nullopt;
        }
        return HolidayRules::Yearly{month, day};
    }

    std::optional<Day> readRange(std::string_view from, std::string_view to)
    {
        if (from.starts_with("--") && to.starts_with("--")) {
            const std::optional<HolidayRules::Yearly> first = readYearly(from);
            const std::optional<HolidayRules::Yearly> last = first ? readYearly(to) : std::nullopt;
            if (!last)
                return std::nullopt;
            return HolidayRules::YearlyRange{*first, *last, name};
        }
        if (from.starts_with("--") || to.starts_with("--"))
            return fail(HolidayProblem::mixedRange, std::string(from) + std::string(rangeMark) + std::string(to)), std::nullopt;
        const std::optional<TDate> first = readDate(from);
        const std::optional<TDate> last = first ? readDate(to) : std::nullopt;
        if (!last)
            return std::nullopt;
        if (*last < *first)
            return fail(HolidayProblem::backwardRange, std::string(from) + std::string(rangeMark) + std::string(to)), std::nullopt;
        return HolidayRules::DayRange{*first, *last, HolidayRules::Move::none, name};
    }

    std::optional<Day> readEaster(std::string_view word, std::string_view keyword)
    {
        const std::string_view offsetText = word.substr(keyword.size());
        std::optional<long long> offset = 0;
        if (!offsetText.empty())
            offset = offsetText[0] == '+' || offsetText[0] == '-' ? integerOf(offsetText) : std::nullopt;
        if (!offset)
            return fail(HolidayProblem::notAnEasterForm, word, keyword), std::nullopt;
        if (*offset < -easterOffsetLimit || *offset > easterOffsetLimit)
            return fail(HolidayProblem::easterOffsetTooLarge, word), std::nullopt;
        const int days = static_cast<int>(*offset);
        if (keyword == orthodoxEasterWord)
            return yearlyRule(HolidayRules::FromOrthodoxEaster{days});
        return yearlyRule(HolidayRules::FromEaster{days});
    }

    std::optional<Day> readNthWeekday(Words words)
    {
        const std::optional<long long> month = integerOf(words[0]);
        if (!month || *month < 1 || *month > 12)
            return fail(HolidayProblem::notAMonth, words[0]), std::nullopt;
        const std::optional<std::uint16_t> weekday = weekdayOf(words[1]);
        if (!weekday)
            return fail(HolidayProblem::unknownWeekday, words[1]), std::nullopt;
        const std::optional<long long> nth = integerOf(words[2]);
        if (!nth || *nth == 0 || *nth < -5 || *nth > 5)
            return fail(HolidayProblem::weekOutOfRange, words[2]), std::nullopt;
        return yearlyRule(HolidayRules::NthWeekday{static_cast<std::uint16_t>(*month), *weekday, static_cast<int>(*nth)});
    }

    // WEEKDAY before|after --MM-DD
    std::optional<Day> readWeekdayNear(Words words)
    {
        const bool after = sameWord(words[1], "after");
        if (!after && !sameWord(words[1], "before"))
            return fail(HolidayProblem::notARule, line), std::nullopt;
        if (!words[2].starts_with("--"))
            return fail(HolidayProblem::notAMonthAndDay, words[2]), std::nullopt;
        const std::optional<HolidayRules::Yearly> day = readYearly(words[2]);
        if (!day)
            return std::nullopt;
        return yearlyRule(HolidayRules::WeekdayNear{*day, *weekdayOf(words[0]), after});
    }

};

// The nth given weekday of a month (nth < 0 counts from the end), or no date.
TDate nthWeekday(std::uint16_t year, const HolidayRules::NthWeekday& rule)
{
    const TDate first(1, rule.month, year);
    const std::uint16_t length = daysInMonth(first);
    if (rule.nth > 0) {
        // The added 7 keeps the remainder from going negative. Fourth Thursday of November 2026:
        // the 1st is a Sunday, (4 - 7 + 7) % 7 = 4, so the first Thursday is the 5th and the
        // fourth is 5 + 21 = 26.
        const int firstMatch = 1 + (rule.weekday - first.weekday() + 7) % 7;
        const int day = firstMatch + 7 * (rule.nth - 1);
        // TDate(0, 0, 0) stands for no such day in this month, so a caller must test the result
        // before using it.
        return day <= length ? TDate(static_cast<std::uint16_t>(day), rule.month, year) : TDate(0, 0, 0);
    }
    const TDate last(length, rule.month, year);
    // The same count back from the month's end. Last Monday of May 2026: the 31st is a Sunday, (7
    // - 1 + 7) % 7 = 6, so it is the 25th; nth = -1 takes off no further weeks.
    const int lastMatch = length - (last.weekday() - rule.weekday + 7) % 7;
    const int day = lastMatch - 7 * (-rule.nth - 1);
    return day >= 1 ? TDate(static_cast<std::uint16_t>(day), rule.month, year) : TDate(0, 0, 0);
}

TDate shifted(TDate easter, int offset)
{
    // The sum is made in signed numbers because the offset may be negative: 5 April 2026 with -2
    // gives 3 April.
    return TDate::fromJulianDay(static_cast<std::uint32_t>(static_cast<int>(easter.julianDay()) + offset));
}

// No date in a year without the day itself (29 February); the weekday may
// fall in the year before or after.
TDate weekdayNear(std::uint16_t year, const HolidayRules::WeekdayNear& rule)
{
    const TDate day(rule.day.day, rule.day.month, year);
    if (!day.isValid())
        return day;
    const int weekday = day.weekday();
    return shifted(day, rule.after ? (rule.weekday - weekday + 6) % 7 + 1 : -((weekday - rule.weekday + 6) % 7 + 1));
}

}

std::uint32_t HolidayRules::nameIndex(std::string_view name)
{
    if (name.empty())
        return noName;
    // The index offered is the place that the name will take in names, so the append below must
    // follow at once for a new name; otherwise later indexes would point to the wrong text. A
    // known name gets its old index back and is stored once.
    const auto [at, added] = nameIndexes.try_emplace(std::string(name), static_cast<std::uint32_t>(names.size()));
    if (added)
        names.emplace_back(name);
    return at->second;
}

HolidayRules::YearDates HolidayRules::datesIn(const YearlyDate& date, std::uint16_t year)
{
    YearDates dates;
    if (const auto* yearly = std::get_if<Yearly>(&date))
        dates.add(TDate(yearly->day, yearly->month, year));
    else if (const auto* easter = std::get_if<FromEaster>(&date))
        dates.add(shifted(westernEaster(year), easter->offset));
    else if (const auto* easter = std::get_if<FromOrthodoxEaster>(&date))
        dates.add(shifted(orthodoxEaster(year), easter->offset));
    else if (const auto* near = std::get_if<WeekdayNear>(&date))
        dates.add(weekdayNear(year, *near));
    else if (const auto* solarTerm = std::get_if<SolarTermDay>(&date))
        dates.add(solarTermDate(solarTerm->term, year, solarTerm->zone));
    else if (const auto* other = std::get_if<OtherCalendarDate>(&date))
        for (TDate day : otherCalendarDatesIn(other->date, other->offset, year))
            dates.add(day);
    else
        dates.add(nthWeekday(year, std::get<NthWeekday>(date)));
    return dates;
}

Result<void, HolidayFileError> readHolidayRules(std::string_view text, HolidayRules& rules, bool& weekendGiven,
                                                const IncludeReader& include)
{
    if (text.substr(0, 3) == "\xEF\xBB\xBF")   // a byte-order mark some editors write
        text.remove_prefix(3);
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos)
        return std::unexpected(HolidayFileError{HolidayProblem::notText, {},
                                                static_cast<int>(std::count(text.begin(), text.begin() + nul, '\n')) + 1});
    int lineNumber = 0;
    bool firstRule = true;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        std::string_view comment;
        if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) {
            comment = trimmed(line.substr(hash + 1));
            line = line.substr(0, hash);
        }
        const std::vector<std::string_view> words = wordsOf(line);
        if (words.empty())
            continue;
        LineReader reader{rules, weekendGiven, include, trimmed(line), rules.nameIndex(comment)};
        if (!reader.read(words)) {
            if (reader.included())
                return std::unexpected(std::move(reader.error));
            HolidayFileError error = std::move(reader.error);
            error.line = lineNumber;
            // A file that does not begin with a rule is not quoted: it may be anything.
            const HolidayProblem kind = error.kind;
            const bool dateShaped = error.found.size() > 5 && std::all_of(error.found.begin(), error.found.begin() + 4, isDigit)
                                    && error.found[4] == '-';
            if (firstRule && (kind == HolidayProblem::notARule
                              || ((kind == HolidayProblem::notADate || kind == HolidayProblem::dateRefused) && !dateShaped)))
                error = {HolidayProblem::notHolidayFile, {}, lineNumber};
            return std::unexpected(std::move(error));
        }
        firstRule = false;
    }
    return {};
}

Result<HolidayRules, HolidayFileError> readHolidayRules(std::string_view text)
{
    HolidayRules rules;
    bool weekendGiven = false;
    if (Result<void, HolidayFileError> read = readHolidayRules(text, rules, weekendGiven, {}); !read)
        return std::unexpected(std::move(read.error()));
    return rules;
}
