#include "core/OtherCalendars.h"

#include "core/Icu.h"

#include <memory>
#include <unordered_map>

namespace {

constexpr const char* icuLocales[] = {"@calendar=chinese", "@calendar=dangi", "@calendar=islamic-umalqura",
                                      "@calendar=islamic-civil", "@calendar=hebrew", "@calendar=persian"};
// ICU's Hebrew months from Tishri = 0, Adar I = 5 (leap years only), Adar = 6 (Adar II in a leap year).
constexpr int hebrewAdarI = 5, hebrewAdar = 6;
constexpr int shortestMonth = 29, longestMonth = 31;   // of every calendar here

struct CalendarCloser {
    void operator()(UCalendar* calendar) const { icuLibrary().ucal_close(calendar); }
};
using CalendarHandle = std::unique_ptr<UCalendar, CalendarCloser>;

// One calendar of each kind a thread, kept: opening one costs more than a conversion.
UCalendar* calendarOf(OtherCalendar calendar)
{
    thread_local std::array<CalendarHandle, std::size(icuLocales)> open;
    CalendarHandle& handle = open[static_cast<std::size_t>(calendar)];
    if (!handle && icuLibrary().loaded) {
        const std::u16string utc = utf16Of("UTC");
        UErrorCode status = U_ZERO_ERROR;
        handle.reset(icuLibrary().ucal_open(utc.data(), static_cast<int32_t>(utc.size()), icuLocales[static_cast<std::size_t>(calendar)],
                                     UCAL_DEFAULT, &status));
        if (U_FAILURE(status))
            handle.reset();
    }
    return handle.get();
}

int icuMonthOf(const OtherDate& date)
{
    if (date.calendar != OtherCalendar::hebrew)
        return date.month - 1;
    if (date.month == 12)
        return date.leapMonth ? hebrewAdarI : hebrewAdar;
    return date.month <= 6 ? date.month + 6 : date.month - 7;
}

OtherDate otherDateOf(OtherCalendar calendar, int icuMonth, bool leap, int day)
{
    if (calendar != OtherCalendar::hebrew)
        return {calendar, static_cast<std::uint8_t>(icuMonth + 1), leap, static_cast<std::uint8_t>(day)};
    if (icuMonth == hebrewAdarI || icuMonth == hebrewAdar)
        return {calendar, 12, icuMonth == hebrewAdarI, static_cast<std::uint8_t>(day)};
    return {calendar, static_cast<std::uint8_t>(icuMonth >= 7 ? icuMonth - 6 : icuMonth + 7), false, static_cast<std::uint8_t>(day)};
}

bool usesLeapMonthField(OtherCalendar calendar)
{
    return calendar == OtherCalendar::chinese || calendar == OtherCalendar::dangi;
}

void setToJulianDay(UCalendar* calendar, std::uint32_t julianDay, UErrorCode& status)
{
    // The day's Julian day number is its noon: its midnight is half a day before.
    icuLibrary().ucal_setMillis(calendar, (static_cast<double>(julianDay) - 0.5 - icuEpochJulianDay) * millisPerDay, &status);
}

}

bool otherCalendarsAvailable() { return icuLibrary().loaded; }

OtherCalendarDay toOtherCalendar(OtherCalendar kind, TDate date)
{
    UCalendar* calendar = calendarOf(kind);
    if (!calendar)
        return {0, {kind, 0, false, 0}};
    UErrorCode status = U_ZERO_ERROR;
    setToJulianDay(calendar, date.julianDay(), status);
    const int year = icuLibrary().ucal_get(calendar, UCAL_EXTENDED_YEAR, &status);
    const int month = icuLibrary().ucal_get(calendar, UCAL_MONTH, &status);
    const bool leap = usesLeapMonthField(kind) && icuLibrary().ucal_get(calendar, UCAL_IS_LEAP_MONTH, &status) != 0;
    const int day = icuLibrary().ucal_get(calendar, UCAL_DATE, &status);
    if (U_FAILURE(status))
        return {0, {kind, 0, false, 0}};
    return {year, otherDateOf(kind, month, leap, day)};
}

