#pragma once
// The locale's week and words as a pane's view needs them, as plain values:
// the dialog fills them once from the user's locale.
//
//   CalendarLocale::english(): Sunday first, "December, 2026", "Friday"
//   German:  firstWeekday 1 (Monday), monthNames "Dezember", titleSeparator " "

#include <array>
#include <string>

struct CalendarLocale {
    int firstWeekday = 7;                     // the grids' first column, ISO: 1 = Monday .. 7 = Sunday
    std::array<std::string, 12> monthNames;   // as a title names the month, UTF-8
    std::string titleSeparator;               // between the title's month and year
    std::array<std::string, 7> dayNames;      // Monday .. Sunday, as a day's details name its weekday
    bool mirrored = false;                    // the window runs right to left: the first pane stands at the right

    // The program's own English.
    static const CalendarLocale& english();
    // The column of a weekday (ISO), 0 the first.
    int columnOf(int weekday) const { return (weekday - firstWeekday + 7) % 7; }
    std::string title(int month, int year) const { return monthNames[month - 1] + titleSeparator + std::to_string(year); }
    // Whether a pane (0 the first) stands at the left as the eye sees the window.
    bool standsAtLeft(int pane) const { return (pane == 0) != mirrored; }
};
