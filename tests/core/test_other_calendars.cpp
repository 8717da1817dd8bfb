// Other calendars' days through ICU against references that are not ICU:
// other_calendar_cases.py (python3-lunardate, python3-convertdate), and
// dates that governments published.

#include "core/DateForms.h"
#include "core/HolidayRules.h"
#include "core/OtherCalendars.h"
#include "core/WorkCalendar.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

std::string dateText(std::optional<TDate> date) { return date ? isoDateText(*date) : "none"; }


OtherCalendar calendarNamed(const std::string& word)
{
    for (std::size_t i = 0; i < otherCalendarWords.size(); ++i)
        if (otherCalendarWords[i] == word)
            return static_cast<OtherCalendar>(i);
    ADD_FAILURE() << "the reference names an unknown calendar " << word;
    return OtherCalendar::chinese;
}

// Months where the reference and ICU disagree, by "calendar year month
// leap" as the cases name them, and why:
// - Chinese: the Hong Kong Observatory's tables (lunardate) and the Purple
//   Mountain Observatory's published calendar put the new moon on one day,
//   ICU's approximate lunar theory on the next or the one before: each time
//   the new moon lies within minutes of midnight in China's time (2027-02-06
//   15:56 UT, 23:56 in Beijing: New Year is 6 February 2027, ICU says the
//   7th). Before 1929 the calendar was reckoned for Beijing's meridian
//   (UTC+7:46), not UTC+8 (1917, 1922). A month's start moves its
//   predecessor's length too. A rules file that needs these years exactly
//   lists the published date.
// - Hebrew 5559 (1798-99): ICU begins the year a day after the fixed
//   calendar's rules (convertdate) do, and so ends it, Tishri and
//   Heshvan 5560 with it.
const std::set<std::string> knownDifferences = {
    "chinese 4554 2 1",  "chinese 4554 3 0",  "chinese 4559 5 1",  "chinese 4559 6 0",  "chinese 4570 5 1",
    "chinese 4570 6 0",  "chinese 4590 12 0", "chinese 4591 1 0",  "chinese 4591 10 0", "chinese 4591 11 0",
    "chinese 4592 1 0",  "chinese 4592 2 0",  "chinese 4593 10 0", "chinese 4593 11 0", "chinese 4615 7 0",
    "chinese 4615 8 0",  "chinese 4624 6 1",  "chinese 4624 7 0",  "chinese 4635 11 0", "chinese 4635 12 0",
    "chinese 4649 6 0",  "chinese 4649 7 0",  "chinese 4655 9 0",  "chinese 4655 10 0", "chinese 4663 12 0",
    "chinese 4664 1 0",  "chinese 4666 12 0", "chinese 4667 1 0",  "chinese 4694 8 0",  "chinese 4694 9 0",
    "chinese 4707 1 0",  "chinese 4707 2 0",  "hebrew 5559",       "hebrew 5560 7 0",   "hebrew 5560 8 0",
};

bool isKnownDifference(const std::string& calendar, int year, int month, int leap)
{
    return knownDifferences.contains(calendar + " " + std::to_string(year))
           || knownDifferences.contains(calendar + " " + std::to_string(year) + " " + std::to_string(month) + " " + std::to_string(leap));
}

TEST(OtherCalendars, AgreeWithTheReferences)
{
    if (!otherCalendarsAvailable())
        GTEST_SKIP() << "ICU's library cannot be loaded";
    const std::string command = "/usr/bin/python3 " TARVIN_OTHER_CALENDAR_SCRIPT;
    std::unique_ptr<FILE, int (*)(FILE*)> cases(::popen(command.c_str(), "r"), ::pclose);
    ASSERT_TRUE(cases);
    std::map<std::string, int> checked, differ;
    int known = 0;
    std::ostringstream differences;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, cases.get())) {
        std::istringstream line(buffer);
        std::string calendar, expected;
        int year, month, leap, day;
        line >> calendar >> year >> month >> leap >> day >> expected;
        const OtherDate date{calendarNamed(calendar), static_cast<std::uint8_t>(month), leap != 0, static_cast<std::uint8_t>(day)};
        ++checked[calendar];
        const std::optional<TDate> got = fromOtherCalendar(date, year);
        bool same = dateText(got) == expected;
        if (same && got) {
            // And back: the Gregorian date read in the calendar.
            const OtherCalendarDay back = toOtherCalendar(date.calendar, *got);
            same = back.year == year && back.date == date;
        }
        if (!same && isKnownDifference(calendar, year, month, leap)) {
            ++known;
        } else if (!same) {
            ++differ[calendar];
            differences << buffer << "  ICU: " << dateText(got) << "\n";
        }
    }
    const int status = pclose(cases.release());
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77)
        GTEST_SKIP() << "a reference is missing (tools/deps.sh installs python3-lunardate and python3-convertdate)";
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the reference script failed";
    for (const char* calendar : {"chinese", "hebrew", "islamic-civil", "islamic", "persian"})
        EXPECT_GT(checked[calendar], 1000) << calendar;
    // The list above stays true: every month on it still differs (each gives two or three cases).
    EXPECT_GE(known, static_cast<int>(knownDifferences.size()) * 2);
    EXPECT_EQ(differences.str(), "") << "cases differing: " << differ["chinese"] << " chinese, " << differ["hebrew"] << " hebrew, "
                                     << differ["islamic-civil"] << " islamic-civil, " << differ["islamic"] << " islamic, "
                                     << differ["persian"] << " persian";
}