namespace {
std::optional<TDate> computedFromOtherCalendar(const OtherDate& date, int year)
{
    UCalendar* calendar = calendarOf(date.calendar);
    if (!calendar || date.month < 1 || date.month > 12)
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    icuLibrary().ucal_clear(calendar);
    icuLibrary().ucal_set(calendar, UCAL_EXTENDED_YEAR, year);
    icuLibrary().ucal_set(calendar, UCAL_MONTH, icuMonthOf(date));
    if (usesLeapMonthField(date.calendar))
        icuLibrary().ucal_set(calendar, UCAL_IS_LEAP_MONTH, date.leapMonth ? 1 : 0);
    icuLibrary().ucal_set(calendar, UCAL_DATE, 1);
    const int32_t firstDay = icuLibrary().ucal_get(calendar, UCAL_JULIAN_DAY, &status);
    if (U_FAILURE(status))
        return std::nullopt;
    // Day 1 of a month the year lacks lands in another month: the round trip tells.
    const TDate first = TDate::fromJulianDay(static_cast<std::uint32_t>(firstDay));
    const OtherCalendarDay back = toOtherCalendar(date.calendar, first);
    if (back.year != year || back.date.month != date.month || back.date.leapMonth != date.leapMonth)
        return std::nullopt;
    // ICU's actual maximum of a Chinese leap month is that of the month it
    // repeats: the length is counted from the days instead, where the day
    // asked for needs it (every month has 29).
    const auto inMonth = [&](int dayIndex) {
        const OtherDate day = toOtherCalendar(date.calendar, TDate::fromJulianDay(first.julianDay() + static_cast<std::uint32_t>(dayIndex))).date;
        return day.month == date.month && day.leapMonth == date.leapMonth;
    };
    int day = date.day;
    if (day == lastDayOfMonth || day > shortestMonth) {
        int length = shortestMonth;
        while (length < longestMonth && inMonth(length))
            ++length;
        if (day == lastDayOfMonth)
            day = length;
        if (day > length)
            return std::nullopt;
    }
    return TDate::fromJulianDay(first.julianDay() + static_cast<std::uint32_t>(day - 1));
}

// A layout asks for every year, and a file's rules share their days (Eid
// al-Fitr and the days after it, the Spring Festival's): each answer is
// kept, a thread's own, so that ICU works out each once.
template <typename Compute>
std::uint32_t remembered(std::uint64_t key, Compute compute)
{
    constexpr std::size_t most = 1u << 20;   // a few MB, far more than every rule of a file over the range
    thread_local std::unordered_map<std::uint64_t, std::uint32_t> answers;
    if (const auto at = answers.find(key); at != answers.end())
        return at->second;
    if (answers.size() >= most)
        answers.clear();
    const std::uint32_t answer = compute();
    answers.emplace(key, answer);
    return answer;
}

std::uint64_t keyOf(OtherCalendar calendar, std::uint32_t number, std::uint32_t rest)
{
    return (std::uint64_t{static_cast<std::uint8_t>(calendar)} << 56) | (std::uint64_t{rest} << 32) | number;
}

// The calendar's year of a Gregorian date, for the years a Gregorian year touches.
int otherYearOf(OtherCalendar calendar, TDate date)
{
    constexpr std::uint32_t yearOnly = 1u << 23;   // no date's key has this bit
    const std::uint32_t year = remembered(keyOf(calendar, date.julianDay(), yearOnly), [&] {
        return static_cast<std::uint32_t>(toOtherCalendar(calendar, date).year);
    });
    return static_cast<int>(year);
}
}

std::optional<TDate> fromOtherCalendar(const OtherDate& date, int year)
{
    const std::uint32_t rest = (std::uint32_t{date.month} << 16) | (std::uint32_t{date.leapMonth} << 8) | date.day;
    const std::uint32_t julianDay = remembered(keyOf(date.calendar, static_cast<std::uint32_t>(year), rest), [&] {
        const std::optional<TDate> day = computedFromOtherCalendar(date, year);
        return day ? day->julianDay() : 0u;
    });
    return julianDay ? std::optional<TDate>(TDate::fromJulianDay(julianDay)) : std::nullopt;
}

std::vector<TDate> otherCalendarDatesIn(const OtherDate& date, int offset, std::uint16_t gregorianYear)
{
    std::vector<TDate> dates;
    // The calendar's years that touch the Gregorian year, and one more each side for the offset.
    const int firstYear = otherYearOf(date.calendar, TDate(1, 1, gregorianYear)) - 1;
    const int lastYear = otherYearOf(date.calendar, TDate(31, 12, gregorianYear)) + 1;
    for (int year = firstYear; year <= lastYear; ++year) {
        const std::optional<TDate> day = fromOtherCalendar(date, year);
        if (!day)
            continue;
        const TDate moved = TDate::fromJulianDay(static_cast<std::uint32_t>(static_cast<int>(day->julianDay()) + offset));
        if (moved.year() == gregorianYear)
            dates.push_back(moved);
    }
    return dates;
}
