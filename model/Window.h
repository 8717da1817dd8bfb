#pragma once
// The main window as one value: both panes, the calculator's controls,
// today and whether the clock lies in the range. Every event of the window
// is one pure move from a state to the next, with what follows from it (a
// refusal to tell first, a beep, where the focus goes, what a screen reader
// is told); what the window shows is a pure view of the state. The dialog
// only binds controls to these and writes what differs.
//
//   WindowState s = windowOn(TDate(21, 12, 1999), true);   // both panes on today
//   dayClicked(s, 0, 25).next.panes[0]       == paneOn(TDate(25, 12, 1999)), announced
//   paneButtonPressed(s, 1, PaneButton::nextMonth).next.panes[1] == January 2000, day 21
//   yearTyped(s, 0, "1700")                  refused: yearBeforeEarliest, the typed text selected
//   calculate(s with "<--", "+", "10")       the right pane on 31 December 1999, the count selected
//   windowView(s, locale).daysBetween        == "0"

#include "core/Calculation.h"
#include "core/Refusal.h"
#include "date/TDate.h"
#include "model/CalendarLocale.h"
#include "model/PaneModel.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

class WorkCalendar;

inline constexpr int leftPane = 0;
inline constexpr int rightPane = 1;

// The calculator between the panes: the Start With and Plus/Minus choices,
// the day count as typed, and whether Start With moves to the answer's side
// after a calculation.
struct Calculator {
    StartSide startSide = StartSide::none;
    Direction direction = Direction::none;
    std::string dayCount;
    bool toggleStartWith = false;

    friend bool operator==(const Calculator&, const Calculator&) = default;
};

struct WindowState {
    std::array<PaneState, 2> panes;
    Calculator calculator;
    // The clock's date, or the range's nearer end when the clock lies
    // outside it; then no day is marked as today.
    TDate today;
    bool clockInRange = true;

    std::optional<TDate> todayMarked() const { return clockInRange ? std::optional(today) : std::nullopt; }
    friend bool operator==(const WindowState&, const WindowState&) = default;
};

// Both panes on today, the calculator empty.
WindowState windowOn(TDate today, bool clockInRange);

// A pane's two edits: which one keeps its text as typed (and, refused, has
// it selected) while the rest of the window is written.
enum class PaneEdit { none, year, dayOfYear };

// What a screen reader is told after a move, worded by announcementText.
struct Announcement {
    enum class Kind {
        none,
        pane,                // which calendar, its selected day (or month) and the days between
        noDaySelected,       // "Left calendar: no day selected"
        noDateOnClipboard,   // "The clipboard holds no date"
        toggleStartWith,     // the menu item's new state
    };
    Kind kind = Kind::none;
    int pane = leftPane;
    // After a calculation with Start With toggled: the side it starts with now.
    StartSide startsWithNow = StartSide::none;

    friend bool operator==(const Announcement&, const Announcement&) = default;
};

struct WindowMove {
    WindowState next;
    std::optional<Refusal> refusal;     // told before the window shows `next`
    bool beep = false;                  // a typed character refused without a box
    std::array<bool, 2> panesShown{};   // the panes whose controls are written again
    int pane = leftPane;                // the pane whose edit `typedInto` names
    PaneEdit typedInto = PaneEdit::none;
    bool dayCountSelected = false;      // the focus ends on the day count, its text selected, as a calculation ends
    // "000" typed as a day of the year: the selection goes, and is told, as
    // it was typed; the refusal follows.
    bool shownBeforeRefusal = false;
    Announcement announced;

    friend bool operator==(const WindowMove&, const WindowMove&) = default;
    // The move that shows, tells and does nothing.
    static WindowMove none(const WindowState& state)
    {
        WindowMove move;
        move.next = state;
        return move;
    }
    bool changesNothing(const WindowState& from) const { return *this == none(from); }
};

// ---- the events of the window ----

// A click on a day of a pane's grid (day 1..31).
WindowMove dayClicked(const WindowState& state, int pane, int day);

enum class GridKey { left, right, up, down, pageUp, pageDown, home, end };
WindowMove gridKeyPressed(const WindowState& state, int pane, GridKey key);

// "<<", ">>", "Today", and the year's arrows (or Up and Down in the year).
enum class PaneButton { previousMonth, nextMonth, today, yearUp, yearDown };
WindowMove paneButtonPressed(const WindowState& state, int pane, PaneButton button);