struct Published {
    OtherDate date;
    int offset;
    std::uint16_t year;
    const char* dates;   // every date of the Gregorian year, blank-separated
};

// Saudi Arabia's Umm al-Qura calendar as King Abdulaziz City for Science
// and Technology publishes it, and the holidays the Supreme Court announced
// on it; Chinese New Year from the State Council's holiday notices; Korea's
// Seollal from the Korea Astronomy and Space Science Institute (1997: a
// day after China's, the new moon falling after midnight in Korea only).
const Published publishedDays[] = {
    {{OtherCalendar::islamic, 9, false, 1}, 0, 2020, "2020-04-24"},
    {{OtherCalendar::islamic, 9, false, 1}, 0, 2023, "2023-03-23"},
    {{OtherCalendar::islamic, 9, false, 1}, 0, 2024, "2024-03-11"},
    {{OtherCalendar::islamic, 9, false, 1}, 0, 2025, "2025-03-01"},
    {{OtherCalendar::islamic, 10, false, 1}, 0, 2000, "2000-01-08 2000-12-27"},
    {{OtherCalendar::islamic, 10, false, 1}, 0, 2020, "2020-05-24"},
    {{OtherCalendar::islamic, 10, false, 1}, 0, 2021, "2021-05-13"},
    {{OtherCalendar::islamic, 10, false, 1}, 0, 2022, "2022-05-02"},
    {{OtherCalendar::islamic, 10, false, 1}, 0, 2023, "2023-04-21"},
    {{OtherCalendar::islamic, 10, false, 1}, 0, 2024, "2024-04-10"},
    {{OtherCalendar::islamic, 10, false, 1}, 0, 2025, "2025-03-30"},
    {{OtherCalendar::islamic, 12, false, 10}, 0, 2020, "2020-07-31"},
    {{OtherCalendar::islamic, 12, false, 10}, 0, 2021, "2021-07-20"},
    {{OtherCalendar::islamic, 12, false, 10}, 0, 2022, "2022-07-09"},
    {{OtherCalendar::islamic, 12, false, 10}, 0, 2023, "2023-06-28"},
    {{OtherCalendar::islamic, 12, false, 10}, 0, 2024, "2024-06-16"},
    {{OtherCalendar::islamic, 12, false, 10}, 0, 2025, "2025-06-06"},
    {{OtherCalendar::islamic, 12, false, 9}, 0, 2025, "2025-06-05"},   // the Day of Arafah
    {{OtherCalendar::chinese, 1, false, 1}, 0, 2020, "2020-01-25"},
    {{OtherCalendar::chinese, 1, false, 1}, 0, 2023, "2023-01-22"},
    {{OtherCalendar::chinese, 1, false, 1}, 0, 2024, "2024-02-10"},
    {{OtherCalendar::chinese, 1, false, 1}, 0, 2025, "2025-01-29"},
    {{OtherCalendar::chinese, 1, false, 1}, 0, 2026, "2026-02-17"},
    {{OtherCalendar::chinese, 12, false, lastDayOfMonth}, 0, 2026, "2026-02-16"},   // New Year's Eve
    {{OtherCalendar::chinese, 12, false, lastDayOfMonth}, 0, 2025, "2025-01-28"},
    {{OtherCalendar::chinese, 1, false, 1}, 0, 1997, "1997-02-07"},
    {{OtherCalendar::dangi, 1, false, 1}, 0, 1997, "1997-02-08"},
    {{OtherCalendar::dangi, 1, false, 1}, -1, 2025, "2025-01-28"},   // Seollal's eve
};

TEST(OtherCalendars, PublishedDates)
{
    if (!otherCalendarsAvailable())
        GTEST_SKIP() << "ICU's library cannot be loaded";
    for (const Published& day : publishedDays) {
        std::string got;
        for (TDate date : otherCalendarDatesIn(day.date, day.offset, day.year))
            got += (got.empty() ? "" : " ") + isoDateText(date);
        EXPECT_EQ(got, day.dates) << otherCalendarWords[static_cast<std::size_t>(day.date.calendar)] << " "
                                  << int(day.date.month) << "-" << int(day.date.day) << " in " << day.year;
    }
}

