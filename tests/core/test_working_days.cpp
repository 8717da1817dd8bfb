// The rules' edges, worked by hand; the broad agreement with an independent
// calendar is test_reference's.

#include "core/DateForms.h"
#include "core/HolidayFile.h"
#include "core/HolidaySource.h"
#include "core/Span.h"
#include "core/SpanText.h"
#include "core/WorkCalendar.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>
#include <unistd.h>

namespace {

// The text must be a date within the range: a refusal has no value to dereference.
TDate d(const char* text) { return *readDate(text); }
std::string textOf(std::optional<TDate> date) { return date ? isoDateText(*date) : "none"; }
// Tells apart the two refusals that a step out of the range gives; the overload above serves
// readers that give only a date or nothing.
std::string textOf(const Result<TDate>& date)
{
    if (date)
        return isoDateText(*date);
    return date.error() == Refusal::afterLatest ? "after the latest" : date.error() == Refusal::beforeEarliest ? "before the earliest" : "refused";
}

std::string errorOf(std::string_view text)
{
    const auto rules = readHolidayRules(text);
    return rules ? "accepted" : holidayErrorText(rules.error()).substr(std::string_view("line ").size());
}

}

TEST(Span, isToldEveryWay)
{
    // The later date comes first, and the span is still counted from the earlier one. 429 days are
    // 61 weeks and 2 days. One year leads to 2026-12-30, two months more to 2027-02-28, as
    // February has no 30th, and 4 days remain to 4 March.
    const Span s = spanBetween(d("2027-03-04"), d("2025-12-30"));
    EXPECT_EQ(s.days, 429u);
    EXPECT_EQ(s.daysBothEnds, 430u);
    EXPECT_EQ(s.weeks, 61u);
    EXPECT_EQ(s.weekDays, 2u);
    EXPECT_EQ(s.years, 1u);
    EXPECT_EQ(s.months, 2u);
    EXPECT_EQ(s.monthDays, 4u);
    // A month from the 31st ends on the shorter month's last day.
    EXPECT_EQ(isoDateText(addMonths(d("2024-01-31"), 1)), "2024-02-29");
    EXPECT_EQ(isoDateText(addMonths(d("2023-01-31"), 1)), "2023-02-28");
    // The widest span the range allows, which shows that the counts hold from end to end.
    const Span whole = spanBetween(earliestDate, latestDate);
    EXPECT_EQ(whole.days, 820807u);
    EXPECT_EQ(whole.years, 2247u);
}

TEST(Span, inWords)
{
    // Without rules the calendar has only the Saturday and Sunday weekend. From Tuesday
    // 2025-12-30, 61 weeks hold 305 working days and end on a Tuesday; the Wednesday and Thursday
    // after it make 307.
    const WorkCalendar office;
    const Span s = spanBetween(d("2025-12-30"), d("2027-03-04"));
    EXPECT_EQ(spanSummary(s, office.workingDaysBetween(d("2025-12-30"), d("2027-03-04"))),
             "429 days (430 counting both ends) \u00B7 61 weeks, 2 days \u00B7 1 year, 2 months, 4 days \u00B7 307 working days");
    // Two months lead to 1 May and 29 days remain; the same 90 days are 12 weeks and 6 days. Zero
    // takes the plural, "0 years", and the next span shows the singular.
    const Span short_ = spanBetween(d("2026-03-01"), d("2026-05-30"));
    EXPECT_EQ(yearsMonthsDays(short_) + "; " + weeksAndDays(short_), "0 years, 2 months, 29 days; 12 weeks, 6 days");
    const Span one = spanBetween(d("2025-01-01"), d("2026-02-09"));
    EXPECT_EQ(yearsMonthsDays(one) + "; " + weeksAndDays(one), "1 year, 1 month, 8 days; 57 weeks, 5 days");
    EXPECT_EQ(spanSummary(spanBetween(d("2026-12-22"), d("2026-12-22")), 0),
             "0 days (1 counting both ends) \u00B7 0 weeks, 0 days \u00B7 0 years, 0 months, 0 days \u00B7 0 working days");
}

