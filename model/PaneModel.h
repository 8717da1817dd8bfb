#pragma once
// One calendar pane as a value, and what it shows.
//
// A pane's state is the month it shows and its selected day, if any. What
// it shows follows from that state and today alone: the title, the lists'
// entries and selections, the year and day-of-year texts and the 42 cells of
// its grid. The window's model (Window.h) keeps both states; the moves
// that change a state are in PaneMoves.h.
//
//   paneView(paneOn(TDate(15, 3, 2027)), today):
//     title "March, 2027", monthIndex 2, dayCount 31, dayIndex 14,
//     yearText "2027", dayOfYearText "074", cells[15] the selected 15th
//   paneView({TDate(1, 9, 1752), {}}, today):
//     dayIndex -1, dayOfYearText "", the 1st to 13th disabled

#include "model/CalendarLocale.h"
#include "date/TDate.h"

#include <array>
#include <optional>
#include <string>

// The years of the range have four digits; a day of the year is written
// with three ("074").
inline constexpr int yearDigits = 4;
inline constexpr int dayOfYearDigits = 3;

struct PaneState {
    TDate monthStart;                  // day 1 of the month shown
    std::optional<int> selectedDay;    // a day of that month, never one before earliestDate

    friend bool operator==(const PaneState&, const PaneState&) = default;
};

// The pane on the date's month with that day selected.
PaneState paneOn(TDate date);
// The selected day as a date, if the pane has one.
std::optional<TDate> selectedDate(const PaneState& state);

// One square of a month grid: the day it shows (0 for a blank square) and
// its marks.
struct DayMarks {
    int day = 0;
    bool isSelected = false;
    bool isToday = false;
    bool isDisabled = false;   // before the first day that may be chosen
    bool isDayOff = false;     // a holiday of the user's on a day that is not a weekend day

    friend bool operator==(const DayMarks&, const DayMarks&) = default;
};

inline constexpr int gridColumns = 7;   // the locale's first day of the week first
inline constexpr int gridRows = 6;
using MonthCells = std::array<DayMarks, gridColumns * gridRows>;   // row-major

// The squares of a month whose day 1 lies in column `firstWeekday` (0 =
// the first column). todayDay, firstValidDay and selectedDay are days of the month, -1
// for none; the days below firstValidDay, and the blank squares with them,
// are disabled.
MonthCells monthCells(int firstWeekday, int monthLength, int todayDay, int firstValidDay, int selectedDay);

struct PaneView {
    std::string title;           // "March, 2027"
    int monthIndex = 0;          // the month list's selection: month - 1
    int dayCount = 0;            // the day list holds "1" .. dayCount
    int dayIndex = -1;           // its selection: day - 1, or -1 without a selected day
    std::string yearText;        // "2027", in the locale's digits as the title and the day-of-year
    std::string dayOfYearText;   // "074", or empty without a selected day
    MonthCells cells;

    friend bool operator==(const PaneView&, const PaneView&) = default;
};

// For today and the locale's week, words and digits.
// today: none when the clock lies outside the range; no day is marked then.
PaneView paneView(const PaneState& state, std::optional<TDate> today,
                  const CalendarLocale& locale = CalendarLocale::english());

// The cells of the month that starts on monthStart, with the days that
// isDayOff names marked as days off.
template <class IsDayOff>
void markDaysOff(MonthCells& cells, TDate monthStart, IsDayOff isDayOff)
{
    const CivilDate shown = monthStart.civil();
    for (DayMarks& cell : cells)
        cell.isDayOff = cell.day > 0 && !cell.isDisabled
                        && isDayOff(TDate(static_cast<std::uint16_t>(cell.day), shown.month, shown.year));
}

// The text of the days-between readout: the distance of the two selected
// days, or empty while either pane has none.
std::string daysBetweenReadout(const PaneState& left, const PaneState& right);
