#pragma once
// The locale's week, words and digits as a pane's view needs them, as plain
// values: the dialog fills them once from the user's locale.
//
//   CalendarLocale::english(): Sunday first, "December, 2026", "Friday", 0-9
//   German:  firstWeekday 1 (Monday), titleForms[11] "Dezember %1"
//   Japanese: titleForms[11] "%1年12月"
//   Egyptian Arabic: zeroDigit U+0660, numeral(2026) "٢٠٢٦"

#include <array>
#include <string>
#include <string_view>

struct CalendarLocale {
    int firstWeekday = 7;                     // the grids' first column, ISO: 1 = Monday .. 7 = Sunday
    std::array<std::string, 12> titleForms;   // a month's title, UTF-8, "%1" where its year goes
    std::array<std::string, 7> dayNames;      // Monday .. Sunday, as a day's details name its weekday
    bool mirrored = false;                    // the window runs right to left: the first pane stands at the right
    char32_t zeroDigit = U'0';                // the first of the ten digits the window writes numbers in

    // The program's own English.
    static const CalendarLocale& english();
    // The column of a weekday (ISO), 0 the first.
    int columnOf(int weekday) const { return (weekday - firstWeekday + 7) % 7; }
    // Whether a pane (0 the first) stands at the left as the eye sees the window.
    bool standsAtLeft(int pane) const { return (pane == 0) != mirrored; }
    std::string title(int month, int year) const;

    // A number in the window's digits.
    std::string numeral(long value) const { return digits(std::to_string(value)); }
    // The text with each of 0-9 written in the window's digits.
    std::string digits(std::string_view text) const;
    // Typed or pasted text with the window's digits as 0-9; other text as it is.
    std::u16string latinDigits(std::u16string_view text) const;
};
