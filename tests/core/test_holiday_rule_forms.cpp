// The rules' forms beyond a plain day: the equinoxes and Qingming, days of
// other calendars, a weekday before or after a day, years on a rule, yearly
// working days, substitutes from chosen weekdays and days between two days
// off; read from a file's text and laid out as working days.

#include "core/DateForms.h"
#include "core/HolidayRules.h"
#include "core/OtherCalendars.h"
#include "core/WorkCalendar.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

TDate dateOf(const char* text) { return *readDate(text); }

WorkCalendar calendarOf(const char* text)
{
    Result<HolidayRules, HolidayFileError> rules = readHolidayRules(text);
    EXPECT_TRUE(rules.has_value()) << text << (rules ? "" : ": " + holidayErrorText(rules.error()));
    return WorkCalendar(rules.value_or(HolidayRules{}));
}

TEST(SolarTermRules, JapansEquinoxDaysWithTheirSubstitutes)
{
    const WorkCalendar japan = calendarOf("march-equinox Asia/Tokyo substitute   # Vernal Equinox Day\n"
                                          "september-equinox +09:00 substitute   # Autumnal Equinox Day\n");
    EXPECT_TRUE(japan.isHoliday(dateOf("2020-03-20")));
    EXPECT_TRUE(japan.isHoliday(dateOf("2022-03-21")));
    EXPECT_FALSE(japan.isHoliday(dateOf("2022-03-20")));
    // 2018's fell on a Sunday: the Monday after is off in its place.
    EXPECT_TRUE(japan.isHoliday(dateOf("2018-09-24")));
    EXPECT_EQ(japan.namesOn(dateOf("2018-09-24")), std::vector<std::string>{"Autumnal Equinox Day (substitute day)"});
    EXPECT_EQ(japan.namesOn(dateOf("2024-09-22")), std::vector<std::string>{"Autumnal Equinox Day"});
    // Past the years the periodic terms hold there is no such day.
    const WorkCalendar weekendOnly;
    EXPECT_EQ(japan.workingDaysBetween(dateOf("3500-03-01"), dateOf("3500-03-31")),
              weekendOnly.workingDaysBetween(dateOf("3500-03-01"), dateOf("3500-03-31")));
    EXPECT_EQ(japan.workingDaysBetween(dateOf("2026-03-01"), dateOf("2026-03-31")) + 1,
              weekendOnly.workingDaysBetween(dateOf("2026-03-01"), dateOf("2026-03-31")));
}

TEST(SolarTermRules, QingmingInChinasZone)
{
    const WorkCalendar china = calendarOf("QINGMING UTC+8 # Qingming\n");
    EXPECT_TRUE(china.isHoliday(dateOf("2024-04-04")));
    EXPECT_FALSE(china.isHoliday(dateOf("2026-04-06")));
    EXPECT_EQ(china.namesOn(dateOf("2026-04-05")), std::vector<std::string>{"Qingming"});   // a Sunday, named still
}

TEST(SolarTermRules, RefusedWithTheirLine)
{
    struct Bad {
        const char* text;
        const char* says;
    };
    for (const Bad& bad : {Bad{"--01-01\nmarch-equinox\n", "not a time zone"}, Bad{"march-equinox Asia/Tokio\n", "unknown time zone \"Asia/Tokio\""},
                           Bad{"qingming +8 weekly\n", "not a rule"}, Bad{"september-equinox +25:00\n", "not a time zone"}}) {
        const Result<HolidayRules, HolidayFileError> rules = readHolidayRules(bad.text);
        ASSERT_FALSE(rules.has_value()) << bad.text;
        EXPECT_EQ(rules.error().line, std::string(bad.text).starts_with("--") ? 2 : 1) << bad.text;
        EXPECT_NE(holidayErrorText(rules.error()).find(bad.says), std::string::npos) << holidayErrorText(rules.error());
    }
}

// Rules, a day, and whether the day is off (not a working day).
struct DayCase {
    const char* rules;
    const char* day;
    bool off;
};

