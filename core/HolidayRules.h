#pragma once
// The user's own days off, read from a plain text file that the user edits.
// One rule a line; '#' starts a comment, and the text after a rule's '#'
// names its days; blank lines are ignored:
//
//   weekend fri sat            the weekdays that are never working days (sat sun when not given)
//   2026-12-24                 one day off, in any of the operands' forms (2026-W52-4, 2026-358)
//   2026-12-24..2026-12-31     every day from the first to the last
//   --12-25 # Christmas Day    the same day off every year, named
//   --07-20..--08-02           the same days every year; --12-30..--01-02 crosses the year's end
//   easter+1                   relative to Western Easter Sunday (easter-2 is Good Friday)
//   orthodox-easter-2          relative to Orthodox Easter Sunday (the Julian computus)
//   11 thu 4                   the 4th Thursday of November; -1 for the last
//   mon before --05-25         the last Monday before 25 May; sat after --06-19 the first Saturday after 19 June
//   --07-04 observed           on a Saturday taken on the Friday before, on a Sunday on the Monday after
//   --12-25 substitute         on a weekend day taken on the next working day not already off
//   --02-11 substitute sun     moved only from the weekdays given
//   march-equinox Asia/Tokyo   the day of the March equinox in a zone (an ICU name or +09:00, UTC+8);
//                              also september-equinox and qingming; observed and substitute may follow
//   chinese 12-last            a day of another calendar (OtherCalendars): CALENDAR MM-DD, MM-DD+N or
//   islamic 12-10-1            MM-DD-N, CALENDAR one of chinese dangi islamic islamic-civil hebrew persian,
//   hebrew 12L-14              MM 01..12 with L for a leap month (Hebrew 12L: Adar I), DD 01..30 or last;
//                              each of its days in a Gregorian year (Eid al-Fitr twice in 2000);
//                              observed, substitute and the years may follow, and work takes it
//   9 mon 3 from 2003          a yearly rule in its years only, both included (after its move, if any);
//   --09-15 until 2002         outside them it gives no day, nothing moves onto it or away from it
//   work 2026-10-10            a working day whatever else falls on it; a day off on it does not move,
//   work --10-10 from 2025     and a substitute moves past it; any yearly rule, with its years
//   between-holidays           a working day between two days off by the rules (weekends: a weekend
//                              day counts as off), once the moves are placed; from/until may follow
//   include us.ics             the rules of another file (relative to this one's folder)
//   include cn.ics categories "Public Holiday",Festival work-categories Workday
//                              of a calendar, only the events of those CATEGORIES are days off,
//                              and those of the work-categories are working days (make-up days)
//   country DE-BY              the rules of a shipped calendar (CountryCalendars)
//   known-until 2027           the last year whose announced days the file holds
//
// A name may be given in several languages, " | " between them, each but
// the first after its language and a colon (HolidayNames):
//
//   --01-01 # New Year's Day | fr: Jour de l'an | de: Neujahr
//
// Keywords and weekdays may be in any case. A line that cannot be read is
// refused with its number and what is wrong with it; nothing of the file is
// used then. Identical rules count once.

#include "core/HolidayError.h"
#include "core/HolidayLimits.h"
#include "core/OtherCalendars.h"
#include "core/Recurrence.h"
#include "core/Result.h"
#include "core/SolarTerms.h"
#include "date/TDate.h"

#include <array>
#include <compare>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

struct HolidayRules {
    // Where a day off goes when it falls on a weekend.
    enum class Move : std::uint8_t { none, observed, substitute };
    static constexpr std::uint32_t noName = 0xFFFFFFFF;

    // A day off every year: on a month and day, relative to an Easter, or
    // on the nth weekday of a month.
    struct Yearly {
        std::uint16_t month, day;
        auto operator<=>(const Yearly&) const = default;
    };
    struct FromEaster {
        int offset;
        auto operator<=>(const FromEaster&) const = default;
    };
    struct FromOrthodoxEaster {
        int offset;
        auto operator<=>(const FromOrthodoxEaster&) const = default;
    };
    struct NthWeekday {
        std::uint16_t month, weekday;   // weekday 1 = Monday
        int nth;                        // -1 = the last
        auto operator<=>(const NthWeekday&) const = default;
    };
    // The first given weekday after a month and day, or the last before it
    // (never the day itself): Victoria Day is the Monday before 25 May.
    struct WeekdayNear {
        Yearly day;
        std::uint16_t weekday;   // 1 = Monday
        bool after;
        auto operator<=>(const WeekdayNear&) const = default;
    };
    // The day of an equinox or of Qingming in a zone; none outside 1000..3000.
    struct SolarTermDay {
        SolarTerm term;
        TimeZone zone;
        auto operator<=>(const SolarTermDay&) const = default;
    };
    // A day of another calendar, moved by offset days; none, one or two a
    // Gregorian year (an Islamic day twice in 2000).
    struct OtherCalendarDate {
        OtherDate date;
        int offset;
        auto operator<=>(const OtherCalendarDate&) const = default;
    };
    using YearlyDate = std::variant<Yearly, FromEaster, FromOrthodoxEaster, NthWeekday, WeekdayNear, SolarTermDay, OtherCalendarDate>;

