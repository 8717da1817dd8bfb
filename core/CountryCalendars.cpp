#include "core/CountryCalendars.h"

#include "core/HolidayNames.h"
#include "core/Icu.h"
#include "core/PlainText.h"
#include "core/ProgramFolder.h"

#include <algorithm>
#include <fstream>
#include <memory>

#include <dirent.h>
#include <sys/stat.h>

#include "core/Translate.h"

namespace {
constexpr std::string_view nameMark = "# Name:";
constexpr std::size_t mostSuggested = 3;

bool isFolder(const std::string& path)
{
    struct stat s;
    return ::stat(path.c_str(), &s) == 0 && S_ISDIR(s.st_mode);
}

char upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

std::string upperCase(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), upper);
    return out;
}

// A code as ISO 3166 writes it: two letters, then perhaps '-' and one to three letters or digits.
bool isCode(std::string_view name)
{
    const auto letter = [](char c) { return c >= 'A' && c <= 'Z'; };
    const auto alnum = [&](char c) { return letter(c) || (c >= '0' && c <= '9'); };
    if (name.size() < 2 || !letter(name[0]) || !letter(name[1]))
        return false;
    if (name.size() == 2)
        return true;
    return name[2] == '-' && name.size() >= 4 && name.size() <= 6 && std::all_of(name.begin() + 3, name.end(), alnum);
}

std::string nameIn(const std::string& path)
{
    std::ifstream file(path);
    std::string line;
    for (int lines = 0; lines < 40 && std::getline(file, line); ++lines)
        if (line.starts_with(nameMark))
            return std::string(trimmed(std::string_view(line).substr(nameMark.size())));
    return {};
}

std::size_t editDistance(std::string_view a, std::string_view b)
{
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}
}

std::string countryCalendarFolder()
{
    // Any program of the build tree, its tests' too, reads the source tree's.
    const std::string folder = programFolder();
    if (folder.starts_with(TARVIN_BUILD_TREE_DIR "/"))
        return TARVIN_SOURCE_HOLIDAYS_DIR "/";
    for (const char* fromProgram : {TARVIN_HOLIDAYS_DIR_FROM_BIN, TARVIN_HOLIDAYS_DIR_FROM_LIBEXEC})
        if (!folder.empty() && isFolder(folder + fromProgram))
            return folder + fromProgram + "/";
    return TARVIN_HOLIDAYS_DIR "/";
}

namespace {
// A country's name as ICU's tables give it in a language (de_DE, de), or
// nothing without ICU.
std::string countryNameIn(std::string_view country, const std::string& language)
{
    const IcuLibrary& icu = icuLibrary();
    if (!icu.loaded)
        return {};
    UChar name[128];
    UErrorCode status = U_ZERO_ERROR;
    const std::string locale = "und_" + std::string(country);
    const std::int32_t length = icu.uloc_getDisplayCountry(locale.c_str(), language.c_str(), name, 128, &status);
    if (U_FAILURE(status) || status == U_USING_DEFAULT_WARNING || length <= 0 || length > 128)
        return {};
    return utf8Of({reinterpret_cast<const char16_t*>(name), std::size_t(length)});
}

// The calendar's name for the user: the header's in the user's language
// where it has one; else the English one with its country as ICU names it
// in that language (Dänemark, Australien: New South Wales), so that the
// list of calendars reads in every language; else the English one.
CountryCalendar calendarOf(std::string code, std::string names, const std::vector<std::string>& languages)
{
    std::string shown = shownName(names);
    const std::string_view english = nameInLanguage(names, {});
    if (!languages.empty() && !languages.front().starts_with("en") && shown == english) {
        const std::string country = code.substr(0, 2);
        const std::string inEnglish = countryNameIn(country, "en");
        const std::string inTheirs = countryNameIn(country, languages.front());
        if (!inEnglish.empty() && !inTheirs.empty() && english.starts_with(inEnglish)) {
            shown = inTheirs + std::string(english.substr(inEnglish.size()));
            names += " | " + languages.front() + ": " + shown;   // searched too
        }
    }
    return {std::move(code), std::move(shown), std::move(names)};
}
}

std::vector<CountryCalendar> countryCalendars()
{
    const std::string folder = countryCalendarFolder();
    std::vector<CountryCalendar> calendars;
    const std::vector<std::string> languages = messageLanguages();
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
    if (!dir)
        return calendars;
    while (const dirent* entry = ::readdir(dir.get()))
        if (isCode(entry->d_name))
            calendars.push_back(calendarOf(entry->d_name, nameIn(folder + entry->d_name), languages));
    std::sort(calendars.begin(), calendars.end(), [](const auto& a, const auto& b) { return a.code < b.code; });
    return calendars;
}

Result<std::string, std::string> countryFile(std::string_view given)
{
    const std::string code = upperCase(given);
    // The file itself when there is one: the others' names need not be read.
    const std::string folder = countryCalendarFolder();
    struct stat s;
    if (isCode(code) && ::stat((folder + code).c_str(), &s) == 0 && S_ISREG(s.st_mode))
        return folder + code;
    // Up to three codes of the same country, the closest by spelling first;
    // with none, those of any country closest by spelling (FX: FI, FR).
    std::vector<CountryCalendar> calendars = countryCalendars();
    const bool sameCountry = std::any_of(calendars.begin(), calendars.end(),
                                         [&](const CountryCalendar& c) { return c.code.substr(0, 2) == code.substr(0, 2); });
    if (sameCountry)
        std::erase_if(calendars, [&](const CountryCalendar& c) { return c.code.substr(0, 2) != code.substr(0, 2); });
    std::stable_sort(calendars.begin(), calendars.end(),
                     [&](const auto& a, const auto& b) { return editDistance(code, a.code) < editDistance(code, b.code); });
    std::string known;
    for (std::size_t i = 0; i < calendars.size() && i < mostSuggested; ++i) {
        if (!sameCountry && editDistance(code, calendars[i].code) > editDistance(code, calendars[0].code))
            break;
        known += (i ? ", " : "") + calendars[i].code;
    }
    if (known.empty())
        return std::unexpected(formatted(_("no calendar has the code %s: no calendars are installed in %s"),
                                         {std::string(given), folder}));
    return std::unexpected(formatted(_("no calendar has the code %s (known: %s; tarvin holidays --list tells them all)"),
                                     {std::string(given), known}));
}

std::string unknownYearsText(int knownUntil)
{
    return formatted(_("holidays announced for the years after %s are not known: the answer counts the days off that come every year"),
                     {std::to_string(knownUntil)});
}