// The earlier date is left out and the later one counted, whichever is given first. From Friday to
// Monday only the Monday counts, and a date to itself gives 0.
TEST(WorkingDays, countTheLaterEnd)
{
    const WorkCalendar office;
    EXPECT_EQ(office.workingDaysBetween(d("2026-12-18"), d("2026-12-21")), 1u);   // Friday to Monday
    EXPECT_EQ(office.workingDaysBetween(d("2026-12-21"), d("2026-12-18")), 1u);
    EXPECT_EQ(office.workingDaysBetween(d("2026-12-21"), d("2026-12-21")), 0u);
    EXPECT_EQ(textOf(office.stepWorkingDays(d("2026-12-19"), 1, WorkCalendar::Direction::forward)), "2026-12-21");
    EXPECT_EQ(textOf(office.stepWorkingDays(d("2026-12-20"), 1, WorkCalendar::Direction::backward)), "2026-12-18");
    // Zero steps stay on the date even when it is a Saturday; only a step of one or more has to
    // land on a working day.
    EXPECT_EQ(textOf(office.stepWorkingDays(d("2026-12-19"), 0, WorkCalendar::Direction::forward)), "2026-12-19");
    // The latest date is a Friday and the earliest a Thursday, so the next working day lies
    // outside the range on either side, and the step is refused instead of stopping at the limit.
    EXPECT_EQ(textOf(office.stepWorkingDays(latestDate, 1, WorkCalendar::Direction::forward)), "after the latest");
    EXPECT_EQ(textOf(office.stepWorkingDays(earliestDate, 1, WorkCalendar::Direction::backward)), "before the earliest");
}

TEST(WorkingDays, aWorkDayWinsOverEverything)
{
    const auto rules = readHolidayRules("weekend fri sat\n--10-09\nwork 2026-10-09\nwork 2026-10-10\n2026-10-11\n");
    const WorkCalendar calendar(*rules);
    EXPECT_TRUE(calendar.isWorkingDay(d("2026-10-09")));    // a Friday, also a yearly day off
    EXPECT_TRUE(calendar.isWorkingDay(d("2026-10-10")));    // a Saturday
    EXPECT_TRUE(!calendar.isWorkingDay(d("2026-10-11")));   // a Sunday, off by its date
    EXPECT_TRUE(calendar.isWorkingDay(d("2026-10-12")));
    EXPECT_TRUE(!calendar.isWorkingDay(d("2027-10-09")));   // the yearly day off in another year
    // 9, 10 and 12 October count; the 11th is off by its date, and the 8th is the earlier end.
    EXPECT_EQ(calendar.workingDaysBetween(d("2026-10-08"), d("2026-10-12")), 3u);
}

