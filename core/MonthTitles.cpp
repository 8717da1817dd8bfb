#include "core/MonthTitles.h"

#include "core/Icu.h"

#include <memory>

namespace {
// "ja_JP.UTF-8" or "sr_RS@latin" as ICU takes it, always in the Gregorian
// calendar: fa_IR's own would give Persian years.
std::string icuLocaleOf(std::string_view localeName)
{
    const std::string_view base = localeName.substr(0, localeName.find_first_of(".@"));
    return std::string(base) + "@calendar=gregorian";
}

// The pattern with every run of the year's letter outside quotes made "%1",
// which a pattern keeps as it is ('%' and digits are no pattern letters).
std::u16string withYearMarked(std::u16string_view pattern)
{
    std::u16string marked;
    bool quoted = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char16_t c = pattern[i];
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || c != u'y') {
            marked += c;
            continue;
        }
        while (i + 1 < pattern.size() && pattern[i + 1] == u'y')
            ++i;
        marked += u"%1";
    }
    return marked;
}

// ICU's clock at noon UT of the 15th of a month of 2001: the same date in every zone.
double middleOfMonth(int month)
{
    constexpr int daysBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    constexpr double january1st2001 = 11323;   // days since 1970-01-01
    return (january1st2001 + daysBefore[month - 1] + 14.5) * millisPerDay;
}
}

std::optional<std::array<std::string, 12>> monthTitleForms(std::string_view localeName)
{
    const IcuLibrary& icu = icuLibrary();
    if (!icu.loaded)
        return std::nullopt;
    const std::string locale = icuLocaleOf(localeName);
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UDateTimePatternGenerator, decltype(icu.udatpg_close)> generator(
        icu.udatpg_open(locale.c_str(), &status), icu.udatpg_close);
    UChar pattern[128];
    const int32_t length = icu.udatpg_getBestPattern(generator.get(), u"yMMMM", -1, pattern, 128, &status);
    if (U_FAILURE(status) || length >= 128)
        return std::nullopt;
    const std::u16string marked = withYearMarked({pattern, std::size_t(length)});
    const std::unique_ptr<UDateFormat, decltype(icu.udat_close)> format(
        icu.udat_open(UDAT_PATTERN, UDAT_PATTERN, locale.c_str(), u"UTC", -1, marked.data(), int32_t(marked.size()),
                      &status),
        icu.udat_close);
    if (U_FAILURE(status))
        return std::nullopt;
    std::array<std::string, 12> forms;
    for (int month = 1; month <= 12; ++month) {
        UChar title[256];
        const int32_t written = icu.udat_format(format.get(), middleOfMonth(month), title, 256, nullptr, &status);
        if (U_FAILURE(status) || written >= 256)
            return std::nullopt;
        forms[month - 1] = utf8Of({title, std::size_t(written)});
        if (forms[month - 1].find("%1") == std::string::npos)
            return std::nullopt;
    }
    return forms;
}
