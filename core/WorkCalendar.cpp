#include "core/WorkCalendar.h"

#include "core/Easter.h"
#include "core/HolidayNames.h"
#include "core/Translate.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <span>
#include <tuple>
#include <vector>
#include <utility>

namespace {
constexpr std::uint32_t firstDay() { return earliestDate.julianDay(); }
constexpr std::uint32_t lastDay() { return latestDate.julianDay(); }
// Both ends count: 3182029 - 2361222 + 1 = 820808 days, which fill 12825 words of 64 bits and 8
// bits of one more.
constexpr std::uint32_t rangeDays() { return lastDay() - firstDay() + 1; }

// A year's day as its place in a leap year, 0 for 1 January .. 365 for 31
// December, so that one mask holds the days of the month of every year.
constexpr int leapDayPlace = 59;   // 29 February
int placeInLeapYear(HolidayRules::Yearly day)
{
    static constexpr std::array<int, 12> before = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};
    // 1 March is 60 + 1 - 1 = 60 in every year; whoever turns a place back into a date must take
    // one off after February in a common year. The month must be 1..12, as it indexes the table
    // unchecked.
    return before[day.month - 1] + day.day - 1;
}

// A year's places as its Julian days.
struct YearPlaces {
    std::uint32_t newYear;
    bool leap;
    explicit YearPlaces(std::uint16_t year) : newYear(TDate(1, 1, year).julianDay()), leap(TDate::isLeapYear(year)) {}

    // None for 29 February of a common year.
    std::optional<std::uint32_t> dayAt(int place) const
    {
        if (leap || place < leapDayPlace)
            return newYear + static_cast<std::uint32_t>(place);
        if (place > leapDayPlace)
            return newYear + static_cast<std::uint32_t>(place - 1);
        return std::nullopt;
    }
};

// Each day of a yearly range in the year it begins in, the days after its
// crossing of the year's end in the next.
template<typename Each>
void forEachDayOfRange(const HolidayRules::YearlyRange& range, std::uint16_t year, Each each)
{
    const int first = placeInLeapYear(range.first), last = placeInLeapYear(range.last);
    YearPlaces places(year);
    for (int place = first;; place = (place + 1) % 366) {
        if (place == 0 && first != 0)
            places = YearPlaces(static_cast<std::uint16_t>(year + 1));
        if (const std::optional<std::uint32_t> day = places.dayAt(place))
            each(*day);
        if (place == last)
            break;
    }
}

// Whether the yearly range holds the date, and in the years it is given for.
bool rangeHolds(const HolidayRules::YearlyRange& range, TDate date)
{
    const int place = placeInLeapYear({date.month(), date.dayOfMonth()});
    const int first = placeInLeapYear(range.first), last = placeInLeapYear(range.last);
    if (first <= last)
        return place >= first && place <= last && range.years.contains(date.year());
    return (place >= first && range.years.contains(date.year())) || (place <= last && range.years.contains(date.year() - 1));
}

// Where a yearly rule puts its day: rules alike in this are placed once.
auto placement(const HolidayRules::YearlyRule& rule) { return std::tie(rule.date, rule.move, rule.movesFrom, rule.years); }

// A day on a Saturday goes to the Friday before, on a Sunday to the Monday after.
TDate observedDay(TDate day)
{
    // Saturday and Sunday are meant literally here, whatever weekend the rules set.
    const std::uint16_t weekday = day.weekday();
    return weekday == 6 ? TDate::fromJulianDay(day.julianDay() - 1)
           : weekday == 7 ? TDate::fromJulianDay(day.julianDay() + 1)
                          : day;
}

// Rules that place no day of their own: only the weekend is off.
bool givesOnlyWeekend(const HolidayRules& rules)
{
    return rules.yearlyRules.empty() && rules.yearlyRanges.empty() && rules.days.empty() && rules.recurring.empty()
           && rules.workDays.empty() && rules.workRules.empty() && rules.workRanges.empty() && rules.betweenHolidays.empty();
}

// Working days among the Julian days 0 .. julianDay (day 0 is a Monday).
std::uint32_t workingUpTo(const std::array<std::uint8_t, 8>& weekWorking, std::uint32_t julianDay)
{
    // Whole weeks first, then the part week. Under sat sun, day 8 (a Tuesday) makes 9 days: one
    // week of 5 and 2 more, so 7.
    return (julianDay + 1) / 7 * weekWorking[7] + weekWorking[(julianDay + 1) % 7];
}

bool inRange(std::uint32_t julianDay) { return julianDay >= firstDay() && julianDay <= lastDay(); }

