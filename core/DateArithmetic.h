#pragma once
// The rules of date arithmetic within the program's range (earliestDate ..
// latestDate), each answer a date or the refusal of the rule it hit.
//
//   daysBetween(TDate(1, 1, 2000), TDate(11, 1, 2000)) == 10   (either order)
//   addDays(earliestDate, 820807)       == latestDate
//   addDays(earliestDate, 820808)       refused: afterLatest
//   subtractDays(earliestDate, 1)       refused: beforeEarliest
//   addDays(date, 0)                    == date (no range check)
//   dateInRange(1752, 9, 13)            refused: dayBeforeEarliest
//   dateInRange(2001, 2, 29)            refused: notADate
//   dateOfDayOfYear(60, 2000)           == 29 February 2000
//   dateOfDayOfYear(366, 2001)          refused: noSuchDayOfCommonYear
//   dateOfDayOfYear(100, 1752)          refused: dayBeforeEarliest

#include "core/DayCount.h"
#include "core/Result.h"
#include "date/TDate.h"

#include <cstdint>

// The number of days from one date to the other, never negative.
std::uint32_t daysBetween(TDate a, TDate b);

// The date count days later or earlier. A count of 0 or less gives the start
// itself, unchecked; any other answer must lie in the range.
Result<TDate> addDays(TDate start, long count);
Result<TDate> subtractDays(TDate start, long count);

// Whether a year (with the month it is shown in) lies in the range: the
// checks of a typed year, in their order.
Result<void> checkYear(int year, int month);

// The date of a year, month and day, if the calendar has it and it lies in
// the range. Years are taken as given (no 1900 for 0..99).
Result<TDate> dateInRange(int year, int month, int day);

// The local date of the system clock, refused as dateInRange refuses it when
// the clock lies outside the range (its year is never cut to fit).
Result<TDate> todayInRange();

// The n-th day of a year (1 = 1 January) as a month and a day, for n in
// 1 .. 365, or 366 in a leap year.
struct MonthAndDay {
    int month;
    int day;
};
MonthAndDay dayOfYearToDate(int dayOfYear, std::uint16_t year);

// The n-th day of a year in the range: refused when the year has no such
// day, or when it comes before earliestDate.
Result<TDate> dateOfDayOfYear(int dayOfYear, std::uint16_t year);
