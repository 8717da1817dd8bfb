// A translated form with its values, and the window's span summary in a
// language with its own words and plural forms.
#include "core/Span.h"
#include "core/SpanText.h"

#include <gtest/gtest.h>

#include <clocale>

#include <locale.h>

#include "core/Translate.h"

TEST(Formatted, FillsEachPlaceInOrder)
{
    EXPECT_EQ(formatted("unknown command '%s'", {"nope"}), "unknown command 'nope'");
    EXPECT_EQ(formatted("%s has no option %s", {"week", "--detail"}), "week has no option --detail");
    EXPECT_EQ(formatted("no values", {}), "no values");
}

TEST(Formatted, TakesTheNumberedPlaceATranslationReorders)
{
    EXPECT_EQ(formatted("%2$s: %1$s", {"first", "second"}), "second: first");
    EXPECT_EQ(formatted("100%% of %s", {"it"}), "100% of it");
    // A place past the values given, or another conversion, is no crash.
    EXPECT_EQ(formatted("%s and %s", {"one"}), "one and ");
    EXPECT_EQ(formatted("%d left", {"x"}), "%d left");
    EXPECT_EQ(formatted("ends with %", {}), "ends with %");
}

// The built German catalog, under the German locale of messages.
class InGerman : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!std::setlocale(LC_MESSAGES, "de_DE.UTF-8"))
            GTEST_SKIP() << "the C library has no de_DE.UTF-8 locale: run tools/deps.sh";
        ::bindtextdomain(textDomain, TARVIN_BUILD_LOCALE_DIR);
        ::bind_textdomain_codeset(textDomain, "UTF-8");
        ::textdomain(textDomain);
    }
    void TearDown() override { std::setlocale(LC_MESSAGES, "C"); }
};

TEST_F(InGerman, SpanSummaryInTheLanguagesWordsAndPlurals)
{
    Span span{};
    span.days = 429;
    span.daysBothEnds = 430;
    span.weeks = 61;
    span.weekDays = 2;
    span.years = 1;
    span.months = 2;
    span.monthDays = 1;
    EXPECT_EQ(spanSummary(span, 1),
              "429 Tage (430 mit beiden Enden) \u00B7 61 Wochen, 2 Tage \u00B7 1 Jahr, 2 Monate, 1 Tag \u00B7 1 Arbeitstag");
    // The command line's words stay English.
    EXPECT_EQ(yearsMonthsDays(span), "1 year, 2 months, 1 day");
}
