#pragma once
// The window's week, words and digits from the time locale: what the
// model's views are worded with (CalendarLocale), and the lists' entries.
//
//   calendarLocaleOf(TimeLocale("ja_JP.UTF-8")).title(1, 2027)   "2027年1月"
//   calendarLocaleOf(TimeLocale("ar_EG.UTF-8")).title(1, 2027)   "يناير ٢٠٢٧"
//   calendarLocaleOf(TimeLocale("C")).title(3, 1999)             "March, 1999"

#include "model/CalendarLocale.h"
#include "platform/Controls.h"
#include "system/TimeLocale.h"

// Titles in the locale's own order (ICU's), the program's own English
// "March, 1999" under C and US English; the locale's digits. mirrored: the
// window runs right to left.
CalendarLocale calendarLocaleOf(const TimeLocale& locale, bool mirrored = false);

// Empties the list, then fills it with "1" .. count in the window's digits.
void fillDayList(TComboBox& list, int count, const CalendarLocale& locale);
// The locale's month abbreviations, or the C library's briefer ones where
// any of those is wider than the list shows; the whole names for screen readers.
void fillMonthList(TComboBox& list);
