// The one reader of date text: which refusal each kind of wrong text gets,
// and the words that messages use for the forms and the range. Which texts
// name which dates is checked against Python's calendar in test_reference.
#include "core/DateForms.h"
#include "core/DateFormsRelative.h"
#include "core/DateMessages.h"
#include "date/TodaySource.h"

#include <gtest/gtest.h>

#include <clocale>
#include <optional>
#include <string>

#include <locale.h>

#include "core/Translate.h"

namespace {

struct ReadCase {
    // Becomes the suffix of the test's name, so it must be unique among the rows and hold only
    // letters, digits and underscores, as googletest requires.
    const char* name;
    const char* text;
    const char* date;                // what it reads as, or nullptr
    std::optional<Refusal> refusal;  // when date is nullptr
};

class ReadDate : public testing::TestWithParam<ReadCase> {};

// Runs once for each row. The ASSERT in each branch ends the test before the line that needs its
// outcome, so neither a refused date nor the error of a good one is reached for.
TEST_P(ReadDate, givesTheDateOrTheRuleItBreaks)
{
    const ReadCase& c = GetParam();
    const Result<TDate> date = readDate(c.text);
    if (c.date) {
        ASSERT_TRUE(date) << refusalText(date.error());
        EXPECT_EQ(isoDateText(*date), c.date);
    } else {
        ASSERT_FALSE(date) << isoDateText(*date);
        // The kind of refusal is compared, not its wording; the wording is printed only when the
        // two differ.
        EXPECT_EQ(date.error(), *c.refusal) << refusalText(date.error());
    }
}

using enum Refusal;
// The rows sit on both sides of each limit. 1752-W37-4 is Thursday 14 September, the earliest
// date, and W37-3 the day before it; 3999-12-31 is a Friday, so 3999-W52-6 is already 1 January
// 4000 and gets the year's refusal. Before the range, the refusal names the largest unit that is
// too early: 1752-08-31 fails by its month, 1752-09-13 only by its day.
INSTANTIATE_TEST_SUITE_P(
    Rows, ReadDate,
    testing::Values(
        ReadCase{"calendar", "2000-02-29", "2000-02-29", {}}, ReadCase{"week", "2021-W32-1", "2021-08-09", {}},
        ReadCase{"ordinal", "2021-221", "2021-08-09", {}},
        ReadCase{"week_in_the_last_year", "2026-W53-5", "2027-01-01", {}},
        ReadCase{"earliest_as_a_week_date", "1752-W37-4", "1752-09-14", {}},
        ReadCase{"latest_as_an_ordinal", "3999-365", "3999-12-31", {}},
        // Outside the range: the window's refusal for the date named.
        ReadCase{"day_before_the_earliest", "1752-09-13", nullptr, dayBeforeEarliest},
        ReadCase{"ordinal_before_the_earliest", "1752-257", nullptr, dayBeforeEarliest},
        ReadCase{"week_before_the_earliest", "1752-W37-3", nullptr, dayBeforeEarliest},
        ReadCase{"month_before_the_earliest", "1752-08-31", nullptr, monthBeforeEarliest},
        ReadCase{"year_before", "1751-12-31", nullptr, yearBeforeEarliest},
        ReadCase{"year_0", "0000-01-01", nullptr, yearBeforeEarliest},
        ReadCase{"year_0_ordinal", "0000-001", nullptr, yearBeforeEarliest},
        ReadCase{"year_0_week", "0000-W01-1", nullptr, yearBeforeEarliest},
        ReadCase{"two_digit_year_is_not_1900s", "0099-01-01", nullptr, yearBeforeEarliest},
        ReadCase{"day_after_the_latest", "4000-01-01", nullptr, yearAfterLatest},
        ReadCase{"week_date_past_the_latest", "3999-W52-6", nullptr, yearAfterLatest},
        ReadCase{"year_9999", "9999-W52-7", nullptr, yearAfterLatest},
        // Not a date at all.
        ReadCase{"no_such_day", "2001-02-29", nullptr, notADate},
        ReadCase{"no_day_366", "2025-366", nullptr, notADate},
        ReadCase{"no_week_53", "2025-W53-1", nullptr, notADate},
        ReadCase{"weekday_8", "2026-W10-8", nullptr, notADate},
        ReadCase{"lower_case_w", "2021-w32-1", nullptr, notADate},
        ReadCase{"short_month", "2021-1-01", nullptr, notADate},
        ReadCase{"trailing_text", "2021-01-01x", nullptr, notADate},
        ReadCase{"sign", "+2021-01-01", nullptr, notADate}, ReadCase{"empty", "", nullptr, notADate},
        ReadCase{"five_digit_year", "10000-01-01", nullptr, notADate}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST(DateMessages, nameTheFormsAndTheRangesEnds)
{
    // Ties the text to the two limit constants, while the next check pins the words themselves.
    // Moving a limit therefore breaks only the second one, and the full refusal below.
    EXPECT_EQ(dateRangeText(), isoDateText(earliestDate) + " to " + isoDateText(latestDate));
    EXPECT_EQ(dateRangeText(), "1752-09-14 to 3999-12-31");
    EXPECT_EQ(dateFormsText(), "YYYY-MM-DD, YYYY-Www-D or YYYY-DDD");
    EXPECT_EQ(std::string(refusalText(Refusal::notADate)),
              "Not a date: give YYYY-MM-DD, YYYY-Www-D, YYYY-DDD or today, from 1752-09-14 to 3999-12-31");
}


// Dates said from today, on a fixed today. The clock itself, its zones and
// GNU date's answers for the same words are the built command's test
// (tests/cli/test_relative_dates.py).
struct RelativeCase {
    const char* name;
    CivilDate today;
    const char* text;
    const char* date;                // what it reads as, or nullptr
    std::optional<Refusal> refusal;  // when date is nullptr
};
void PrintTo(const RelativeCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class RelativeDate : public testing::TestWithParam<RelativeCase> {
protected:
    void TearDown() override { setFixedToday(std::nullopt); }
};

TEST_P(RelativeDate, givesTheDateFromTodayOrTheRuleItBreaks)
{
    const RelativeCase& c = GetParam();
    setFixedToday(c.today);
    const Result<TDate> date = readTypedDate(c.text);
    if (c.date) {
        ASSERT_TRUE(date) << refusalText(date.error());
        EXPECT_EQ(isoDateText(*date), c.date);
    } else {
        ASSERT_FALSE(date) << isoDateText(*date);
        EXPECT_EQ(date.error(), *c.refusal) << refusalText(date.error());
    }
}

constexpr CivilDate friday{25, 12, 2026}, saturday{26, 12, 2026}, monthEnd{31, 1, 2026}, leapDay{29, 2, 2024},
                    latest{31, 12, 3999}, earliest{14, 9, 1752};
INSTANTIATE_TEST_SUITE_P(
    Rows, RelativeDate,
    testing::Values(
        RelativeCase{"today", friday, "today", "2026-12-25", {}},
        RelativeCase{"yesterday", friday, "yesterday", "2026-12-24", {}},
        RelativeCase{"tomorrow_across_the_year", {31, 12, 2026}, "tomorrow", "2027-01-01", {}},
        RelativeCase{"any_case_and_blanks", friday, "  ToMoRRow\t", "2026-12-26", {}},
        // A weekday alone: today when today is that day, else the next.
        RelativeCase{"weekday_is_today", friday, "friday", "2026-12-25", {}},
        RelativeCase{"weekday_abbreviated", friday, "Fri", "2026-12-25", {}},
        RelativeCase{"weekday_tomorrow", friday, "saturday", "2026-12-26", {}},
        RelativeCase{"weekday_six_days_on", saturday, "friday", "2027-01-01", {}},
        // next and last: never today.
        RelativeCase{"next_on_the_day_is_a_week_on", friday, "next friday", "2027-01-01", {}},
        RelativeCase{"next_is_tomorrow", friday, "next saturday", "2026-12-26", {}},
        RelativeCase{"next_over_the_leap_day", {28, 2, 2024}, "next thursday", "2024-02-29", {}},
        RelativeCase{"last_on_the_day_is_a_week_back", friday, "last friday", "2026-12-18", {}},
        RelativeCase{"last_is_yesterday", saturday, "last friday", "2026-12-25", {}},
        RelativeCase{"last_abbreviated", saturday, "last sun", "2026-12-20", {}},
        // Counts of days and weeks.
        RelativeCase{"in_days", friday, "in 3 days", "2026-12-28", {}},
        RelativeCase{"in_one_day_singular", friday, "in 1 day", "2026-12-26", {}},
        RelativeCase{"in_zero_days", friday, "in 0 days", "2026-12-25", {}},
        RelativeCase{"days_ago", friday, "3 days ago", "2026-12-22", {}},
        RelativeCase{"weeks_on", friday, "in 3 weeks", "2027-01-15", {}},
        RelativeCase{"weeks_ago", leapDay, "1 week ago", "2024-02-22", {}},
        RelativeCase{"leading_zeros", friday, "in 007 days", "2027-01-01", {}},
        // Months and years as a span moves a date: the month's last day at most.
        RelativeCase{"month_on_from_a_month_end", monthEnd, "in 1 month", "2026-02-28", {}},
        RelativeCase{"months_into_a_leap_february", {31, 12, 2023}, "in 2 months", "2024-02-29", {}},
        RelativeCase{"month_ago_from_a_month_end", {31, 3, 2026}, "1 month ago", "2026-02-28", {}},
        RelativeCase{"year_on_from_a_leap_day", leapDay, "in 1 year", "2025-02-28", {}},
        RelativeCase{"years_ago_to_a_leap_day", leapDay, "4 years ago", "2020-02-29", {}},
        RelativeCase{"months_over_years", friday, "in 13 months", "2028-01-25", {}},
        // The range's ends: refused as the date written out would be.
        RelativeCase{"tomorrow_at_the_latest", latest, "tomorrow", nullptr, yearAfterLatest},
        RelativeCase{"yesterday_at_the_earliest", earliest, "yesterday", nullptr, dayBeforeEarliest},
        RelativeCase{"next_week_day_past_the_latest", latest, "next monday", nullptr, yearAfterLatest},
        RelativeCase{"days_far_past", friday, "in 99999999999999 days", nullptr, yearAfterLatest},
        RelativeCase{"years_far_back", friday, "99999999999999 years ago", nullptr, yearBeforeEarliest},
        RelativeCase{"months_back_to_a_month_before", {14, 10, 1752}, "2 months ago", nullptr, monthBeforeEarliest},
        RelativeCase{"latest_itself", {1, 12, 3999}, "in 30 days", "3999-12-31", {}},
        // Not a relative date.
        RelativeCase{"bare_next", friday, "next", nullptr, notADate},
        RelativeCase{"next_of_no_weekday", friday, "next month", nullptr, notADate},
        RelativeCase{"count_not_digits", friday, "in three days", nullptr, notADate},
        RelativeCase{"negative_count", friday, "in -3 days", nullptr, notADate},
        RelativeCase{"no_unit", friday, "in 3", nullptr, notADate},
        RelativeCase{"words_left_over", friday, "in 3 days please", nullptr, notADate},
        RelativeCase{"weekday_part", friday, "frid", nullptr, notADate},
        RelativeCase{"too_many_words", friday, "a b c d e f g", nullptr, notADate},
        RelativeCase{"iso_forms_still", friday, "2026-W52-5", "2026-12-25", {}}),
    [](const testing::TestParamInfo<RelativeCase>& info) { return std::string(info.param.name); });

// The clock outside the range: every relative date is refused as today is.
TEST(RelativeDate, takesTodaysRefusalWhenTheClockIsOutsideTheRange)
{
    setFixedToday(CivilDate{1, 1, 4000});
    for (const char* text : {"today", "yesterday", "last friday", "100 years ago"}) {
        const Result<TDate> date = readRelativeDate(text);
        ASSERT_FALSE(date) << text << ": " << isoDateText(*date);
        EXPECT_EQ(date.error(), Refusal::yearAfterLatest) << text;
    }
    setFixedToday(std::nullopt);
}

// The words of each shipped catalog, under its language of messages.
struct LanguageCase {
    const char* name;
    const char* locale;
    const char* text;
    const char* date;
};
void PrintTo(const LanguageCase& c, std::ostream* out) { *out << c.locale << " \"" << c.text << '"'; }

class RelativeDateInLanguage : public testing::TestWithParam<LanguageCase> {
protected:
    void SetUp() override
    {
        if (!std::setlocale(LC_MESSAGES, GetParam().locale))
            GTEST_SKIP() << "the C library has no " << GetParam().locale << " locale: run tools/deps.sh";
        ::bindtextdomain(textDomain, TARVIN_BUILD_LOCALE_DIR);
        ::bind_textdomain_codeset(textDomain, "UTF-8");
        ::textdomain(textDomain);
        setFixedToday(friday);
    }
    void TearDown() override
    {
        std::setlocale(LC_MESSAGES, "C");
        setFixedToday(std::nullopt);
    }
};

TEST_P(RelativeDateInLanguage, readsTheCatalogsWordsAndEnglish)
{
    const Result<TDate> date = readRelativeDate(GetParam().text);
    ASSERT_TRUE(date) << refusalText(date.error());
    EXPECT_EQ(isoDateText(*date), GetParam().date);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RelativeDateInLanguage,
    testing::Values(
        LanguageCase{"de_heute", "de_DE.UTF-8", "heute", "2026-12-25"},
        LanguageCase{"de_gestern", "de_DE.UTF-8", "Gestern", "2026-12-24"},
        LanguageCase{"de_weekday", "de_DE.UTF-8", "Samstag", "2026-12-26"},
        LanguageCase{"de_next_upper_case_umlaut", "de_DE.UTF-8", "NÄCHSTEN FREITAG", "2027-01-01"},
        LanguageCase{"de_last", "de_DE.UTF-8", "letzten Montag", "2026-12-21"},
        LanguageCase{"de_in_weeks", "de_DE.UTF-8", "in 3 Wochen", "2027-01-15"},
        LanguageCase{"de_months_ago", "de_DE.UTF-8", "vor 1 Monat", "2026-11-25"},
        LanguageCase{"de_and_english", "de_DE.UTF-8", "next friday", "2027-01-01"},
        LanguageCase{"fr_demain", "fr_FR.UTF-8", "demain", "2026-12-26"},
        LanguageCase{"fr_apostrophe_typed", "fr_FR.UTF-8", "aujourd'hui", "2026-12-25"},
        LanguageCase{"fr_next_after_the_name", "fr_FR.UTF-8", "vendredi prochain", "2027-01-01"},
        LanguageCase{"fr_last", "fr_FR.UTF-8", "samedi dernier", "2026-12-19"},
        LanguageCase{"fr_five_words", "fr_FR.UTF-8", "il y a 3 jours", "2026-12-22"},
        LanguageCase{"fr_in_years", "fr_FR.UTF-8", "dans 2 ans", "2028-12-25"},
        LanguageCase{"es_manana", "es_ES.UTF-8", "mañana", "2026-12-26"},
        LanguageCase{"es_without_accents", "es_ES.UTF-8", "el proximo miercoles", "2026-12-30"},
        LanguageCase{"es_last", "es_ES.UTF-8", "el viernes pasado", "2026-12-18"},
        LanguageCase{"es_ago", "es_ES.UTF-8", "hace 2 semanas", "2026-12-11"},
        LanguageCase{"es_within", "es_ES.UTF-8", "dentro de 1 mes", "2027-01-25"}),
    [](const testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.name); });

}