// A weekend alone is worked out from the week. The same weekend with rules
// that change no day (a day off on a weekend day, a work day on a working
// one) is laid out in a table; for every weekend the two must agree on every
// answer, at the range's ends and for the steps that leave it.
TEST(WorkingDays, aWeekendAloneAnswersAsItsTable)
{
    std::vector<TDate> dates;
    // Ten dates from each end of the range, where steps most easily leave it; forty scattered ones
    // join them below.
    for (std::uint32_t i = 0; i < 10; ++i)
        dates.insert(dates.end(), {TDate::fromJulianDay(earliestDate.julianDay() + i), TDate::fromJulianDay(latestDate.julianDay() - i)});
    // A fixed seed, so that a failure comes back with the same dates on the next run.
    std::mt19937 random(1752);
    std::uniform_int_distribution<std::uint32_t> day(earliestDate.julianDay(), latestDate.julianDay());
    for (int i = 0; i < 40; ++i)
        dates.push_back(TDate::fromJulianDay(day(random)));

    // Each of the 128 sets of weekdays, from no weekend at all to a week with no working day.
    for (std::uint8_t weekend = 0; weekend < 128; ++weekend) {
        HolidayRules alone;
        // The weekdays use bits 1 to 7 of the mask and bit 0 stays clear, so 127 becomes 254.
        alone.weekendMask = static_cast<std::uint8_t>(weekend << 1);
        HolidayRules laidOut = alone;
        // Seven days in a row meet each weekday once. A weekend day is added as a day off and any
        // other as a work day, so no answer changes, but the calendar now has rules for single
        // dates. Swapping the two branches would change the answers and make the comparison
        // meaningless.
        for (std::uint32_t monday = d("2026-10-12").julianDay(), i = 0; i < 7; ++i) {
            const TDate sameDay = TDate::fromJulianDay(monday + i);
            if (alone.isWeekend(sameDay))
                laidOut.days.push_back({sameDay, sameDay});
            else
                laidOut.workDays.push_back(sameDay);
        }
        const WorkCalendar byWeek(alone), byTable(laidOut);

        // All working days of the range. The count between two dates leaves out the earlier one,
        // so the earliest date is added on its own if it is a working day.
        const std::uint32_t total = byTable.workingDaysBetween(earliestDate, latestDate) + byTable.isWorkingDay(earliestDate);
        // The counts around total ask for the last step that can fit and the first that cannot.
        // When all seven days are weekend, total is 0 and total - 1 wraps to 0xFFFFFFFF, the
        // largest count, which is in the list anyway.
        const std::vector<std::uint32_t> counts = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 13, 14, 15, 1000, total - 1, total, total + 1, 0xFFFFFFFF};
        // A line a date: what it is, the counts to every date, the steps from it.
        const auto answers = [&](const WorkCalendar& calendar) {
            std::vector<std::string> lines;
            for (TDate a : dates) {
                std::ostringstream out;
                out << isoDateText(a) << ' ' << calendar.isWorkingDay(a) << calendar.isHoliday(a) << calendar.namesOn(a).size() << ':';
                for (TDate b : dates)
                    out << ' ' << calendar.workingDaysBetween(a, b);
                for (std::uint32_t n : counts)
                    for (auto direction : {WorkCalendar::Direction::forward, WorkCalendar::Direction::backward})
                        out << ' ' << textOf(calendar.stepWorkingDays(a, n, direction));
                lines.push_back(out.str());
            }
            return lines;
        };
        const std::vector<std::string> week = answers(byWeek), table = answers(byTable);
        // Both lists have one line a date, so when the first iterator stops before its end the
        // second also points at a line. Only the first differing date is shown for each weekend,
        // as each line is long.
        const auto [fromWeek, fromTable] = std::mismatch(week.begin(), week.end(), table.begin(), table.end());
        if (fromWeek != week.end())
            ADD_FAILURE() << "weekend mask " << int(alone.weekendMask) << "\nby the week:  " << *fromWeek << "\nby the table: " << *fromTable;
    }
}

