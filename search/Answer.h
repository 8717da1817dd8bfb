#pragma once
// What the desktop's search shows for a query typed into it: the dates as a
// person types them (the command line's forms, dates said from today in
// English or the catalog's words, the locale's own short and long forms, as
// a paste reads them) and the command line's spans, one answer or none, in
// the user's language as the window speaks it (the weekday's name of
// LC_TIME, the words of the catalog), the dates ISO 8601. Under C, POSIX and
// US English:
//
//   "2026-12-25"                 "Friday, 2026-12-25"    "2026-W52-5 · day 359 of the year"
//   "2026-12-25 + 90"            "Thursday, 2027-03-25"  "2027-W12-4 · day 84 of the year"
//   "2026-12-25+90", "12/25/26 + 90"   the same
//   "2026-12-25 - 3m"            "Friday, 2026-09-25"    "2026-W39-5 · day 268 of the year"
//   "today + 1y2m", "next friday", "in 90 days"   dates from today
//   "2026-01-01 to 2026-12-25"   "358 days"              "51 weeks, 1 day · 0 years, 11 months, 24 days"
//   "3999-12-31 + 1"             "Calculation invalid! Answer exceeds maximum date of: Dec. 31, 3999"
//   "hello", "2026-13-01 + 1"    no answer
//
// A query of the right form that the range refuses (a sum or a span past
// 1752-09-14 .. 3999-12-31, a date outside it, a count past 999999) answers
// with the refusal in the window's words, on one line, and no details.
//
// In German "Donnerstag, 2027-03-25", "2027-W12-4 · Tag 84 des Jahres";
// "358 Tage", "51 Wochen, 1 Tag · 0 Jahre, 11 Monate, 24 Tage"; under de_DE
// "25.12.2026 + 90" and "nächsten Freitag" are read too.

#include "date/TDate.h"

#include <QString>

#include <optional>
#include <string_view>

struct SearchAnswer {
    QString title;     // the answer itself
    QString details;   // what else it tells
    TDate date;        // the day the window opens on: the answer, the first of two dates, or the range's end refused
};

std::optional<SearchAnswer> answerQuery(std::string_view query);
