// The one reader of date text: which refusal each kind of wrong text gets,
// and the words that messages use for the forms and the range. Which texts
// name which dates is checked against Python's calendar in test_reference.
#include "core/DateForms.h"
#include "core/DateMessages.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct ReadCase {
    // Becomes the suffix of the test's name, so it must be unique among the rows and hold only
    // letters, digits and underscores, as googletest requires.
    const char* name;
    const char* text;
    const char* date;                // what it reads as, or nullptr
    // Must be set whenever date is nullptr: the test dereferences it without looking. Rows that do
    // read leave it empty.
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

}
