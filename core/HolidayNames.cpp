#include "core/HolidayNames.h"

#include "core/PlainText.h"

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <optional>

namespace {

constexpr std::string_view partMark = " | ";

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A language as gettext names it: ll or ll_CC, from ll, ll-CC, ll_CC or a
// script (zh-Hans); none for a word that is no language code.
std::optional<std::string> languageOf(std::string_view code)
{
    const std::size_t mark = code.find_first_of("-_");
    const std::string_view language = code.substr(0, mark);
    if (language.size() < 2 || language.size() > 3 || !std::all_of(language.begin(), language.end(), isLetter))
        return std::nullopt;
    std::string name;
    for (char c : language)
        name += lowerAscii(c);
    if (mark == std::string_view::npos)
        return name;
    const std::string_view rest = code.substr(mark + 1);
    if (sameWord(rest, "Hans"))
        return name + "_CN";
    if (sameWord(rest, "Hant"))
        return name + "_TW";
    if (rest.size() != 2 || !std::all_of(rest.begin(), rest.end(), isLetter))
        return std::nullopt;
    name += '_';
    for (char c : rest)
        name += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return name;
}

struct Part {
    std::optional<std::string> language;   // none: untagged
    std::string_view name;
};

Part partOf(std::string_view text)
{
    text = trimmed(text);
    if (const std::size_t colon = text.find(':'); colon != std::string_view::npos)
        if (std::optional<std::string> language = languageOf(trimmed(text.substr(0, colon))))
            return {std::move(language), trimmed(text.substr(colon + 1))};
    return {std::nullopt, text};
}

void addLanguage(std::vector<std::string>& languages, std::string_view name)
{
    name = name.substr(0, name.find_first_of(".@"));
    const std::optional<std::string> full = languageOf(name);
    if (!full)
        return;
    for (const std::string& language : {*full, full->substr(0, full->find('_'))})
        if (std::find(languages.begin(), languages.end(), language) == languages.end())
            languages.push_back(language);
}

}

std::vector<std::string> messageLanguages()
{
    const char* current = std::setlocale(LC_MESSAGES, nullptr);
    const std::string_view locale = current ? current : "C";
    std::vector<std::string> languages;
    if (locale == "C" || locale == "POSIX")
        return languages;
    if (const char* list = std::getenv("LANGUAGE"))
        for (std::string_view rest = list; !rest.empty();) {
            const std::size_t colon = rest.find(':');
            addLanguage(languages, rest.substr(0, colon));
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
    addLanguage(languages, locale);
    return languages;
}

std::string_view nameInLanguage(std::string_view names, std::span<const std::string> languages)
{
    if (names.find(partMark) == std::string_view::npos)
        return names;
    std::vector<Part> parts;
    for (std::string_view rest = names;;) {
        const std::size_t mark = rest.find(partMark);
        parts.push_back(partOf(rest.substr(0, mark)));
        if (mark == std::string_view::npos)
            break;
        rest = rest.substr(mark + partMark.size());
    }
    for (const std::string& language : languages)
        for (const Part& part : parts)
            if (part.language == language && !part.name.empty())
                return part.name;
    return parts.front().name;
}

std::string shownName(std::string_view names)
{
    return std::string(nameInLanguage(names, messageLanguages()));
}
