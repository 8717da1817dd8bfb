#pragma once
// ICU's calendar and date-format functions (its C interface), loaded the
// first time a rule asks for another calendar or a time zone by name, or the
// window for its month titles: linked to the program,
// ICU's libraries would slow the start of every command, holidays or not.
// A machine without the library answers loaded == false.

#include <unicode/ucal.h>
#include <unicode/udat.h>
#include <unicode/udatpg.h>
#include <unicode/uloc.h>

#include <string>
#include <string_view>

#define TARVIN_ICU_FUNCTIONS(F)                                                                                     \
    F(ucal_open) F(ucal_close) F(ucal_clear) F(ucal_set) F(ucal_get) F(ucal_setMillis) F(ucal_getCanonicalTimeZoneID)  \
    F(udat_open) F(udat_close) F(udat_format) F(udatpg_open) F(udatpg_close) F(udatpg_getBestPattern) F(uloc_getDisplayCountry)

struct IcuLibrary {
#define TARVIN_ICU_DECLARE(name) decltype(&::name) name = nullptr;
    TARVIN_ICU_FUNCTIONS(TARVIN_ICU_DECLARE)
#undef TARVIN_ICU_DECLARE
    bool loaded = false;
};

const IcuLibrary& icuLibrary();

// ICU's clock: milliseconds since 1970-01-01 00:00 UT, Julian day 2440587.5.
inline constexpr double icuEpochJulianDay = 2440587.5;
inline constexpr double millisPerDay = 86400000.0;

// ICU's strings are UTF-16; the names given to it here are ASCII.
std::u16string utf16Of(std::string_view ascii);
// ICU's UTF-16 as UTF-8.
std::string utf8Of(std::u16string_view text);