// A month (1..12) or a day (1..31) chosen from a pane's lists.
WindowMove monthChosen(const WindowState& state, int pane, int month);
WindowMove dayChosen(const WindowState& state, int pane, int day);

// The text of a pane's year or day-of-year edit after each change by the
// user, in UTF-16 as the edit counts its characters.
WindowMove yearTyped(const WindowState& state, int pane, std::u16string_view text);
WindowMove dayOfYearTyped(const WindowState& state, int pane, std::u16string_view text);

// The calculator's controls, and Calculate.
WindowMove startSideChosen(const WindowState& state, StartSide side);
WindowMove directionChosen(const WindowState& state, Direction direction);
WindowMove dayCountTyped(const WindowState& state, std::string_view text);
WindowMove calculate(const WindowState& state);
WindowMove startWithToggled(const WindowState& state);

// A date pasted into a pane, as the clipboard's text was read (notADate:
// no date in it).
WindowMove datePasted(const WindowState& state, int pane, Result<TDate> read);
// The day a `show DATE` start selects in the left pane.
WindowMove startedOn(const WindowState& state, TDate date);

// The clock's day, or whether it lies in the range, changed; the panes keep
// what they show and select.
WindowMove todayChanged(const WindowState& state, TDate today, bool clockInRange);
// Both panes shown again as they are: the window's first show, and after
// the holidays in use changed, with their marks.
WindowMove shownAgain(const WindowState& state);

// ---- the view ----

struct WindowView {
    std::array<PaneView, 2> panes;
    std::string daysBetween;             // the readout: empty while a pane has no selected day
    StartSide startSide = StartSide::none;
    Direction direction = Direction::none;
    bool calculateEnabled = false;       // and the default button while there is a count
    bool toggleStartWithChecked = false;
    std::optional<TDate> statusDate;     // today, told in the status line; none: the clock lies outside the range

    friend bool operator==(const WindowView&, const WindowView&) = default;
};

// daysOff: the user's holidays in use, marked in the grids; none without a
// holiday file.
WindowView windowView(const WindowState& state, const CalendarLocale& locale,
                      const WorkCalendar* daysOff = nullptr);

// What a day's tooltip, and a screen reader's description of its cell, tell
// beyond the grid: "Friday · Christmas Day · 2026-W52-5 · day 359 of the year".
std::string detailsOfDay(TDate date, const CalendarLocale& locale, const WorkCalendar& workdays);
// What makes the date a day off, as it is said: the names of its holidays
// ("Christmas Day"), or "day off" for a marked day without one; empty for
// any other day.
std::string dayOffText(TDate date, const WorkCalendar& workdays);
// The holidays chosen, as the window tells them: the calendar's name (empty
// for none), why the choice is not used, and the last year whose announced
// days it holds (0: every year's).
struct CalendarInUse {
    std::string name;
    std::string problem;
    int knownUntil = 0;
};

// The readout's tooltip: the span between the two selected days told several
// ways, with the working days of `workdays` and the calendar they are counted
// in, why the holiday file or the choice was not used if it was not, and
// that later years' announced days are not known when a selected day or a
// shown month lies past them; empty while a pane has no selected day. Its
// figures of the span are in the locale's digits.
std::string daysBetweenHint(const WindowState& state, const CalendarLocale& locale, const WorkCalendar& workdays,
                            std::string_view holidayProblem, const CalendarInUse& calendar = {});
// A month title's hint: that later years' announced days are not known,
// when the pane shows a month past them; else empty.
std::string monthTitleHint(const PaneState& pane, int knownUntil, const CalendarLocale& locale);

// ---- what a screen reader hears ----

// A day's cell: its text and its description. `details` are the day's
// (detailsOfDay); today's and a day before the first Gregorian day say so
// first: {"25, today", "today · Friday · …"}.
struct SpokenCell {
    std::string text;
    std::string description;

    friend bool operator==(const SpokenCell&, const SpokenCell&) = default;
};
SpokenCell spokenCell(int day, bool isToday, bool beforeFirstGregorian, std::string_view details,
                      const CalendarLocale& locale);

// The sentence an announcement says: "Left calendar: Friday, December 25,
// 2026, Christmas Day. 4 days between." `longDate` is the pane's selected
// day in the locale's long form (unused without one); empty for Kind::none.
std::string announcementText(const WindowState& state, const Announcement& announcement, const CalendarLocale& locale,
                             const WorkCalendar& workdays, std::string_view longDate);
