#pragma once
// The operands of the commands as text: dates in ISO 8601 and day counts.
//
//   parseDate("2000-02-29")  == 29 February 2000, as readDate reads it (its forms, its refusals)
//   parseDate("today")       == the local date, from the same source as the window's;
//                               refused as any date outside the range when the clock is
//   parseDate("next friday") == a date said from today, as readRelativeDate reads it
//   parseCount("999999")     == 999999;  parseCount("1000000"), "-1", "+5": notACount
//   appendDate(out, latestDate) appends "3999-12-31"

#include "core/Result.h"
#include "date/TDate.h"

#include <string>
#include <string_view>

// A date in one of readDate's forms, or one said from today ("today", "in 3 weeks"): a day
// of the calendar within the range.
Result<TDate> parseDate(std::string_view text);
// Decimal digits only (leading zeros allowed), 0 .. largestDayCount.
Result<long> parseCount(std::string_view text);

// Appends YYYY-MM-DD.
void appendDate(std::string& out, TDate date);
// Appends a number in decimal.
void appendNumber(std::string& out, unsigned long value);
