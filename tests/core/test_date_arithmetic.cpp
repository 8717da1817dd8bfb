// Days between, a date plus or minus a count, a date in the range and the
// day of the year, against std::chrono's calendar and at the range's ends.
#include "core/DateArithmetic.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>

namespace {
using namespace std::chrono;

// 1 January 2000 is JDN 2451545 and sys_days 10957.
constexpr long jdnOfEpoch = 2451545 - 10957;

// Turns a TDate into the standard calendar's date by its day number alone, so TDate's own day,
// month and year take no part in the expected values. The subtraction is done in long because days
// before 1970 are negative: the earliest date, JDN 2361222, gives -79366.
year_month_day civilOf(TDate date) { return year_month_day{sys_days{days{long(date.julianDay()) - jdnOfEpoch}}}; }

// The way back, again by day number. The date passed in should exist, because sys_days would roll
// a day past the month's end over into the next month.
TDate fromChrono(year_month_day ymd)
{
    return TDate::fromJulianDay(std::uint32_t(sys_days{ymd}.time_since_epoch().count() + jdnOfEpoch));
}

TEST(DaysBetween, neverNegativeAndTheDifferenceOfTheDays)
{
    // The fixed seed gives the same engine output on each run, so a failure can be repeated.
    std::mt19937 random(1752);
    std::uniform_int_distribution<std::uint32_t> day(earliestDate.julianDay(), latestDate.julianDay());
    for (int i = 0; i < 20000; ++i) {
        const TDate a = TDate::fromJulianDay(day(random)), b = TDate::fromJulianDay(day(random));
        // The difference of two sys_days is signed, so its absolute value is the expected count
        // whichever date comes first. Both orders are then compared with it.
        const auto expected = std::abs((sys_days{civilOf(a)} - sys_days{civilOf(b)}).count());
        ASSERT_EQ(daysBetween(a, b), expected);
        ASSERT_EQ(daysBetween(b, a), expected);
    }
    // The longest distance in the range. The same number marks the last accepted count in the
    // tests of the range's ends.
    EXPECT_EQ(daysBetween(earliestDate, latestDate), 820807u);
    EXPECT_EQ(daysBetween(latestDate, latestDate), 0u);
}

// Random starts and counts over the whole range; an answer exactly when the
// standard calendar's date lies in the range, and then that date.
TEST(AddAndSubtract, agreeWithTheStandardCalendar)
{
    std::mt19937 random(3999);
    std::uniform_int_distribution<std::uint32_t> day(earliestDate.julianDay(), latestDate.julianDay());
    // Starts at 1 because a count of 0 or less follows a rule of its own, tested separately below.
    std::uniform_int_distribution<long> count(1, largestDayCount);
    const sys_days first{civilOf(earliestDate)}, last{civilOf(latestDate)};
    for (int i = 0; i < 50000; ++i) {
        const TDate start = TDate::fromJulianDay(day(random));
        // Long counts often leave the range, so every fourth start gets a short one from 1 to 1000
        // to have more real answers: a draw of 123456 becomes 456 + 1 = 457.
        const long n = i % 4 == 0 ? count(random) % 1000 + 1 : count(random);
        for (bool plus : {true, false}) {
            // sys_days can pass the range's ends without harm, so the expected day is worked out
            // first and only then compared with the limits.
            const sys_days expected = sys_days{civilOf(start)} + days{plus ? n : -n};
            const Result<TDate> answer = plus ? addDays(start, n) : subtractDays(start, n);
            // The comparisons are strict: landing exactly on the first or last day must give a
            // date, not a refusal.
            if (expected < first) {
                ASSERT_FALSE(answer);
                ASSERT_EQ(answer.error(), Refusal::beforeEarliest);
            } else if (expected > last) {
                ASSERT_FALSE(answer);
                ASSERT_EQ(answer.error(), Refusal::afterLatest);
            } else {
                ASSERT_TRUE(answer);
                ASSERT_EQ(sys_days{civilOf(*answer)}, expected);
            }
        }
    }
}

TEST(AddAndSubtract, theRangesEnds)
{
    // One call reaches the far end exactly and the next, a day longer, is refused; the same pair
    // follows in the other direction.
    EXPECT_EQ(*addDays(earliestDate, 820807), latestDate);
    EXPECT_EQ(addDays(earliestDate, 820808).error(), Refusal::afterLatest);
    EXPECT_EQ(*subtractDays(latestDate, 820807), earliestDate);
    EXPECT_EQ(subtractDays(latestDate, 820808).error(), Refusal::beforeEarliest);
    EXPECT_EQ(subtractDays(earliestDate, 1).error(), Refusal::beforeEarliest);
    EXPECT_EQ(addDays(latestDate, 1).error(), Refusal::afterLatest);
    // A count of 0 or less gives the start itself, even one outside the range.
    const TDate outside = TDate(13, 9, 1752);
    // The 13th is one day before the earliest date, yet it comes back unchanged, so the range is
    // not applied to such counts. Subtracting -3 does not add three days either.
    EXPECT_EQ(*addDays(outside, 0), outside);
    EXPECT_EQ(*subtractDays(outside, -3), outside);
}

// Year, month and day are plain ints so that rows can hold values no date has, such as month 13 or
// year 70000.
struct InRangeCase {
    const char* name;
    int year, month, day;
    std::optional<Refusal> refusal;   // nothing: the date itself
};

class DateInRange : public testing::TestWithParam<InRangeCase> {};

TEST_P(DateInRange, givesTheDateOrTheRuleItBreaks)
{
    const InRangeCase& c = GetParam();
    const Result<TDate> date = dateInRange(c.year, c.month, c.day);
    if (!c.refusal) {
        ASSERT_TRUE(date) << refusalText(date.error());
        // The expected date comes from the standard calendar, so a wrong conversion in TDate's
        // constructor cannot hide on both sides of the comparison.
        EXPECT_EQ(*date, fromChrono(year{c.year} / month{unsigned(c.month)} / day{unsigned(c.day)}));
    } else {
        ASSERT_FALSE(date);
        EXPECT_EQ(date.error(), *c.refusal) << refusalText(date.error());
    }
}

// The rows fix which rule is named when several are broken. 30 February 1700 is reported as no
// date, not as too early, so existence comes before the range. Then 31 December 1751 is refused
// for its year, 31 August 1752 for its month and 13 September 1752 for its day. The year 99 is
// taken literally, not as 1999.
INSTANTIATE_TEST_SUITE_P(
    Rows, DateInRange,
    testing::Values(InRangeCase{"earliest", 1752, 9, 14, std::nullopt}, InRangeCase{"latest", 3999, 12, 31, std::nullopt},
                    InRangeCase{"leap_day_2000", 2000, 2, 29, std::nullopt},
                    InRangeCase{"the_day_before_the_earliest", 1752, 9, 13, Refusal::dayBeforeEarliest},
                    InRangeCase{"the_first_of_september_1752", 1752, 9, 1, Refusal::dayBeforeEarliest},
                    InRangeCase{"august_1752", 1752, 8, 31, Refusal::monthBeforeEarliest},
                    InRangeCase{"the_year_before", 1751, 12, 31, Refusal::yearBeforeEarliest},
                    InRangeCase{"the_year_after", 4000, 1, 1, Refusal::yearAfterLatest},
                    InRangeCase{"no_1900_for_two_digits", 99, 1, 1, Refusal::yearBeforeEarliest},
                    InRangeCase{"year_0", 0, 1, 1, Refusal::yearBeforeEarliest},
                    InRangeCase{"a_year_past_16_bits", 70000, 1, 1, Refusal::yearAfterLatest},
                    InRangeCase{"no_leap_day_in_1900", 1900, 2, 29, Refusal::notADate},
                    InRangeCase{"no_leap_day_in_2001", 2001, 2, 29, Refusal::notADate},
                    InRangeCase{"april_31", 2001, 4, 31, Refusal::notADate},
                    InRangeCase{"day_0", 2001, 5, 0, Refusal::notADate},
                    InRangeCase{"month_13", 2001, 13, 1, Refusal::notADate},
                    InRangeCase{"no_such_day_out_of_range", 1700, 2, 30, Refusal::notADate}),
    [](const testing::TestParamInfo<InRangeCase>& info) { return std::string(info.param.name); });

// The year is judged before the month: December 1751 is refused for its year, August 1752 for its
// month. September 1752 passes although its first 13 days are out of range, since no day is given
// here.
TEST(CheckYear, theTypedYearsRulesInOrder)
{
    EXPECT_EQ(checkYear(1751, 12).error(), Refusal::yearBeforeEarliest);
    EXPECT_EQ(checkYear(4000, 1).error(), Refusal::yearAfterLatest);
    EXPECT_EQ(checkYear(1752, 8).error(), Refusal::monthBeforeEarliest);
    EXPECT_TRUE(checkYear(1752, 9));
    EXPECT_TRUE(checkYear(3999, 12));
    EXPECT_EQ(checkYear(0, 1).error(), Refusal::yearBeforeEarliest);
}

// Every day of the range: its day of the year leads back to it.
TEST(DayOfYear, everyDayOfTheRangeRoundTrips)
{
    // Both ends are included. An ASSERT stops the loop at the first wrong date instead of
    // reporting hundreds of thousands.
    for (std::uint32_t jdn = earliestDate.julianDay(); jdn <= latestDate.julianDay(); ++jdn) {
        const TDate date = TDate::fromJulianDay(jdn);
        const year_month_day ymd = civilOf(date);
        // The distance from 1 January is 0 on that day itself, so one is added to count from 1.
        const int expected = (sys_days{ymd} - sys_days{ymd.year() / January / 1}).count() + 1;
        ASSERT_EQ(date.dayOfYear(), expected);
        const Result<TDate> back = dateOfDayOfYear(expected, date.year());
        ASSERT_TRUE(back) << refusalText(back.error());
        ASSERT_EQ(*back, date);
    }
}

// The refusal tells common years from leap years, for a number too low as well as too high. Day 60
// shows the shift: 31 + 29 makes it 29 February in 2000, while in 2001 and 1900 January and
// February hold 59 days and it is 1 March.
TEST(DayOfYear, daysTheYearDoesNotHave)
{
    EXPECT_EQ(dateOfDayOfYear(0, 2001).error(), Refusal::noSuchDayOfCommonYear);
    EXPECT_EQ(dateOfDayOfYear(366, 2001).error(), Refusal::noSuchDayOfCommonYear);
    EXPECT_EQ(dateOfDayOfYear(366, 1900).error(), Refusal::noSuchDayOfCommonYear);
    EXPECT_EQ(*dateOfDayOfYear(366, 2000), TDate(31, 12, 2000));
    EXPECT_EQ(dateOfDayOfYear(367, 2000).error(), Refusal::noSuchDayOfLeapYear);
    EXPECT_EQ(dateOfDayOfYear(0, 2000).error(), Refusal::noSuchDayOfLeapYear);
    EXPECT_EQ(*dateOfDayOfYear(60, 2000), TDate(29, 2, 2000));
    EXPECT_EQ(*dateOfDayOfYear(60, 2001), TDate(1, 3, 2001));
    EXPECT_EQ(*dateOfDayOfYear(60, 1900), TDate(1, 3, 1900));
}

// 1752 is numbered as a full leap year of 366 days, without a gap in September. January to August
// hold 244 days, so 14 September is day 244 + 14 = 258 and day 257 is the 13th.
TEST(DayOfYear, the1752Edge)
{
    EXPECT_EQ(*dateOfDayOfYear(258, 1752), earliestDate);
    EXPECT_EQ(dateOfDayOfYear(257, 1752).error(), Refusal::dayBeforeEarliest);
    // Day 1 is in January, yet the refusal names the day and not the month, unlike dateInRange
    // with a month before September 1752.
    EXPECT_EQ(dateOfDayOfYear(1, 1752).error(), Refusal::dayBeforeEarliest);
    EXPECT_EQ(*dateOfDayOfYear(300, 1752), TDate(26, 10, 1752));
    EXPECT_EQ(*dateOfDayOfYear(366, 1752), TDate(31, 12, 1752));
    // In a year outside the range the year is named, even though the day number exists in it.
    EXPECT_EQ(dateOfDayOfYear(1, 1751).error(), Refusal::yearBeforeEarliest);
    EXPECT_EQ(dateOfDayOfYear(1, 4000).error(), Refusal::yearAfterLatest);
}
}