void expectDays(const std::vector<DayCase>& cases)
{
    for (const DayCase& c : cases) {
        const WorkCalendar calendar = calendarOf(c.rules);
        EXPECT_EQ(!calendar.isWorkingDay(dateOf(c.day)), c.off) << c.rules << "on " << c.day;
        // A calendar laid out as asked, the day its first question, answers the same.
        Result<HolidayRules, HolidayFileError> rules = readHolidayRules(c.rules);
        const WorkCalendar asked(std::move(*rules), WorkCalendar::Layout::asAsked);
        EXPECT_EQ(!asked.isWorkingDay(dateOf(c.day)), c.off) << c.rules << "on " << c.day << ", laid out as asked";
    }
}

TEST(RuleYears, DaysOnlyInTheirYears)
{
    expectDays({
        // 2020's 19 June, a Friday, is before the years: the rule gives nothing, not even its observed day.
        {"--06-19 observed from 2021\n", "2020-06-19", false},
        {"--06-19 observed from 2021\n", "2021-06-18", true},   // a Saturday, observed on the Friday
        {"--06-19 observed from 2021\n", "2022-06-20", true},
        // Respect for the Aged Day: a fixed day until 2002, the third Monday since 2003.
        {"--09-15 until 2002\n9 mon 3 from 2003\n", "2000-09-15", true},
        {"--09-15 until 2002\n9 mon 3 from 2003\n", "2002-09-16", false},
        {"--09-15 until 2002\n9 mon 3 from 2003\n", "2003-09-15", true},
        {"--09-15 until 2002\n9 mon 3 from 2003\n", "2004-09-15", false},
        {"--09-15 until 2002\n9 mon 3 from 2003\n", "2004-09-20", true},
        // Both years count.
        {"easter+1 from 2010 until 2012\n", "2009-04-13", false},
        {"easter+1 from 2010 until 2012\n", "2010-04-05", true},
        {"easter+1 from 2010 until 2012\n", "2012-04-09", true},
        {"easter+1 from 2010 until 2012\n", "2013-04-01", false},
        {"--07-20..--08-02 from 2020 until 2024\n", "2019-07-22", false},
        {"--07-20..--08-02 from 2020 until 2024\n", "2020-07-20", true},
        {"--07-20..--08-02 from 2020 until 2024\n", "2024-08-02", true},
        {"--07-20..--08-02 from 2020 until 2024\n", "2025-07-21", false},
        // A range across the year's end is the year's it begins in.
        {"--12-30..--01-02 from 2020 until 2020\n", "2020-12-30", true},
        {"--12-30..--01-02 from 2020 until 2020\n", "2021-01-01", true},
        {"--12-30..--01-02 from 2020 until 2020\n", "2020-01-01", false},
        {"--12-30..--01-02 from 2020 until 2020\n", "2019-12-30", false},
        {"--02-29 from 2024\n", "2024-02-29", true},
        {"march-equinox Asia/Tokyo substitute sun from 2027\n", "2026-03-20", false},
        {"march-equinox Asia/Tokyo substitute sun from 2027\n", "2027-03-22", true},   // the 21st, a Sunday
    });
}

TEST(RuleYears, NamesOnlyInTheirYears)
{
    const WorkCalendar japan = calendarOf("--09-15 until 2002 # Respect for the Aged Day\n"
                                          "9 mon 3 from 2003 # Respect for the Aged Day\n"
                                          "--12-30..--01-03 until 2000 # New Year holidays\n");
    EXPECT_EQ(japan.namesOn(dateOf("2002-09-15")), std::vector<std::string>{"Respect for the Aged Day"});
    EXPECT_TRUE(japan.namesOn(dateOf("2003-09-16")).empty());
    EXPECT_EQ(japan.namesOn(dateOf("2003-09-15")), std::vector<std::string>{"Respect for the Aged Day"});
    EXPECT_EQ(japan.namesOn(dateOf("2001-01-03")), std::vector<std::string>{"New Year holidays"});
    EXPECT_TRUE(japan.namesOn(dateOf("2001-12-30")).empty());
}

