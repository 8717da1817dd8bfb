#pragma once
// Dates said from today, as people type them, in English and in the words of
// the user's catalog (German, French, Spanish), in any case. Today is the
// clock's local date (todayInRange); on Friday 2026-12-25:
//
//   "today", "yesterday", "tomorrow"     2026-12-25, 2026-12-24, 2026-12-26
//   "friday", "fri", "saturday"          2026-12-25 (today is a Friday), 2026-12-26
//   "next friday", "next saturday"       2027-01-01 (a week on), 2026-12-26
//   "last friday", "last thursday"       2026-12-18, 2026-12-24
//   "in 3 days", "3 days ago"            2026-12-28, 2026-12-22 (also weeks, months, years; "1 day" too)
//   "in 2 months" on 2026-12-31          2027-02-28: a day past the month's end becomes its last day
//   "nächsten Freitag", "vendredi dernier", "hace 3 días"   under de, fr, es
//
// These follow GNU date -d, except that months and years move as a span
// does (tarvin add DATE 2m): GNU takes 2026-12-31 plus 2 months to 2027-03-03.
// An answer outside 1752-09-14 .. 3999-12-31 is refused as that date written
// out would be ("in 1 day" on 3999-12-31 is 4000-01-01: yearAfterLatest); a
// clock outside the range is refused as "today" is.

#include "core/Result.h"
#include "date/TDate.h"

#include <cstddef>
#include <functional>
#include <string_view>

// The most words a date is written in, in any of the forms above (French
// "il y a 3 jours" takes five); a text of more is no date.
inline constexpr std::size_t mostDateWords = 6;

// One of the forms above, the words separated by blanks; notADate for any
// other text.
Result<TDate> readRelativeDate(std::string_view text);

// What a person types for a date: readDate's ISO 8601 forms, then the forms
// above.
Result<TDate> readTypedDate(std::string_view text);

// What a person types or pastes for a date, each reading tried while the text
// is no date of the ones before: readTypedDate's forms, the status line's long
// form ("Friday, December 25, 2026"), then the locale's own forms, which
// core (without Qt) leaves to inLocaleForm; notADate when it reads none.
Result<TDate> readWrittenDate(std::string_view text,
                              const std::function<Result<TDate>(std::string_view)>& inLocaleForm);
