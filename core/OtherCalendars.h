#pragma once
// Days of other calendars on the Gregorian calendar, through ICU's
// calendars (loaded when first asked for):
//
//   chinese        the Chinese lunisolar calendar, its months reckoned in China's time (UTC+8)
//   dangi          the Korean one, reckoned in Korea's
//   islamic        Umm al-Qura, Saudi Arabia's civil calendar, from ICU's tables for
//                  AH 1300..1600 (about 1882..2174); outside them ICU uses the tabular
//                  (islamic-civil) rule, so those years may differ by a day or two from
//                  any sighting
//   islamic-civil  the tabular Islamic calendar (30-year cycle, leap years 2 5 7 10 13 16 18
//                  21 24 26 29, epoch 16 July 622 Julian)
//   hebrew         the Hebrew calendar
//   persian        the Solar Hijri calendar (Iran, Afghanistan)
//
// Months are counted from 1 as each calendar counts its year from its
// first month, except the Hebrew calendar, numbered from Nisan as its
// festivals are: Nisan 1 .. Elul 6, Tishri 7 .. Shevat 11, Adar 12. In a
// Hebrew leap year month 12 is Adar II, in which Adar's days are kept
// (Purim), and the leap month 12L is Adar I. A Chinese or Korean leap month
// is the month's number with L (04L); a year without it has no such day.
//
//   OtherDate{chinese, 1, false, 1}            Chinese New Year: 2026-02-17
//   OtherDate{chinese, 12, false, lastDayOfMonth}  its eve: 2026-02-16
//   OtherDate{islamic, 10, false, 1}           Eid al-Fitr: 2026-03-20 (two in 2000 and 2033)
//   OtherDate{hebrew, 7, false, 15}            Sukkot: 2026-09-26
//   OtherDate{persian, 1, false, 1}            Nowruz: 2026-03-21

#include "date/TDate.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

enum class OtherCalendar : std::uint8_t { chinese, dangi, islamic, islamicCivil, hebrew, persian };

inline constexpr std::array<std::string_view, 6> otherCalendarWords = {"chinese", "dangi", "islamic", "islamic-civil", "hebrew", "persian"};
inline constexpr std::uint8_t lastDayOfMonth = 0;   // a month's last day, whatever its length

struct OtherDate {
    OtherCalendar calendar;
    std::uint8_t month;         // 1..12 (Hebrew 1..12 from Nisan)
    bool leapMonth = false;     // Chinese and Korean leap months; Hebrew 12L, Adar I
    std::uint8_t day = 1;       // 1..30, or lastDayOfMonth
    auto operator<=>(const OtherDate&) const = default;
};

// Whether ICU's calendars can be used on this machine.
bool otherCalendarsAvailable();

// The Gregorian date of a day in a year of the calendar, counted as ICU's
// extended year counts (Chinese: Gregorian + 2637, Hebrew: anno mundi,
// Islamic: AH, Persian: AP); none when that year lacks the day (a leap
// month, a 30th day).
std::optional<TDate> fromOtherCalendar(const OtherDate& date, int year);

// The calendar's year, month and day of a Gregorian date (day never lastDayOfMonth).
struct OtherCalendarDay {
    int year;
    OtherDate date;
};
OtherCalendarDay toOtherCalendar(OtherCalendar calendar, TDate date);

// Every date of the Gregorian year that the day gives, moved by offset
// days: two in a year that holds two Islamic years' days (Eid al-Fitr 2000).
// Each day of a year, and each Gregorian date's year, is worked out by ICU
// once a thread and kept: a layout of the whole range asks for every year.
std::vector<TDate> otherCalendarDatesIn(const OtherDate& date, int offset, std::uint16_t gregorianYear);