TEST(SubstituteWeekdays, OnlyTheGivenWeekdaysMove)
{
    // 11 February 2017 is a Saturday, 2018's a Sunday; Christmas 2021 a Saturday, Boxing Day a Sunday.
    expectDays({
        {"--02-11 substitute sun\n", "2018-02-12", true},
        {"--02-11 substitute sun\n", "2017-02-13", false},
        {"--02-11 substitute\n", "2017-02-13", true},
        {"--02-11 substitute sat\n", "2017-02-13", true},
        {"--02-11 substitute sat\n", "2018-02-12", false},
        {"2018-02-11 substitute sun\n", "2018-02-12", true},
        {"2017-02-11 substitute sun\n", "2017-02-13", false},
        {"weekend fri sat\n--02-11 substitute sun\n", "2018-02-12", true},   // a working Sunday's holiday moves too
        {"weekend fri sat\n--02-11 substitute sun\n", "2018-02-11", false},
        {"--12-25 substitute sun\n--12-26 substitute sun\n", "2021-12-27", true},
        {"--12-25 substitute sun\n--12-26 substitute sun\n", "2021-12-28", false},
        {"--12-25 substitute\n--12-26 substitute\n", "2021-12-28", true},
        {"--12-25 substitute sat sun\n--12-26 substitute sat sun\n", "2021-12-28", true},
    });
    const WorkCalendar japan = calendarOf("--02-11 substitute sun # National Foundation Day\n");
    EXPECT_EQ(japan.namesOn(dateOf("2018-02-12")), std::vector<std::string>{"National Foundation Day (substitute day)"});
    EXPECT_TRUE(japan.namesOn(dateOf("2017-02-13")).empty());
}

TEST(BetweenHolidays, AWorkingDayBetweenTwoDaysOff)
{
    // 2015: Respect for the Aged Day on Monday 21 September, the equinox on Wednesday 23.
    const char* silverWeek = "9 mon 3\nseptember-equinox Asia/Tokyo\nbetween-holidays # Citizen's Holiday\n";
    expectDays({
        {silverWeek, "2015-09-22", true},
        {"9 mon 3\nseptember-equinox Asia/Tokyo\nbetween-holidays from 2016\n", "2015-09-22", false},
        {"9 mon 3\nseptember-equinox Asia/Tokyo\nbetween-holidays until 2015\n", "2015-09-22", true},
        {"9 mon 3\nseptember-equinox Asia/Tokyo\n", "2015-09-22", false},
        // 2016: the 19th and the 22nd, two days between them.
        {silverWeek, "2016-09-20", false},
        // Weekends count only when asked: Thursday 2 May 2024, then Friday, then the weekend.
        {"--05-02\nbetween-holidays\n", "2024-05-03", false},
        {"--05-02\nbetween-holidays weekends\n", "2024-05-03", true},
        {"--05-02\nbetween-holidays weekends\n", "2024-05-01", false},
        // A substitute is settled first: 3 May 2009, a Sunday, goes to Wednesday 6 past
        // the 4th and 5th; Thursday 7 lies between it and Friday 8.
        {"--05-03 substitute sun\n--05-04\n--05-05\n--05-08\nbetween-holidays\n", "2009-05-07", true},
        // A working day is not made a day off, nor is a cancelled day off a side.
        {"9 mon 3\nseptember-equinox Asia/Tokyo\nbetween-holidays\nwork 2015-09-22\n", "2015-09-22", false},
        {"9 mon 3\nseptember-equinox Asia/Tokyo\nbetween-holidays\nwork 2015-09-21\n", "2015-09-22", false},
    });
    const WorkCalendar japan = calendarOf(silverWeek);
    EXPECT_EQ(japan.namesOn(dateOf("2015-09-22")), std::vector<std::string>{"Citizen's Holiday"});
    EXPECT_TRUE(japan.namesOn(dateOf("2016-09-20")).empty());
    EXPECT_TRUE(japan.isHoliday(dateOf("2015-09-22")));
}

