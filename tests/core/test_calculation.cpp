// The calculator's decision, without a window: the order of the refusals,
// the range rule at both ends, and how the typed count is read.
#include "core/Calculation.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {
// One row of the decision table. Whether "answer" holds a date chooses the branch of the test: a
// date to reach or a refusal to match.
struct CalculationCase {
    const char* name;
    StartSide side;
    Direction direction;
    const char* count;
    bool startDaySelected;
    CivilDate start;
    std::optional<CivilDate> answer;   // nothing for a refusal
    Refusal refusal;                   // read only for a refusal
};

TDate dateOf(CivilDate d) { return TDate(d.day, d.month, d.year); }

constexpr auto L = StartSide::left, R = StartSide::right, noSide = StartSide::none;
constexpr auto P = Direction::plus, M = Direction::minus, noDirection = Direction::none;
constexpr CivilDate newYear2000{1, 1, 2000}, earliest{14, 9, 1752};
// Fills the refusal field of rows that expect a date. No row expects this value as its refusal, so
// it cannot be mistaken for a real expectation.
constexpr Refusal unused = Refusal::notACount;

// Rows named "before" break more than one rule and expect the first refusal in the order. In
// "only_six_characters_count" the text "0000017" is cut to "000001", so the answer is one day on,
// not 17. A negative count does not reverse the direction but gives the start date. The names
// become test names, so they must be unique and made of letters, digits and underscores.
const CalculationCase calculationCases[] = {
    {"R1_no_start_side", noSide, P, "10", true, newYear2000, std::nullopt, Refusal::noStartSide},
    {"R2_no_direction", L, noDirection, "10", true, newYear2000, std::nullopt, Refusal::noDirection},
    {"R1_before_R2", noSide, noDirection, "", false, newYear2000, std::nullopt, Refusal::noStartSide},
    {"R3_no_count_to_add", L, P, "", true, newYear2000, std::nullopt, Refusal::noCountToAdd},
    {"R4_no_count_to_subtract", L, M, "", true, newYear2000, std::nullopt, Refusal::noCountToSubtract},
    {"R4_before_R5", R, M, "", false, newYear2000, std::nullopt, Refusal::noCountToSubtract},
    {"R5_no_start_day", R, P, "10", false, newYear2000, std::nullopt, Refusal::noStartDay},
    {"count_0_at_the_earliest", L, M, "0", true, earliest, earliest, unused},
    {"R6_earliest_minus_1", L, M, "1", true, earliest, std::nullopt, Refusal::beforeEarliest},
    {"R6_below_day_0", L, M, "999999", true, {1, 1, 2000}, std::nullopt, Refusal::beforeEarliest},
    {"earliest_plus_the_whole_range", L, P, "820807", true, earliest, CivilDate{31, 12, 3999}, unused},
    {"R7_one_day_more", L, P, "820808", true, earliest, std::nullopt, Refusal::afterLatest},
    {"R7_the_largest_count", L, P, "999999", true, newYear2000, std::nullopt, Refusal::afterLatest},
    {"latest_minus_the_whole_range", R, M, "820807", true, {31, 12, 3999}, earliest, unused},
    {"into_the_leap_day", L, P, "1", true, {28, 2, 2000}, CivilDate{29, 2, 2000}, unused},
    {"no_leap_day_in_1900", L, P, "1", true, {28, 2, 1900}, CivilDate{1, 3, 1900}, unused},
    {"minus_across_a_year", L, M, "1", true, newYear2000, CivilDate{31, 12, 1999}, unused},
    {"only_six_characters_count", L, P, "0000017", true, newYear2000, CivilDate{2, 1, 2000}, unused},
    {"a_negative_count_gives_the_start", L, P, "-5", true, {10, 1, 2000}, CivilDate{10, 1, 2000}, unused},
    {"ten_days_from_new_year", L, P, "10", true, newYear2000, CivilDate{11, 1, 2000}, unused},
};

class Calculation : public testing::TestWithParam<CalculationCase> {};

// The ASSERT lines leave the test at once, so the date is read only when there is one, and the
// error only when there is none.
TEST_P(Calculation, answersOrRefuses)
{
    const CalculationCase& c = GetParam();
    const Result<TDate> answer = calculateDate(c.side, c.direction, c.count, c.startDaySelected, dateOf(c.start));
    if (c.answer) {
        ASSERT_TRUE(answer) << "refused: " << refusalText(answer.error());
        EXPECT_EQ(answer->julianDay(), dateOf(*c.answer).julianDay());
    } else {
        ASSERT_FALSE(answer) << "answered JDN " << answer->julianDay();
        EXPECT_EQ(answer.error(), c.refusal) << refusalText(answer.error());
    }
}

// Uses each row's own name in the test's name in place of its index, so a failure points to the
// row.
INSTANTIATE_TEST_SUITE_P(Rows, Calculation, testing::ValuesIn(calculationCases),
                         [](const testing::TestParamInfo<CalculationCase>& info) { return std::string(info.param.name); });

struct CountCase {
    const char* text;
    long count;
};

class ReadDayCount : public testing::TestWithParam<CountCase> {};

// This suite is registered as Texts/ReadDayCount, which keeps it apart from the plain ReadDayCount
// test below.
TEST_P(ReadDayCount, readsASignedDecimal) { EXPECT_EQ(readDayCount(GetParam().text), GetParam().count); }

// Leading blanks are skipped, one sign is taken and reading stops at the first character that is
// no digit: "12ab" gives 12. Text without digits gives 0, so it cannot be told from a typed 0
// here.
INSTANTIATE_TEST_SUITE_P(Texts, ReadDayCount,
                         testing::Values(CountCase{"123", 123}, CountCase{"  42", 42}, CountCase{"-7", -7},
                                         CountCase{"+7", 7}, CountCase{"12ab", 12}, CountCase{"abc", 0},
                                         CountCase{"-", 0}, CountCase{"", 0}, CountCase{"999999", 999999}));

TEST(ReadDayCount, aVeryLongRunOfDigitsStaysFinite)
{
    // 400 nines exceed what a long can hold. The exact result is left open; the check is that it
    // does not turn into zero or a negative number.
    const long count = readDayCount(std::string(400, '9'));
    EXPECT_GT(count, 0);
}
}