    // The days a rule gives in one Gregorian year: two at most.
    struct YearDates {
        std::array<TDate, 2> dates{};
        std::uint8_t count = 0;
        void add(TDate date) { if (date.isValid() && count < dates.size()) dates[count++] = date; }
        const TDate* begin() const { return dates.data(); }
        const TDate* end() const { return dates.data() + count; }
    };

    // The years a yearly rule holds, both included.
    struct Years {
        std::uint16_t first = 0, last = 0xFFFF;
        bool contains(int year) const { return year >= first && year <= last; }
        bool every() const { return first == 0 && last == 0xFFFF; }
        auto operator<=>(const Years&) const = default;
    };

    struct YearlyRule {
        YearlyDate date;
        Move move = Move::none;
        std::uint32_t name = noName;   // index into names
        std::uint8_t movesFrom = 0;    // weekday bits a substitute moves from; 0: the weekend
        Years years = {};
        bool operator==(const YearlyRule&) const = default;
    };
    // Every day from first to last each year; last before first crosses the
    // year's end (its year is the one it begins in).
    struct YearlyRange {
        Yearly first, last;
        std::uint32_t name = noName;
        Years years = {};
    };
    // Every day from first to last once (one day: first == last); only a
    // single day moves.
    struct DayRange {
        TDate first, last;
        Move move = Move::none;
        std::uint32_t name = noName;
        std::uint8_t movesFrom = 0;    // as a yearly rule's
    };
    // A working day between two days off becomes a day off; weekends: a
    // weekend day counts as off on either side.
    struct BetweenHolidays {
        bool weekends = false;
        Years years = {};
        std::uint32_t name = noName;
        auto operator<=>(const BetweenHolidays&) const = default;
    };

    // An iCalendar event with an RRULE: its days are worked out a year at a
    // time where a question needs them, never listed one by one.
    struct RecurringDays {
        TDate start;                    // DTSTART, the first day
        std::uint32_t length = 1;       // days each time lasts
        std::vector<Recurrence> rules = {};   // each RRULE
        std::vector<TDate> added = {};        // RDATE
        std::vector<TDate> removed = {};      // EXDATE, and the days that other events replace; sorted
        std::uint32_t name = noName;
        bool working = false;           // its days are working days, whatever else is off
    };

    std::uint8_t weekendMask = (1u << 6) | (1u << 7);   // bit n: ISO weekday n is off (Saturday, Sunday)
    std::vector<YearlyRule> yearlyRules;
    std::vector<YearlyRange> yearlyRanges;
    std::vector<DayRange> days;
    std::vector<RecurringDays> recurring;
    std::vector<TDate> workDays;
    std::vector<YearlyRule> workRules;        // yearly working days (never moved)
    std::vector<YearlyRange> workRanges;
    std::vector<BetweenHolidays> betweenHolidays;
    std::vector<std::string> names;
    int knownUntil = 0;   // the last year the announced days are known (0: every year's are)
    std::unordered_map<std::string, std::uint32_t> nameIndexes;   // names[i] -> i

    bool isWeekend(TDate date) const { return (weekendMask >> date.weekday()) & 1u; }
    // Whether a day off on the date moves by a substitute with these weekday bits.
    bool movesFrom(std::uint8_t weekdays, TDate date) const { return ((weekdays ? weekdays : weekendMask) >> date.weekday()) & 1u; }
    // The index of a name in names, added when new; noName for an empty name.
    std::uint32_t nameIndex(std::string_view name);

    // The days the rule gives in a year before any move: none for no 29
    // February, no fifth Monday, no leap month.
    static YearDates datesIn(const YearlyDate& date, std::uint16_t year);
};

// What an include line asks of an iCalendar file, each category in
// foldedCase: with `daysOff`, only its events of one of them are days off;
// its events of one of `workingDays` are working days. Both empty: every
// event is a day off.
struct EventCategories {
    std::vector<std::string> daysOff, workingDays;
    bool empty() const { return daysOff.empty() && workingDays.empty(); }
    auto operator<=>(const EventCategories&) const = default;
};

// Reads the rules of an included file into the same rules; the refusal when
// it cannot (its file and line are the included file's).
using IncludeReader =
    std::function<Result<void, HolidayFileError>(std::string_view path, const EventCategories& categories, HolidayRules& rules)>;

// The rules, or the first line that cannot be read (the error's file left
// empty). `weekendGiven` tells whether a file read before has set the
// weekend. Without an include reader, an include line is refused. A text
// whose first rule is no rule (nor a date-shaped word) is not taken for
// rules at all (notHolidayFile, with its line), and one with a NUL byte is
// not text (notText): nothing of a file that is not rules is quoted.
Result<HolidayRules, HolidayFileError> readHolidayRules(std::string_view text);
Result<void, HolidayFileError> readHolidayRules(std::string_view text, HolidayRules& rules, bool& weekendGiven,
                                                const IncludeReader& include);