TEST(YearlyWorkDays, CancelADayOffEveryYearOfTheirs)
{
    expectDays({
        {"--10-10\nwork --10-10 from 2025\n", "2024-10-10", true},
        {"--10-10\nwork --10-10 from 2025\n", "2025-10-10", false},
        {"work --10-10 from 2025\n", "2026-10-10", false},   // a Saturday, worked
        {"work --10-10 from 2025\n", "2024-10-12", true},    // a Saturday before the years
        {"1 mon 2\nwork 1 mon 2 until 1999\n", "1999-01-11", false},
        {"1 mon 2\nwork 1 mon 2 until 1999\n", "2000-01-10", true},
        {"--12-24..--12-31\nwork --12-27..--12-28 from 2021\n", "2021-12-28", false},
        {"--12-24..--12-31\nwork --12-27..--12-28 from 2021\n", "2021-12-29", true},
        {"easter+1\nwork easter+1 from 2000 until 2000\n", "2000-04-24", false},
        // A day off on a working day does not move.
        {"--02-11 substitute sun\nwork --02-11 from 2018\n", "2018-02-12", false},
        {"--02-11 substitute sun\nwork 2018-02-11\n", "2018-02-12", false},
        // A substitute moves past a working day, as past a day off.
        {"--02-11 substitute sun\nwork 2018-02-12\n", "2018-02-12", false},
        {"--02-11 substitute sun\nwork 2018-02-12\n", "2018-02-13", true},
        // 3 May 2009 is a Sunday. A day off cancelled by a working day is moved past;
        {"--05-03 substitute sun\n--05-04\n--05-05\nwork 2009-05-04\n", "2009-05-04", false},
        {"--05-03 substitute sun\n--05-04\n--05-05\nwork 2009-05-04\n", "2009-05-06", true},
        // one before its years is no day at all, and the substitute takes it.
        {"--05-03 substitute sun\n--05-04 from 2010\n--05-05\n", "2009-05-04", true},
        {"--05-03 substitute sun\n--05-04 from 2010\n--05-05\n", "2009-05-06", false},
    });
}

TEST(RuleForms, LaidOutAsAskedAnswersAsTheWhole)
{
    const char* text = "weekend sat sun\n--09-15 substitute sun until 2002\n9 mon 3 from 2003\n"
                       "september-equinox Asia/Tokyo substitute sun\n--05-03 substitute sun\n--05-04 from 2007\n--05-05 substitute sun\n"
                       "between-holidays from 1988\nbetween-holidays weekends until 1990\nwork --05-05 from 2030 until 2031\n"
                       "--12-29..--01-03 from 1990 until 2020\nwork 2018-09-24\n";
    const WorkCalendar whole = calendarOf(text);
    std::mt19937 random(1948);
    for (int round = 0; round < 150; ++round) {
        Result<HolidayRules, HolidayFileError> rules = readHolidayRules(text);
        const WorkCalendar asked(std::move(*rules), WorkCalendar::Layout::asAsked);
        const TDate a = TDate::fromJulianDay(dateOf("1980-01-01").julianDay() + random() % 22000);
        const TDate b = TDate::fromJulianDay(a.julianDay() + random() % 800);
        ASSERT_EQ(asked.workingDaysBetween(a, b), whole.workingDaysBetween(a, b)) << isoDateText(a) << " " << isoDateText(b);
        ASSERT_EQ(asked.namesOn(b), whole.namesOn(b)) << isoDateText(b);
    }
}

