#pragma once
// The ways a pane moves, each from the current state to the next, with the
// refusal the user is told first when the move hits the range's ends. A move
// that hits an end shows the nearest month or day it may, or stays.
//
//   nextMonth({January 2001, day 31})           -> February 2001, no day
//   previousMonth({September 1752, day 20})     -> unchanged, moveBeforeEarliest
//   stepYear({March 1753, day 15}, -1)          -> September 1752, day 15, moveBeforeEarliest
//   chooseDay({September 1752}, 5)              -> day 14, moveBeforeEarliest
//   moveSelection({14 September 1752}, -1)      -> unchanged, moveBeforeEarliest
//   moveSelectionByMonths({31 January 2001}, 1) -> 28 February 2001

#include "model/PaneModel.h"
#include "core/Refusal.h"
#include "core/Result.h"

struct PaneMove {
    PaneState next;
    std::optional<Refusal> refusal;   // told before the pane shows `next`
};

// The same pane on another month of the range. The selected day is kept
// when that month has it and it is not before earliestDate; otherwise the
// pane has no selected day.
PaneState inMonth(const PaneState& state, int year, int month);
// The same month with the day selected.
PaneState withDay(const PaneState& state, int day);

// "<<" and ">>": a month back or on; at the range's end the pane stays.
PaneMove previousMonth(const PaneState& state);
PaneMove nextMonth(const PaneState& state);
// The year's arrows: a year up or down, the month kept; past either end
// the pane shows the month at that end.
PaneMove stepYear(const PaneState& state, int years);
// A month chosen from the list for the year shown; before earliestDate's
// month, that month.
PaneMove chooseMonth(const PaneState& state, int month);
// A day chosen from the list; before earliestDate, earliestDate.
PaneMove chooseDay(const PaneState& state, int day);
// A typed year for the month shown, refused outside the range.
Result<PaneState> typeYear(const PaneState& state, int year);

// The keyboard in a grid. Each move ends with a day selected: from the
// selected day (without one, from the month's first day that may be
// chosen), by a number of days, or by months keeping the day of the month
// (the month's last day where it is shorter). A move past either end of the
// range is refused and the selection stays; a move into the days of
// earliestDate's month before it selects earliestDate.
PaneMove moveSelection(const PaneState& state, int days);
PaneMove moveSelectionByMonths(const PaneState& state, int months);
// Home and End: the first day of the month that may be chosen, and the last.
PaneState firstDayOfMonth(const PaneState& state);
PaneState lastDayOfMonth(const PaneState& state);
