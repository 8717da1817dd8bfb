#pragma once
// A month's title as the locale writes a month and its year, from ICU's
// pattern for the skeleton "yMMMM" in the Gregorian calendar, with "%1"
// where the year goes:
//
//   de_DE   "Januar %1"       ja_JP   "%1年1月"
//   ko_KR   "%1년 1월"        ru_RU   "январь %1 г."
//
// The year is left to the caller, who writes it in the window's digits.

#include <array>
#include <optional>
#include <string>
#include <string_view>

// localeName as the C library names it ("ja_JP.UTF-8"); nothing when ICU
// cannot be loaded or knows no pattern for it.
std::optional<std::array<std::string, 12>> monthTitleForms(std::string_view localeName);