TEST(RuleForms, RefusedWithTheirLineAndWhy)
{
    struct Bad {
        const char* line;
        const char* says;
    };
    for (const Bad& bad : {
             Bad{"2019-05-01 from 2019", "from and until go with a rule of every year, not with a date: \"2019-05-01 from 2019\""},
             Bad{"2019-04-30..2019-05-02 until 2020", "from and until go with a rule of every year, not with a date"},
             Bad{"work 2026-10-10 from 2026", "from and until go with a rule of every year, not with a date"},
             Bad{"--09-15 from 2003 until 2002", "the years end before they begin: \"--09-15 from 2003 until 2002\""},
             Bad{"--09-15 from 1700", "from and until take a year from 1752 to 3999: \"--09-15 from 1700\""},
             Bad{"--09-15 until 4000", "from and until take a year from 1752 to 3999"},
             Bad{"--09-15 until", "from and until take a year from 1752 to 3999"},
             Bad{"--09-15 from +2003", "from and until take a year from 1752 to 3999"},
             Bad{"--09-15 from 2003 from 2004", "not a rule: \"--09-15 from 2003 from 2004\""},
             Bad{"--09-15 from 2003 substitute", "not a rule"},
             Bad{"--02-11 substitute sunday", "unknown weekday \"sunday\""},
             Bad{"--02-11 observed sun", "not a rule"},
             Bad{"work --07-04 observed", "a working day does not move: \"work --07-04 observed\""},
             Bad{"work 2026-10-10..2026-10-12", "write one date after work"},
             Bad{"--07-20..--08-02 substitute from 2020", "observed and substitute go with one day, not with a range"},
             Bad{"between-holidays weekend", "not a rule: \"between-holidays weekend\""},
             Bad{"between-holidays substitute", "not a rule"},
             Bad{"from 2020", "not a rule"},
         }) {
        const std::string text = std::string("--01-01\n") + bad.line + "\n";
        const Result<HolidayRules, HolidayFileError> rules = readHolidayRules(text);
        ASSERT_FALSE(rules.has_value()) << bad.line;
        EXPECT_EQ(holidayErrorText(rules.error()).substr(0, 8), "line 2: ") << bad.line;
        EXPECT_NE(holidayErrorText(rules.error()).find(bad.says), std::string::npos) << holidayErrorText(rules.error());
    }
}

TEST(WeekdayNearRules, TheWeekdayBeforeOrAfterNeverTheDayItself)
{
    struct Case {
        const char* rule;
        std::vector<const char*> days;   // the rule's day in successive years
    };
    // Victoria Day (Canada), Buss- und Bettag (Saxony), Midsummer Day (Sweden, a Saturday).
    for (const Case& c : {Case{"mon before --05-25 # Day", {"2025-05-19", "2026-05-18", "2027-05-24", "2028-05-22"}},
                          Case{"wed before --11-23 # Day", {"2022-11-16", "2023-11-22", "2024-11-20", "2025-11-19"}},
                          Case{"sat after --06-19 # Day", {"2025-06-21", "2026-06-20", "2027-06-26", "2028-06-24"}}}) {
        const WorkCalendar calendar = calendarOf(c.rule);
        const std::vector<std::string> named{"Day"};
        for (const char* text : c.days) {
            const TDate day = dateOf(text);
            EXPECT_EQ(calendar.namesOn(day), named) << c.rule << " " << text;
            EXPECT_TRUE(calendar.namesOn(TDate::fromJulianDay(day.julianDay() + 7)).empty()) << c.rule << " " << text;
            EXPECT_TRUE(calendar.namesOn(TDate::fromJulianDay(day.julianDay() - 7)).empty()) << c.rule << " " << text;
        }
    }
    // The first Saturday after 30 December lies in the next year; 3999's
    // would be past the range, and the count up to its end is the weekend's.
    const WorkCalendar after = calendarOf("sat after --12-30 # Day\n");
    EXPECT_EQ(after.namesOn(dateOf("2027-01-02")), std::vector<std::string>{"Day"});
    EXPECT_EQ(after.workingDaysBetween(dateOf("3999-12-01"), dateOf("3999-12-31")),
              WorkCalendar().workingDaysBetween(dateOf("3999-12-01"), dateOf("3999-12-31")));
}

TEST(WeekdayNearRules, RefusedWithWhatIsWrong)
{
    struct Bad {
        const char* text;
        const char* says;
    };
    for (const Bad& bad : {Bad{"--01-01\nmon near --05-25\n", "not a rule"}, Bad{"--01-01\nmon before 2026-05-25\n", "2026-05-25"},
                           Bad{"--01-01\nmon before --02-30\n", "--02-30"}}) {
        const Result<HolidayRules, HolidayFileError> rules = readHolidayRules(bad.text);
        ASSERT_FALSE(rules.has_value()) << bad.text;
        EXPECT_NE(holidayErrorText(rules.error()).find(bad.says), std::string::npos) << holidayErrorText(rules.error());
    }
}

