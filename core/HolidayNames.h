#pragma once
// A holiday's name in several languages, as a rules file writes it after
// '#': parts separated by " | ", the first the name shown where no other
// fits (untagged, or tagged en:), each other tagged with its language and
// a colon, as gettext names languages (ll, ll_CC; pt-BR and pt_BR alike,
// zh-Hans as zh_CN, zh-Hant as zh_TW):
//
//   "New Year's Day | fr: Jour de l'an | de: Neujahr"
//       {"fr_FR", "fr"} -> "Jour de l'an";  {"it"} -> "New Year's Day"
//   "Tiradentes | pt: Tiradentes"        {"pt_BR", "pt"} -> "Tiradentes"
//   "Labour Day | zh_CN: 劳动节"          {"zh_TW", "zh"} -> "Labour Day"
//   "Note: closed"                       one name, colon and all (no " | ")
//
// A part tagged with a territory is for that territory alone; one tagged
// with the language alone is for all of them.

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The user's languages for messages in gettext's order: LANGUAGE's list
// (ignored under the plain C locale, as gettext ignores it), then the
// messages' locale as the program set it; each with its territory first,
// then without ({"fr_CA", "fr", "de"}). None under C.
std::vector<std::string> messageLanguages();

// The part of the names for the first of the languages that has one, else
// the first part.
std::string_view nameInLanguage(std::string_view names, std::span<const std::string> languages);

// The name for the user's languages, as messageLanguages() gives them now.
std::string shownName(std::string_view names);