using Word = std::uint64_t;
constexpr int wordBits = 64;

// Sets the bits from .. to - 1, a word at a time.
void setBits(std::vector<Word>& bits, std::uint32_t from, std::uint32_t to)
{
    while (from < to) {
        const std::uint32_t inWord = from % wordBits, count = std::min<std::uint32_t>(wordBits - inWord, to - from);
        const Word mask = count == wordBits ? ~Word{0} : ((Word{1} << count) - 1) << inWord;
        bits[from / wordBits] |= mask;
        from += count;
    }
}

// dst's bit i + shift |= src's bit i, for the bits dst has.
void orInto(std::vector<Word>& dst, std::span<const Word> src, std::int64_t shift)
{
    const std::int64_t dstBits = static_cast<std::int64_t>(dst.size()) * wordBits;
    for (std::size_t w = 0; w < src.size(); ++w) {
        if (!src[w])
            continue;
        const std::int64_t at = static_cast<std::int64_t>(w) * wordBits + shift;   // where src's word begins in dst
        if (at <= -wordBits || at >= dstBits)
            continue;
        const std::int64_t word = at >= 0 ? at / wordBits : -1;
        const int rest = static_cast<int>(((at % wordBits) + wordBits) % wordBits);
        if (word >= 0)
            dst[static_cast<std::size_t>(word)] |= src[w] << rest;
        if (rest && word + 1 < static_cast<std::int64_t>(dst.size()))
            dst[static_cast<std::size_t>(word + 1)] |= src[w] >> (wordBits - rest);
    }
}

// Every set bit spread over the `length` bits from it: the days of times
// that last `length` days, from their starts. Doubling the reach each pass
// costs the words times log2(length), whatever the length.
void spread(std::vector<Word>& bits, std::uint32_t length)
{
    const auto orShifted = [&](std::uint32_t by) {
        const std::size_t words = by / wordBits;
        const int rest = static_cast<int>(by % wordBits);
        for (std::size_t w = bits.size(); w-- > words;) {
            const std::size_t from = w - words;
            Word moved = bits[from] << rest;
            if (rest && from > 0)
                moved |= bits[from - 1] >> (wordBits - rest);
            bits[w] |= moved;
        }
    };
    std::uint32_t reach = 1;   // every bit now covers this many from its start
    while (reach * 2 <= length) {
        orShifted(reach);
        reach *= 2;
    }
    if (reach < length)
        orShifted(length - reach);
}

// The rule's days in a year, with the year's Easters computed once; none
// outside the rule's years.
struct YearDays {
    // The year must stay the first member: the Easters below are initialized from it, in order of
    // declaration.
    std::uint16_t year;
    TDate western = westernEaster(year), orthodox = orthodoxEaster(year);

    HolidayRules::YearDates datesOf(const HolidayRules::YearlyRule& rule) const
    {
        HolidayRules::YearDates dates;
        if (!rule.years.contains(year))
            return dates;
        if (const auto* easter = std::get_if<HolidayRules::FromEaster>(&rule.date))
            dates.add(TDate::fromJulianDay(static_cast<std::uint32_t>(static_cast<int>(western.julianDay()) + easter->offset)));
        else if (const auto* easter = std::get_if<HolidayRules::FromOrthodoxEaster>(&rule.date))
            dates.add(TDate::fromJulianDay(static_cast<std::uint32_t>(static_cast<int>(orthodox.julianDay()) + easter->offset)));
        else
            dates = HolidayRules::datesIn(rule.date, year);
        return dates;
    }
};

// A rule may land in the year before or after its own (Easter with a large
// offset, 1 January observed on 31 December).
constexpr int yearsAround = 1;

// A moved day's name, in the messages' language as the name itself is.
std::string observedName(const std::string& name) { return formatted(_("%s (observed)"), {name}); }
std::string substituteName(const std::string& name) { return formatted(_("%s (substitute day)"), {name}); }

void appendOnce(std::vector<std::string>& names, std::string name)
{
    if (std::find(names.begin(), names.end(), name) == names.end())
        names.push_back(std::move(name));
}
}