// Each line's days off in a year, named: the dates published for Umm
// al-Qura (KACST) and China (the State Council), the rest as the
// references that other_calendar_rule_cases.py reads give them
// (python3-convertdate, python3-lunardate).
TEST(OtherCalendarRules, DaysOfAYear)
{
    if (!otherCalendarsAvailable())
        GTEST_SKIP() << "ICU's library cannot be loaded";
    struct Case {
        const char* rule;
        std::uint16_t year;
        const char* dates;   // blank-separated
    };
    for (const Case& c : {Case{"ISLAMIC 10-01 # Eid al-Fitr", 2000, "2000-01-08 2000-12-27"},
                          Case{"islamic-civil 10-01 # Eid al-Fitr", 2033, "2033-01-03 2033-12-23"},
                          Case{"islamic 12-10-1 # Arafat Day", 2024, "2024-06-15"},
                          Case{"chinese 12-last # Spring Festival Eve", 2026, "2026-02-16"},
                          Case{"chinese 01-01+1 # Spring Festival", 2024, "2024-02-11"},
                          Case{"hebrew 12-14 # Purim", 2024, "2024-03-24"},         // Adar II of a leap year
                          Case{"hebrew 12l-14 # Purim Katan", 2024, "2024-02-23"},  // Adar I
                          Case{"hebrew 12L-14 # Purim Katan", 2025, ""},
                          Case{"hebrew 07-01+1 # Rosh Hashanah", 2026, "2026-09-13"},
                          Case{"persian 01-01 # Nowruz", 2026, "2026-03-21"},
                          Case{"chinese 06L-01 # a leap month's first day", 2025, "2025-07-25"},
                          Case{"chinese 06L-01 # a leap month's first day", 2026, ""}}) {
        Result<HolidayRules, HolidayFileError> rules = readHolidayRules(std::string("weekend\n") + c.rule + "\n");
        ASSERT_TRUE(rules.has_value()) << c.rule;
        const WorkCalendar calendar(std::move(*rules), WorkCalendar::Layout::asAsked);
        calendar.workingDaysBetween(TDate(1, 1, c.year), TDate(31, 12, c.year));   // lays out the year alone
        const std::string name = std::string(c.rule).substr(std::string(c.rule).find("# ") + 2);
        std::string got;
        for (std::uint32_t day = TDate(1, 1, c.year).julianDay(); day <= TDate(31, 12, c.year).julianDay(); ++day) {
            const TDate date = TDate::fromJulianDay(day);
            if (calendar.isWorkingDay(date))
                continue;
            got += (got.empty() ? "" : " ") + isoDateText(date);
            EXPECT_EQ(calendar.namesOn(date), std::vector<std::string>{name}) << c.rule;
        }
        EXPECT_EQ(got, c.dates) << c.rule << " in " << c.year;
    }
}

TEST(OtherCalendarRules, MovedOffTheWeekend)
{
    if (!otherCalendarsAvailable())
        GTEST_SKIP() << "ICU's library cannot be loaded";
    // Nowruz 2027 is a Sunday (2027-03-21), 2026's a Saturday.
    const WorkCalendar moved = calendarOf("persian 01-01 substitute # Nowruz\n");
    EXPECT_TRUE(moved.isHoliday(dateOf("2027-03-22")));
    EXPECT_EQ(moved.namesOn(dateOf("2027-03-22")), std::vector<std::string>{"Nowruz (substitute day)"});
    const WorkCalendar observed = calendarOf("persian 01-01 observed # Nowruz\n");
    EXPECT_TRUE(observed.isHoliday(dateOf("2026-03-20")));
    EXPECT_EQ(observed.namesOn(dateOf("2026-03-20")), std::vector<std::string>{"Nowruz (observed)"});
}

