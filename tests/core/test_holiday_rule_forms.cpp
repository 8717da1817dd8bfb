// The rules' forms for the equinoxes and Qingming, read from a file's text
// and laid out as working days.

#include "core/DateForms.h"
#include "core/HolidayRules.h"
#include "core/WorkCalendar.h"

#include <gtest/gtest.h>

#include <string>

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

}