WorkCalendar::WorkCalendar(HolidayRules rules, Layout layout) : rules_(std::move(rules))
{
    // The weekend repeats every seven days: one mask for each weekday a word can start on.
    for (std::uint32_t start = 0; start < 7; ++start)
        for (int bit = 0; bit < wordBits; ++bit)
            if ((rules_.weekendMask >> ((start + static_cast<std::uint32_t>(bit)) % 7 + 1)) & 1u)
                weekendFrom_[start] |= Word{1} << bit;
    for (std::uint32_t weekday = 0; weekday < 7; ++weekday)
        weekWorking_[weekday + 1] = static_cast<std::uint8_t>(weekWorking_[weekday] + !((rules_.weekendMask >> (weekday + 1)) & 1u));
    if (givesOnlyWeekend(rules_)) {
        totalWorking_ = rank(lastDay());
        laid_ = Laid::whole;
    } else if (layout == Layout::whole) {
        need(firstDay(), lastDay());
    }

    // The named rules, each once, for namesOn().
    for (const HolidayRules::YearlyRule& rule : rules_.yearlyRules)
        if (rule.name != HolidayRules::noName)
            namedRules_.push_back(rule);
    const auto named = [](const HolidayRules::YearlyRule& rule) { return std::tuple_cat(placement(rule), std::tie(rule.name)); };
    std::sort(namedRules_.begin(), namedRules_.end(), [&](const auto& a, const auto& b) { return named(a) < named(b); });
    namedRules_.erase(std::unique(namedRules_.begin(), namedRules_.end(), [&](const auto& a, const auto& b) { return named(a) == named(b); }),
                      namedRules_.end());
    for (const HolidayRules::DayRange& days : rules_.days)
        if (days.name != HolidayRules::noName) {
            namedDays_.push_back(days);
            longestNamedDays_ = std::max(longestNamedDays_, days.last.julianDay() - days.first.julianDay());
        }
    std::sort(namedDays_.begin(), namedDays_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

void WorkCalendar::need(std::uint32_t from, std::uint32_t to) const
{
    if (laid_ == Laid::whole || (laid_ == Laid::years && from >= trustedFirst_ && to <= trustedLast_))
        return;
    // A year on either side holds every day that a rule moves into the days asked about
    // (a substitute could come from further only across a whole year of days off).
    constexpr std::uint32_t fewYears = 4 * 366, besideYears = 366;
    // The days already trusted stay so, and the whole years of the days are
    // laid out: a year asked about a day at a time (its list of days off)
    // lays out once, not every year there is from its second day on.
    const std::uint32_t first = laid_ == Laid::years ? std::min(from, trustedFirst_) : from;
    const std::uint32_t last = laid_ == Laid::years ? std::max(to, trustedLast_) : to;
    if (last - first <= fewYears) {
        const std::uint32_t yearFirst = std::max(firstDay(), TDate(1, 1, TDate::fromJulianDay(first).year()).julianDay());
        const std::uint32_t yearLast = std::min(lastDay(), TDate(31, 12, TDate::fromJulianDay(last).year()).julianDay());
        layOutDays(std::max(firstDay(), yearFirst > besideYears ? yearFirst - besideYears : 0), std::min(lastDay(), yearLast + besideYears));
        trustedFirst_ = yearFirst;
        trustedLast_ = yearLast;
        laid_ = Laid::years;
        return;
    }
    layOutDays(firstDay(), lastDay());
    trustedFirst_ = first_;
    trustedLast_ = last_;
    laid_ = Laid::whole;
}

void WorkCalendar::layOutDays(std::uint32_t first, std::uint32_t last) const
{
    first_ = first;
    last_ = last;
    totalWorking_ = 0;
    movedNames_.clear();
    betweenNames_.clear();
    off_.assign((tableDays() + wordBits - 1) / wordBits, 0);
    placeWorkDays();
    Substitutes substitutes;
    placeYearlyRules(substitutes);
    placeDays(substitutes);
    placeRecurring(false, off_);
    placeSubstitutes(substitutes);
    placeBetweenHolidays();
    std::vector<Word> work = std::exchange(worked_, {});
    work.resize(off_.size());
    works_.resize(off_.size());
    worksBefore_.resize(off_.size());
    for (std::size_t w = 0; w < off_.size(); ++w) {
        Word bits = (~(weekendBits(w) | off_[w])) | work[w];
        if (w + 1 == off_.size() && tableDays() % wordBits != 0)
            bits &= (Word{1} << (tableDays() % wordBits)) - 1;
        works_[w] = bits;
        worksBefore_[w] = totalWorking_;
        totalWorking_ += static_cast<std::uint32_t>(std::popcount(bits));
    }
    off_ = {};
    std::sort(movedNames_.begin(), movedNames_.end());
    movedNames_.erase(std::unique(movedNames_.begin(), movedNames_.end()), movedNames_.end());
}

void WorkCalendar::setOff(std::uint32_t julianDay) const
{
    if (!inTable(julianDay))
        return;
    const std::uint32_t i = julianDay - first_;
    off_[i / wordBits] |= Word{1} << (i % wordBits);
}

bool WorkCalendar::isOff(std::uint32_t julianDay) const
{
    const std::uint32_t i = julianDay - first_;
    return inTable(julianDay) && ((off_[i / wordBits] >> (i % wordBits)) & 1u);
}

bool WorkCalendar::isWorked(std::uint32_t julianDay) const
{
    const std::uint32_t i = julianDay - first_;
    return !worked_.empty() && inTable(julianDay) && ((worked_[i / wordBits] >> (i % wordBits)) & 1u);
}

void WorkCalendar::placeWorkDays() const
{
    worked_.clear();
    const bool workingEvents = std::any_of(rules_.recurring.begin(), rules_.recurring.end(), [](const auto& event) { return event.working; });
    if (rules_.workDays.empty() && rules_.workRules.empty() && rules_.workRanges.empty() && !workingEvents)
        return;
    worked_.assign(off_.size(), 0);
    const auto setWorked = [this](std::uint32_t julianDay) {
        if (!inTable(julianDay))
            return;
        const std::uint32_t i = julianDay - first_;
        worked_[i / wordBits] |= Word{1} << (i % wordBits);
    };
    for (TDate day : rules_.workDays)
        setWorked(day.julianDay());
    placeRecurring(true, worked_);
    if (rules_.workRules.empty() && rules_.workRanges.empty())
        return;
    const int firstYear = dateconv::toCivil(first_).year, lastYear = dateconv::toCivil(last_).year;
    for (int year = firstYear - yearsAround; year <= lastYear + yearsAround; ++year) {
        const auto y = static_cast<std::uint16_t>(year);
        const YearDays days{y};
        for (const HolidayRules::YearlyRule& rule : rules_.workRules)
            for (const TDate day : days.datesOf(rule))
                setWorked(day.julianDay());
        for (const HolidayRules::YearlyRange& range : rules_.workRanges)
            if (range.years.contains(year))
                forEachDayOfRange(range, y, setWorked);
    }
}

void WorkCalendar::placeYearlyRules(Substitutes& substitutes) const
{
    // Every unmoved day of the month and yearly range is one mask of the year's days.
    std::array<bool, 366> inMask{};
    const auto masked = [](const HolidayRules::YearlyRule& rule) {
        return std::holds_alternative<HolidayRules::Yearly>(rule.date) && rule.move == HolidayRules::Move::none && rule.years.every();
    };
    for (const HolidayRules::YearlyRule& rule : rules_.yearlyRules)
        if (masked(rule))
            inMask[static_cast<std::size_t>(placeInLeapYear(std::get<HolidayRules::Yearly>(rule.date)))] = true;
    std::vector<HolidayRules::YearlyRange> rangesOfYears;
    for (const HolidayRules::YearlyRange& range : rules_.yearlyRanges) {
        if (!range.years.every()) {
            rangesOfYears.push_back(range);
            continue;
        }
        const int first = placeInLeapYear(range.first), last = placeInLeapYear(range.last);
        for (int place = first;; place = (place + 1) % 366) {
            inMask[static_cast<std::size_t>(place)] = true;
            if (place == last)
                break;
        }
    }
    std::vector<int> places;
    for (int place = 0; place < 366; ++place)
        if (inMask[static_cast<std::size_t>(place)])
            places.push_back(place);

    // The other rules, each once; a substitute keeps the names it is given.
    struct Other {
        HolidayRules::YearlyRule rule;
        std::uint32_t names;   // index into substitutes.names
    };
    std::vector<const HolidayRules::YearlyRule*> rules;   // sorted as pointers: a rule is much larger
    for (const HolidayRules::YearlyRule& rule : rules_.yearlyRules)
        if (!masked(rule))
            rules.push_back(&rule);
    const auto named = [](const HolidayRules::YearlyRule* rule) { return std::tuple_cat(placement(*rule), std::tie(rule->name)); };
    std::sort(rules.begin(), rules.end(), [&](auto a, auto b) { return named(a) < named(b); });
    rules.erase(std::unique(rules.begin(), rules.end(), [&](auto a, auto b) { return named(a) == named(b); }), rules.end());
    std::vector<Other> others;
    for (const HolidayRules::YearlyRule* rule : rules) {
        if (others.empty() || placement(others.back().rule) != placement(*rule)) {
            others.push_back({*rule, static_cast<std::uint32_t>(substitutes.names.size())});
            substitutes.names.emplace_back();
        }
        if (rule->name != HolidayRules::noName)
            substitutes.names.back().push_back(rule->name);
    }

    const int firstYear = dateconv::toCivil(first_).year, lastYear = dateconv::toCivil(last_).year;
    for (int year = firstYear - yearsAround; year <= lastYear + yearsAround; ++year) {
        const auto y = static_cast<std::uint16_t>(year);
        const YearPlaces days(y);
        for (int place : places)
            if (const std::optional<std::uint32_t> day = days.dayAt(place))
                setOff(*day);
        for (const HolidayRules::YearlyRange& range : rangesOfYears)
            if (range.years.contains(year))
                forEachDayOfRange(range, y, [this](std::uint32_t day) { setOff(day); });
        if (others.empty())
            continue;
        const YearDays ruleDays{y};
        for (const Other& other : others) {
            const HolidayRules::YearlyRule& rule = other.rule;
            for (const TDate day : ruleDays.datesOf(rule)) {
                // A working day on the rule's own day cancels it, and its move with it.
                if (rule.move != HolidayRules::Move::none && isWorked(day.julianDay()))
                    continue;
                if (rule.move == HolidayRules::Move::observed)
                    setOff(observedDay(day).julianDay());
                else if (rule.move == HolidayRules::Move::substitute && rules_.movesFrom(rule.movesFrom, day))
                    substitutes.days.emplace_back(day.julianDay(), other.names);
                else
                    setOff(day.julianDay());
            }
        }
    }
}

void WorkCalendar::placeDays(Substitutes& substitutes) const
{
    // Each once; the names of one day that substitutes stay together, so that it moves once.
    const auto key = [](const HolidayRules::DayRange& d) { return std::tuple(d.first, d.last, d.move, d.movesFrom, d.name); };
    std::sort(rules_.days.begin(), rules_.days.end(), [&](const auto& a, const auto& b) { return key(a) < key(b); });
    rules_.days.erase(std::unique(rules_.days.begin(), rules_.days.end(), [&](const auto& a, const auto& b) { return key(a) == key(b); }),
                      rules_.days.end());
    const HolidayRules::DayRange* lastMoved = nullptr;
    for (const HolidayRules::DayRange& days : rules_.days) {
        if (days.move != HolidayRules::Move::none && isWorked(days.first.julianDay()))
            continue;   // cancelled by a working day, and not moved
        if (days.move == HolidayRules::Move::observed) {
            setOff(observedDay(days.first).julianDay());
        } else if (days.move == HolidayRules::Move::substitute && rules_.movesFrom(days.movesFrom, days.first)) {
            if (!lastMoved || lastMoved->first != days.first || lastMoved->movesFrom != days.movesFrom) {
                substitutes.days.emplace_back(days.first.julianDay(), static_cast<std::uint32_t>(substitutes.names.size()));
                substitutes.names.emplace_back();
            }
            lastMoved = &days;
            if (days.name != HolidayRules::noName)
                substitutes.names.back().push_back(days.name);
        } else {
            const std::uint32_t first = std::max(days.first.julianDay(), first_);
            const std::uint32_t last = std::min(days.last.julianDay(), last_);
            if (first <= last)
                setBits(off_, first - first_, last - first_ + 1);
        }
    }
}

void WorkCalendar::placeSubstitutes(Substitutes& substitutes) const
{
    if (substitutes.days.empty())
        return;
    // In date order: a day already taken by an earlier one is not free.
    std::sort(substitutes.days.begin(), substitutes.days.end());
    // The first free day at or after each day of the range (one past the
    // range for none), found by following `next` and shortening the path:
    // many days off in a row cost once, not once for every day moved past them.
    const std::uint32_t days = tableDays();
    std::vector<std::uint32_t> next(days + 1);
    for (std::size_t w = 0; w < off_.size(); ++w) {
        const Word taken = weekendBits(w) | off_[w] | (worked_.empty() ? Word{0} : worked_[w]);
        for (std::uint32_t i = static_cast<std::uint32_t>(w * wordBits), end = std::min<std::uint32_t>(i + wordBits, days); i < end; ++i)
            next[i] = (taken >> (i % wordBits)) & 1u ? i + 1 : i;
    }
    next[days] = days;
    const auto firstFree = [&](std::uint32_t i) {
        std::uint32_t root = i;
        while (next[root] != root)
            root = next[root];
        while (next[i] != root)
            i = std::exchange(next[i], root);
        return root;
    };
    for (const auto& [from, names] : substitutes.days) {
        // Before the range only the weekend is known: a day moved from there stays there.
        std::uint32_t start = from + 1;
        while (start < first_ && rules_.isWeekend(TDate::fromJulianDay(start)))
            ++start;
        if (start < first_ || start > last_)
            continue;
        start -= first_;
        const std::uint32_t free = firstFree(start);
        if (free == days)
            continue;   // no working day is left in the range
        const std::uint32_t day = first_ + free;
        setOff(day);
        next[free] = free + 1;
        for (std::uint32_t name : substitutes.names[names])
            movedNames_.push_back({day, name});
    }
}

WorkCalendar::Word WorkCalendar::weekendBits(std::size_t word) const
{
    return weekendFrom_[(first_ + word * wordBits) % 7];   // Julian day 0 is a Monday
}

void WorkCalendar::placeBetweenHolidays() const
{
    if (rules_.betweenHolidays.empty())
        return;
    std::sort(rules_.betweenHolidays.begin(), rules_.betweenHolidays.end());
    rules_.betweenHolidays.erase(std::unique(rules_.betweenHolidays.begin(), rules_.betweenHolidays.end()), rules_.betweenHolidays.end());
    // A word at a time: a free working day whose neighbours' bits are both
    // set. Days made here do not make more: each side is looked at as the
    // moves left it.
    const std::size_t words = off_.size();
    const auto workedBits = [this](std::size_t w) { return worked_.empty() ? Word{0} : worked_[w]; };
    std::vector<Word> made(words), side(words);
    for (const HolidayRules::BetweenHolidays& rule : rules_.betweenHolidays) {
        for (std::size_t w = 0; w < words; ++w)
            side[w] = (off_[w] | (rule.weekends ? weekendBits(w) : Word{0})) & ~workedBits(w);
        // The rule's years as days of the table, from .. to - 1.
        const auto yearStart = [](int year) { return dateconv::toJulianDay(1, 1, static_cast<std::uint16_t>(year)); };
        const std::uint32_t firstYearDay = yearStart(std::max<int>(rule.years.first, earliestDate.year()));
        const std::uint32_t afterYears = rule.years.last >= latestDate.year() ? last_ + 1 : yearStart(rule.years.last + 1);
        if (std::max(first_, firstYearDay) >= std::min(last_ + 1, afterYears))
            continue;
        const std::uint32_t from = std::max(first_, firstYearDay) - first_, to = std::min(last_ + 1, afterYears) - first_;
        for (std::size_t w = from / wordBits; w <= (to - 1) / wordBits; ++w) {
            const Word before = (side[w] << 1) | (w > 0 ? side[w - 1] >> (wordBits - 1) : Word{0});
            const Word after = (side[w] >> 1) | (w + 1 < words ? side[w + 1] << (wordBits - 1) : Word{0});
            Word bits = ~(weekendBits(w) | off_[w] | workedBits(w)) & before & after;
            const std::uint32_t wordStart = static_cast<std::uint32_t>(w * wordBits);
            if (from > wordStart)
                bits &= ~Word{0} << (from - wordStart);
            if (to < wordStart + wordBits)
                bits &= (Word{1} << (to - wordStart)) - 1;
            made[w] |= bits;
            for (; bits && rule.name != HolidayRules::noName; bits &= bits - 1)
                betweenNames_.push_back({first_ + wordStart + static_cast<std::uint32_t>(std::countr_zero(bits)), rule.name});
        }
    }
    for (std::size_t w = 0; w < words; ++w)
        off_[w] |= made[w];
    std::sort(betweenNames_.begin(), betweenNames_.end());
}

void WorkCalendar::placeRecurring(bool working, std::vector<Word>& into) const
{
    std::vector<Word> starts;
    for (HolidayRules::RecurringDays& event : rules_.recurring) {
        if (event.working != working)
            continue;
        // The bits begin early enough for a time that began before the range to reach into it.
        const std::uint32_t base = std::max(event.start.julianDay(), first_ > event.length ? first_ - event.length + 1 : 0);
        if (base > last_)
            continue;
        starts.assign((last_ - base + wordBits) / wordBits, 0);
        for (Recurrence& rule : event.rules) {
            std::uint32_t lastStart = event.start.julianDay();
            // Without a COUNT, the years before the table's are not looked at.
            const bool toTheEnd = last_ == lastDay();
            forEachRecurrenceYear(rule, event.start, TDate::fromJulianDay(last_), [&](std::uint16_t year, const YearBits& days) {
                const std::uint32_t newYear = dateconv::toJulianDay(1, 1, year);
                orInto(starts, days, std::int64_t{newYear} - base);
                for (std::size_t w = days.size(); rule.count && w-- > 0;)
                    if (days[w]) {
                        lastStart = std::max(lastStart, newYear + static_cast<std::uint32_t>(w * wordBits + 63 - std::countl_zero(days[w])));
                        break;
                    }
                return true;
            }, dateconv::toCivil(base).year);
            // Its COUNT as the day it ends, so that naming a day need not count from the start.
            if (rule.count && toTheEnd) {
                rule.until = TDate::fromJulianDay(lastStart);
                rule.count.reset();
            }
        }
        const std::uint32_t size = static_cast<std::uint32_t>(starts.size() * wordBits);
        for (TDate day : event.added)
            if (day.julianDay() >= base && day.julianDay() - base < size)
                starts[(day.julianDay() - base) / wordBits] |= Word{1} << ((day.julianDay() - base) % wordBits);
        for (TDate day : event.removed)
            if (day.julianDay() >= base && day.julianDay() - base < size)
                starts[(day.julianDay() - base) / wordBits] &= ~(Word{1} << ((day.julianDay() - base) % wordBits));
        spread(starts, event.length);
        orInto(into, starts, std::int64_t{base} - first_);
    }
}

bool WorkCalendar::beginsWithin(const HolidayRules::RecurringDays& event, std::uint32_t first, std::uint32_t last)
{
    if (last < event.start.julianDay())
        return false;
    const auto removed = [&](std::uint32_t day) {
        return std::binary_search(event.removed.begin(), event.removed.end(), TDate::fromJulianDay(day));
    };
    for (TDate day : event.added)
        if (day.julianDay() >= first && day.julianDay() <= last && !removed(day.julianDay()))
            return true;
    bool found = false;
    for (const Recurrence& rule : event.rules)
        forEachRecurrenceYear(
            rule, event.start, TDate::fromJulianDay(last),
            [&](std::uint16_t year, const YearBits& days) {
                const std::uint32_t newYear = dateconv::toJulianDay(1, 1, year);
                for (std::size_t w = 0; w < days.size() && !found; ++w)
                    for (Word word = days[w]; word && !found; word &= word - 1) {
                        const std::uint32_t day = newYear + static_cast<std::uint32_t>(w * wordBits) + static_cast<std::uint32_t>(std::countr_zero(word));
                        found = day >= first && day <= last && !removed(day);
                    }
                return !found;
            },
            dateconv::toCivil(std::max(first, event.start.julianDay())).year);
    return found;
}

bool WorkCalendar::isWorkingDay(TDate date) const
{
    if (!inRange(date.julianDay()))
        return !rules_.isWeekend(date);
    need(date.julianDay(), date.julianDay());
    if (works_.empty())
        return !rules_.isWeekend(date);
    const std::uint32_t i = date.julianDay() - first_;
    return (works_[i / wordBits] >> (i % wordBits)) & 1u;
}

bool WorkCalendar::isHoliday(TDate date) const
{
    return inRange(date.julianDay()) && !rules_.isWeekend(date) && !isWorkingDay(date);
}

std::uint32_t WorkCalendar::rank(std::uint32_t julianDay) const
{
    if (julianDay < first_)
        return 0;
    if (julianDay > last_)
        return totalWorking_;
    if (works_.empty())
        return workingUpTo(weekWorking_, julianDay) - workingUpTo(weekWorking_, first_ - 1);
    const std::uint32_t i = julianDay - first_;
    const int bits = static_cast<int>(i % wordBits) + 1;
    const Word upTo = bits == wordBits ? ~Word{0} : (Word{1} << bits) - 1;
    return worksBefore_[i / wordBits] + static_cast<std::uint32_t>(std::popcount(works_[i / wordBits] & upTo));
}

std::uint32_t WorkCalendar::select(std::uint32_t n) const
{
    if (works_.empty()) {
        // The mth working day from Julian day 0 is in week (m - 1) / perWeek,
        // on the weekday with (m - 1) % perWeek working days before it.
        const std::uint32_t m = n + workingUpTo(weekWorking_, first_ - 1), perWeek = weekWorking_[7];
        const auto before = static_cast<std::uint8_t>((m - 1) % perWeek);
        const auto through = std::upper_bound(weekWorking_.begin() + 1, weekWorking_.end(), before);
        return (m - 1) / perWeek * 7 + static_cast<std::uint32_t>(through - weekWorking_.begin() - 1);
    }
    // The last word with fewer than n working days before it holds the nth.
    const auto after = std::upper_bound(worksBefore_.begin(), worksBefore_.end(), n - 1);
    const std::size_t w = static_cast<std::size_t>(after - worksBefore_.begin()) - 1;
    Word bits = works_[w];
    for (std::uint32_t skip = n - worksBefore_[w] - 1; skip > 0; --skip)
        bits &= bits - 1;
    return first_ + static_cast<std::uint32_t>(w * wordBits) + static_cast<std::uint32_t>(std::countr_zero(bits));
}

std::uint32_t WorkCalendar::workingDaysBetween(TDate a, TDate b) const
{
    const std::uint32_t from = std::min(a.julianDay(), b.julianDay()), to = std::max(a.julianDay(), b.julianDay());
    need(from, to);
    return rank(to) - rank(from);
}

Result<TDate> WorkCalendar::stepWorkingDays(TDate date, std::uint32_t count, Direction direction) const
{
    if (count == 0)
        return date;
    need(date.julianDay() - 1, date.julianDay());
    // A step that leaves the years laid out is taken again over the whole range.
    const auto beyond = [this](std::uint32_t day) { return laid_ != Laid::whole && (day < trustedFirst_ || day > trustedLast_); };
    if (direction == Direction::forward) {
        const std::uint64_t n = std::uint64_t{rank(date.julianDay())} + count;
        if (laid_ != Laid::whole && (n > totalWorking_ || beyond(select(static_cast<std::uint32_t>(n))))) {
            need(firstDay(), lastDay());
            return stepWorkingDays(date, count, direction);
        }
        if (n > totalWorking_)
            return std::unexpected(Refusal::afterLatest);
        return TDate::fromJulianDay(select(static_cast<std::uint32_t>(n)));
    }
    const std::uint32_t before = rank(date.julianDay() - 1);
    if (laid_ != Laid::whole && (before < count || beyond(select(before - count + 1)))) {
        need(firstDay(), lastDay());
        return stepWorkingDays(date, count, direction);
    }
    if (before < count)
        return std::unexpected(Refusal::beforeEarliest);
    return TDate::fromJulianDay(select(before - count + 1));
}

std::vector<std::string> WorkCalendar::namesOn(TDate date) const
{
    if (inRange(date.julianDay()))
        need(date.julianDay(), date.julianDay());
    std::vector<std::string> names;
    // In the user's language where the rules give it.
    const auto nameOf = [this](std::uint32_t name) { return shownName(rules_.names[name]); };
    for (int year = date.year() - yearsAround; year <= date.year() + yearsAround; ++year) {
        const YearDays days{static_cast<std::uint16_t>(year)};
        for (const HolidayRules::YearlyRule& rule : namedRules_)
            for (const TDate day : days.datesOf(rule)) {
                if (day == date)
                    appendOnce(names, nameOf(rule.name));
                else if (rule.move == HolidayRules::Move::observed && observedDay(day) == date)
                    appendOnce(names, observedName(nameOf(rule.name)));
            }
    }
    for (const HolidayRules::YearlyRange& range : rules_.yearlyRanges)
        if (range.name != HolidayRules::noName && rangeHolds(range, date))
            appendOnce(names, nameOf(range.name));
    const auto from = std::lower_bound(namedDays_.begin(), namedDays_.end(), date.julianDay() - longestNamedDays_ - 1,
                                       [](const HolidayRules::DayRange& days, std::uint32_t day) { return days.first.julianDay() < day; });
    for (auto at = from; at != namedDays_.end() && at->first.julianDay() <= date.julianDay() + 1; ++at) {
        if (at->first.julianDay() <= date.julianDay() && date.julianDay() <= at->last.julianDay())
            appendOnce(names, nameOf(at->name));
        else if (at->move == HolidayRules::Move::observed && observedDay(at->first) == date)
            appendOnce(names, observedName(nameOf(at->name)));
    }
    for (const HolidayRules::RecurringDays& event : rules_.recurring)
        if (event.name != HolidayRules::noName
            && beginsWithin(event, date.julianDay() >= event.length ? date.julianDay() - event.length + 1 : 0, date.julianDay()))
            appendOnce(names, nameOf(event.name));
    const auto moved = std::equal_range(movedNames_.begin(), movedNames_.end(), MovedName{date.julianDay(), 0},
                                        [](const MovedName& a, const MovedName& b) { return a.julianDay < b.julianDay; });
    for (auto at = moved.first; at != moved.second; ++at)
        appendOnce(names, substituteName(nameOf(at->name)));
    const auto between = std::equal_range(betweenNames_.begin(), betweenNames_.end(), MovedName{date.julianDay(), 0},
                                          [](const MovedName& a, const MovedName& b) { return a.julianDay < b.julianDay; });
    for (auto at = between.first; at != between.second; ++at)
        appendOnce(names, nameOf(at->name));
    return names;
}