TEST(HolidayRules, aBadLineIsNamed)
{
    EXPECT_EQ(errorOf("weekend sat sunday"), "1: unknown weekday \"sunday\" (use mon tue wed thu fri sat sun)");
    EXPECT_EQ(errorOf("# a comment\n\n  11 thu 9 # the ninth?\n"),
             "3: the week must be 1 to 5, or -1 to -5 counted from the month's end: \"9\"");
    EXPECT_EQ(errorOf("--02-30"), "1: not a month and day in the form --MM-DD: \"--02-30\"");
    EXPECT_EQ(errorOf("easter + 1"), "1: write easter, easter+N or easter-N alone on its line");
    EXPECT_EQ(errorOf("easter+-1"), "1: write easter, easter+N or easter-N: \"easter+-1\"");
    // A first line that is no rule is not quoted: the file may be anything.
    EXPECT_EQ(errorOf("christmas"), "1: neither holiday rules nor an iCalendar file");
    EXPECT_EQ(errorOf("# mine\nroot:$y$j9T$secret:19000:0:99999:7:::\n"), "2: neither holiday rules nor an iCalendar file");
    EXPECT_EQ(errorOf("12345678\n"), "1: neither holiday rules nor an iCalendar file");
    EXPECT_EQ(errorOf("--12-25\nholiday on 2026-12-24"), "2: not a rule: \"holiday on 2026-12-24\"");
    EXPECT_EQ(errorOf(std::string_view("--12-25\n\0", 9)), "2: a NUL byte: not a text file");
    EXPECT_EQ(errorOf("weekend sat\nweekend sun"), "2: the weekend is given twice");
    EXPECT_EQ(errorOf("--12-25\n2026-12-24 2026-12-25"), "2: not a rule: \"2026-12-24 2026-12-25\"");
    // The shipped calendars' lines refuse as any other line does.
    EXPECT_EQ(errorOf("--12-25\ncountry"), "2: write one code after country, as in: country DE-BY");
    EXPECT_EQ(errorOf("--12-25\ncountry DE-BY"), "2: country is read only in a file");
    EXPECT_EQ(errorOf("known-until 2027 2028"), "1: write one year after known-until, as in: known-until 2027");
    EXPECT_EQ(errorOf("--12-25\nknown-until 4000"), "2: write one year after known-until, as in: known-until 2027");
    EXPECT_EQ(errorOf("\xEF\xBB\xBF--12-25\n  # only a comment\n"), "accepted");
    EXPECT_EQ(errorOf(""), "accepted");
}

TEST(DateForms, theLongFormReads)
{
    // The weekday may be left out, as may the space after the comma, and capitals do not matter. A
    // weekday that is given has to fit the date: 2026-12-22 is a Tuesday.
    EXPECT_EQ(textOf(readLongDate("Tuesday, December 22, 2026")), "2026-12-22");
    EXPECT_EQ(textOf(readLongDate("  december 22,2026 ")), "2026-12-22");
    EXPECT_EQ(textOf(readLongDate("Monday, December 22, 2026")), "none");   // the weekday is wrong
    EXPECT_EQ(textOf(readLongDate("Wednesday, September 13, 1752")), "1752-09-13");   // limits are the caller's
    EXPECT_EQ(textOf(readLongDate("Thursday, September 14, 1752")), "1752-09-14");
    EXPECT_EQ(textOf(readLongDate("February 29, 2023")), "none");
    EXPECT_EQ(textOf(readLongDate("December 22, 2026 and more")), "none");
}

TEST(HolidayFile, isFoundReadAndFollowed)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("tarvin-rules-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder / "tarvin");
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    setenv("HOME", "/nowhere", 1);
    EXPECT_EQ(defaultHolidayPath(), (folder / "tarvin/holidays").string());
    setenv("XDG_CONFIG_HOME", "relative/ignored", 1);
    EXPECT_EQ(defaultHolidayPath(), "/nowhere/.config/tarvin/holidays");

    const std::string path = (folder / "tarvin/holidays").string();
    EXPECT_TRUE(loadHolidayRules(path, WhenMissing::useDefaults));
    const auto missing = loadHolidayRules(path, WhenMissing::refuse);
    EXPECT_FALSE(missing);
    const auto folderItself = loadHolidayRules(folder.string(), WhenMissing::useDefaults);
    EXPECT_FALSE(folderItself);

    std::ofstream(path) << "weekend fri sat\n--12-25\nwork 2026-10-30\n1 mon 7\n";
    const auto bad = loadHolidayRules(path, WhenMissing::useDefaults);
    EXPECT_EQ(holidayErrorText(bad.error()),
             path + ", line 4: the week must be 1 to 5, or -1 to -5 counted from the month's end: \"7\"");
    std::ofstream(path) << "weekend fri sat\n--12-25\nwork 2026-10-30\n";
    const auto good = loadHolidayRules(path, WhenMissing::refuse);
    EXPECT_TRUE(WorkCalendar(*good).isWorkingDay(d("2026-10-30")));

    // The window's source follows the file as the user edits it.
    std::filesystem::remove(path);
    HolidaySource source(path);
    EXPECT_TRUE(!source.current().isWorkingDay(d("2026-12-26")));   // a Saturday, before any reading
    EXPECT_TRUE(!source.calendar().isWorkingDay(d("2026-12-26")));   // and by default
    EXPECT_FALSE(source.problem());
    std::ofstream(path) << "weekend sun\n--12-25\n";
    EXPECT_TRUE(source.calendar().isWorkingDay(d("2026-12-26")));
    EXPECT_TRUE(!source.calendar().isWorkingDay(d("2026-12-25")));
    std::ofstream(path) << "weekend sun\n--12-25\neaster+x\n";
    EXPECT_TRUE(!source.calendar().isWorkingDay(d("2026-12-26")));   // back to the defaults
    ASSERT_TRUE(source.problem());
    EXPECT_EQ(holidayErrorText(*source.problem()), path + ", line 3: write easter, easter+N or easter-N: \"easter+x\"");
    std::filesystem::remove_all(folder);
}


