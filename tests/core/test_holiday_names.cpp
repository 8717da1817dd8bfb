// A holiday's name picked for the user's languages from the several a
// rules file gives, and those languages read as gettext reads them.

#include "core/HolidayNames.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Pick {
    const char* names;
    std::vector<std::string> languages;
    const char* shown;
};

class NameInLanguage : public testing::TestWithParam<Pick> {};

TEST_P(NameInLanguage, PicksTheFirstLanguageTheNamesHave)
{
    EXPECT_EQ(nameInLanguage(GetParam().names, GetParam().languages), GetParam().shown);
}

const char* const newYear = "New Year's Day | fr: Jour de l'an | de: Neujahr";
const char* const labourDay = "en: Labour Day | zh_CN: 劳动节 | zh-Hant: 勞動節 | pt-BR: Dia do Trabalhador | pt: Dia do Trabalhador (PT)";

INSTANTIATE_TEST_SUITE_P(
    Names, NameInLanguage,
    testing::Values(Pick{newYear, {"fr_FR", "fr"}, "Jour de l'an"},   // ll_CC falls back to ll
                    Pick{newYear, {"de_AT", "de"}, "Neujahr"},
                    Pick{newYear, {"it_IT", "it", "de"}, "Neujahr"},   // the first language the names have
                    Pick{newYear, {"it"}, "New Year's Day"},           // none: the first
                    Pick{newYear, {}, "New Year's Day"},
                    Pick{labourDay, {}, "Labour Day"},                  // the en: tag is no part of the name
                    Pick{labourDay, {"zh_CN", "zh"}, "劳动节"},
                    Pick{labourDay, {"zh_TW", "zh"}, "勞動節"},          // zh-Hant is Taiwan's
                    Pick{labourDay, {"zh_HK", "zh"}, "Labour Day"},     // a territory's name is for it alone
                    Pick{labourDay, {"pt_BR", "pt"}, "Dia do Trabalhador"},
                    Pick{labourDay, {"pt_PT", "pt"}, "Dia do Trabalhador (PT)"},
                    Pick{"Note: closed", {"fr"}, "Note: closed"},       // one name, colon and all
                    Pick{"fr: Fête | en: Feast", {"en"}, "Feast"},
                    Pick{"Feast |fr: Fête", {"fr"}, "Feast |fr: Fête"},  // no " | ": one name
                    Pick{"Feast | fr:  Fête  | de:", {"fr"}, "Fête"},
                    Pick{"Feast | de:", {"de"}, "Feast"}));              // an empty part is no name

struct Environment {
    const char* language;   // LANGUAGE, or none
    const char* locale;     // LC_MESSAGES as the program set it
    std::vector<std::string> languages;
};

class MessageLanguages : public testing::TestWithParam<Environment> {
protected:
    void TearDown() override
    {
        ::unsetenv("LANGUAGE");
        std::setlocale(LC_MESSAGES, "C");
    }
};

TEST_P(MessageLanguages, InGettextsOrder)
{
    const Environment& e = GetParam();
    if (e.language)
        ::setenv("LANGUAGE", e.language, 1);
    else
        ::unsetenv("LANGUAGE");
    ASSERT_TRUE(std::setlocale(LC_MESSAGES, e.locale)) << e.locale << " is not installed";
    EXPECT_EQ(messageLanguages(), e.languages);
}

// C.UTF-8 is a locale every system has, and not the plain C of which gettext ignores LANGUAGE.
INSTANTIATE_TEST_SUITE_P(Languages, MessageLanguages,
                         testing::Values(Environment{"fr_CA:de", "C.UTF-8", {"fr_CA", "fr", "de"}},
                                         Environment{"pt_BR.UTF-8:zh_TW@latin", "C.UTF-8", {"pt_BR", "pt", "zh_TW", "zh"}},
                                         Environment{"de", "C", {}},
                                         Environment{"", "C.UTF-8", {}},
                                         Environment{nullptr, "C.UTF-8", {}}));

}