// A holiday twice in a Gregorian year, or once near its edges: every Islamic
// year that touches the year is walked, and an offset may carry a day in or out.
TEST(OtherCalendars, EveryYearTouchingTheGregorianYear)
{
    if (!otherCalendarsAvailable())
        GTEST_SKIP() << "ICU's library cannot be loaded";
    const OtherDate eid{OtherCalendar::islamic, 10, false, 1};
    EXPECT_EQ(otherCalendarDatesIn(eid, 0, 2033).size(), 2u);
    EXPECT_EQ(otherCalendarDatesIn(eid, 0, 2034).size(), 1u);
    // 1 Shawwal 1421 is 2000-12-27: five days on is in 2001, and then 2001 holds it twice more.
    EXPECT_EQ(otherCalendarDatesIn(eid, 5, 2000).size(), 1u);
    EXPECT_EQ(dateText(otherCalendarDatesIn(eid, 5, 2001).front()), "2001-01-01");
    // Adar I is only in leap years (5784 is, 5785 is not).
    const OtherDate purimKatan{OtherCalendar::hebrew, 12, true, 14};
    EXPECT_EQ(otherCalendarDatesIn(purimKatan, 0, 2024).size(), 1u);
    EXPECT_EQ(otherCalendarDatesIn(purimKatan, 0, 2025).size(), 0u);
    // Purim is kept in Adar II in a leap year: 2024-03-24.
    EXPECT_EQ(dateText(otherCalendarDatesIn({OtherCalendar::hebrew, 12, false, 14}, 0, 2024).front()), "2024-03-24");
    // 2025's Chinese year has a leap sixth month, from 2025-07-25.
    EXPECT_EQ(dateText(otherCalendarDatesIn({OtherCalendar::chinese, 6, true, 1}, 0, 2025).front()), "2025-07-25");
    EXPECT_TRUE(otherCalendarDatesIn({OtherCalendar::chinese, 6, true, 1}, 0, 2026).empty());
}

// The rules' lines for these days, laid out as working days with no
// weekend, against the references' dates (other_calendar_rule_cases.py):
// each year has the days the reference gives off, and no other. The years
// they differ in, by "rule year":
// - Chinese: the new moons within minutes of midnight above (2027, 2030's
//   New Year; 1978's eighth month).
// - Hebrew: ICU begins 5807 on 2046-10-02, a day after the fixed calendar's
//   rules (checked with the molad and its postponements: 2046-10-01), and
//   so ends 5806's Kislev a day late.
const std::set<std::string> knownRuleDifferences = {
    "chinese 01-01 2027", "chinese 12-last 2027", "chinese 01-01+1 2027", "chinese 01-01 2030", "chinese 12-last 2030",
    "chinese 01-01+1 2030", "chinese 08-15 1978", "hebrew 09-last 2045", "hebrew 07-01 2046",
    "hebrew 07-01+1 2046", "hebrew 01-15 2046", "hebrew 12-14 2046", "hebrew 12L-14 2046",
};

TEST(OtherCalendarRules, DaysOffAgreeWithTheReferences)
{
    if (!otherCalendarsAvailable())
        GTEST_SKIP() << "ICU's library cannot be loaded";
    const std::string command = "/usr/bin/python3 " TARVIN_OTHER_CALENDAR_RULE_SCRIPT;
    std::unique_ptr<FILE, int (*)(FILE*)> cases(::popen(command.c_str(), "r"), ::pclose);
    ASSERT_TRUE(cases);
    std::map<std::string, WorkCalendar> calendars;
    std::set<std::string> differing;
    std::ostringstream differences;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, cases.get())) {
        std::istringstream line(buffer);
        std::string rule, yearText, dates;
        std::getline(line, rule, '\t');
        std::getline(line, yearText, '\t');
        std::getline(line, dates);
        auto at = calendars.find(rule);
        if (at == calendars.end()) {
            Result<HolidayRules, HolidayFileError> rules = readHolidayRules("weekend\n" + rule + "\n");
            ASSERT_TRUE(rules.has_value()) << rule << ": " << holidayErrorText(rules.error());
            at = calendars.emplace(rule, WorkCalendar(std::move(*rules))).first;
        }
        const auto year = static_cast<std::uint16_t>(std::stoi(yearText));
        std::string got;
        for (std::uint32_t day = TDate(1, 1, year).julianDay(); day <= TDate(31, 12, year).julianDay(); ++day)
            if (!at->second.isWorkingDay(TDate::fromJulianDay(day)))
                got += (got.empty() ? "" : " ") + isoDateText(TDate::fromJulianDay(day));
        if (got == dates)
            continue;
        differing.insert(rule + " " + yearText);
        if (!knownRuleDifferences.contains(rule + " " + yearText))
            differences << rule << " in " << year << ": the reference " << dates << ", the rule " << got << "\n";
    }
    const int status = pclose(cases.release());
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77)
        GTEST_SKIP() << "a reference is missing (tools/deps.sh installs python3-lunardate and python3-convertdate)";
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the reference script failed";
    EXPECT_GE(calendars.size(), 14u);
    for (const std::string& listed : knownRuleDifferences)
        EXPECT_TRUE(differing.contains(listed)) << listed << " is listed as differing and no longer does";
    EXPECT_EQ(differences.str(), "");
}

}