// A calendar laid out as asked answers as one laid out whole: a first
// question of a few years lays out only those days and a year on either side,
// and a later question beyond them, or a step that leaves them, lays out the rest.
TEST(WorkCalendar, laidOutAsAskedAnswersAsTheWhole)
{
    const auto rules = readHolidayRules("weekend fri sat\n--12-25 substitute\n--12-26 substitute\n--01-01 observed\n"
                                        "easter-2\neaster+1\n11 thu 4 substitute\n--12-30..--01-02\n2026-12-24\n"
                                        "2027-W01-4 substitute\nwork 2026-10-09\n");
    ASSERT_TRUE(rules);
    const WorkCalendar whole(*rules);
    // First questions on the days that rules before them move days onto:
    // Christmas 2027 on a Friday and Boxing Day on a Saturday (weekend fri
    // sat) go to Sunday 26 and Monday 27; New Year's Day 2028, a Saturday,
    // is observed on Friday 31 December.
    for (const char* day : {"2027-12-26", "2027-12-27", "2027-12-28", "2027-12-31", "2028-01-03"}) {
        const WorkCalendar asked(*rules, WorkCalendar::Layout::asAsked);
        ASSERT_EQ(asked.isWorkingDay(d(day)), whole.isWorkingDay(d(day))) << day;
        const WorkCalendar counted(*rules, WorkCalendar::Layout::asAsked);
        ASSERT_EQ(counted.workingDaysBetween(d(day), d("2028-01-05")), whole.workingDaysBetween(d(day), d("2028-01-05"))) << day;
    }
    std::mt19937 random(1752);
    for (int round = 0; round < 200; ++round) {
        const WorkCalendar asked(*rules, WorkCalendar::Layout::asAsked);
        const std::uint32_t range = latestDate.julianDay() - earliestDate.julianDay();
        const TDate a = TDate::fromJulianDay(earliestDate.julianDay() + random() % (range + 1));
        const TDate b = TDate::fromJulianDay(std::clamp<std::int64_t>(std::int64_t{a.julianDay()} + random() % 3000 - 1500,
                                                                       earliestDate.julianDay(), latestDate.julianDay()));
        // The first question within a few years, then a step, then a question anywhere.
        ASSERT_EQ(asked.workingDaysBetween(a, b), whole.workingDaysBetween(a, b)) << isoDateText(a) << " " << isoDateText(b);
        const std::uint32_t steps = random() % 2 ? random() % 20 : random() % 5000;
        for (auto direction : {WorkCalendar::Direction::forward, WorkCalendar::Direction::backward})
            ASSERT_EQ(textOf(asked.stepWorkingDays(b, steps, direction)), textOf(whole.stepWorkingDays(b, steps, direction)))
                << isoDateText(b) << " " << steps;
        ASSERT_EQ(asked.isWorkingDay(a), whole.isWorkingDay(a));
        const TDate c = TDate::fromJulianDay(earliestDate.julianDay() + random() % (range + 1));
        ASSERT_EQ(asked.workingDaysBetween(earliestDate, c), whole.workingDaysBetween(earliestDate, c)) << isoDateText(c);
    }
}