// The words after the day are read as for every yearly rule.
TEST(OtherCalendarRules, WithYearsAndAsWorkingDays)
{
    if (!otherCalendarsAvailable())
        GTEST_SKIP() << "ICU's library cannot be loaded";
    // Laid out for 2023..2025 alone, as a command line's question would.
    const auto calendarFor2023To2025 = [](const char* text) {
        Result<HolidayRules, HolidayFileError> rules = readHolidayRules(text);
        EXPECT_TRUE(rules.has_value()) << text;
        WorkCalendar calendar(rules.value_or(HolidayRules{}), WorkCalendar::Layout::asAsked);
        calendar.workingDaysBetween(dateOf("2023-01-01"), dateOf("2025-12-31"));
        return calendar;
    };
    // Spring Festival 2024-02-10 (a Saturday) and 2025-01-29 (a Wednesday).
    const WorkCalendar since2025 = calendarFor2023To2025("chinese 01-01 from 2025 # Spring Festival\n");
    EXPECT_TRUE(since2025.isHoliday(dateOf("2025-01-29")));
    EXPECT_TRUE(since2025.namesOn(dateOf("2024-02-10")).empty());
    // Its third day: 2024-02-12 and 2025-01-31, a Monday and a Friday.
    const WorkCalendar worked = calendarFor2023To2025("chinese 01-01+2 # Spring Festival\nwork chinese 01-01+2 until 2024\n");
    EXPECT_TRUE(worked.isWorkingDay(dateOf("2024-02-12")));
    EXPECT_TRUE(worked.isHoliday(dateOf("2025-01-31")));
    // 2023's eve, 2023-01-21, is a Saturday: cancelled, and not moved either.
    const WorkCalendar cancelled = calendarFor2023To2025("chinese 12-last substitute # Eve\nwork chinese 12-last until 2023\n");
    EXPECT_TRUE(cancelled.isWorkingDay(dateOf("2023-01-23")));
    EXPECT_TRUE(cancelled.isHoliday(dateOf("2025-01-28")));
}

TEST(OtherCalendarRules, RefusedWithTheirLine)
{
    struct Bad {
        const char* text;
        const char* says;
    };
    for (const Bad& bad : {Bad{"chinse 01-01\n", "unknown calendar \"chinse\" (use chinese dangi islamic islamic-civil hebrew persian)"},
                           Bad{"chinese 13-01\n", "not a month 1 to 12: \"13-01\""},
                           Bad{"islamic 00-01\n", "not a month 1 to 12: \"00-01\""},
                           Bad{"hebrew 07-31\n", "the day must be 01 to 30, or last for the month's last day: \"07-31\""},
                           Bad{"chinese 01-00\n", "the day must be 01 to 30"},
                           Bad{"islamic 12L-10\n", "the islamic calendar has no such leap month: \"12L-10\""},
                           Bad{"hebrew 04L-01\n", "the hebrew calendar has no such leap month: \"04L-01\""},
                           Bad{"persian 1-1\n", "as MM-DD, MM-DD+N or MM-DD-N"},
                           Bad{"chinese 01-01+x\n", "as MM-DD, MM-DD+N or MM-DD-N"},
                           Bad{"chinese 01-lastday\n", "as MM-DD, MM-DD+N or MM-DD-N"},
                           Bad{"dangi\n", "as MM-DD, MM-DD+N or MM-DD-N"},
                           Bad{"chinese 01-01+181\n", "the offset must lie within 180 days: \"01-01+181\""},
                           Bad{"chinese 01-01 weekly\n", "not a rule: \"chinese 01-01 weekly\""},
                           Bad{"hebrew 07-15 observed from 20x6\n", "hebrew 07-15 observed from 20x6"}}) {
        const Result<HolidayRules, HolidayFileError> rules = readHolidayRules(std::string("--01-01\n") + bad.text);
        ASSERT_FALSE(rules.has_value()) << bad.text;
        EXPECT_EQ(rules.error().line, 2) << bad.text;
        EXPECT_NE(holidayErrorText(rules.error()).find(bad.says), std::string::npos) << holidayErrorText(rules.error());
    }
}

}
