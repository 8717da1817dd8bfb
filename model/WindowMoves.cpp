// The window's moves: each event from one state to the next, with the
// refusal, the focus and the announcement that follow from it. The rules of
// a single pane are PaneMoves.h's; here they are put to their panes.
#include "model/Window.h"

#include "core/DateArithmetic.h"
#include "model/PaneMoves.h"

namespace {
// The pane shown as `next`, and told to a screen reader.
WindowMove shown(const WindowState& state, int pane, const PaneState& next)
{
    WindowMove move = WindowMove::none(state);
    move.next.panes[pane] = next;
    move.panesShown[pane] = true;
    move.pane = pane;
    move.announced = {Announcement::Kind::pane, pane};
    return move;
}

// `next` shown with the refusal. A refusal that leaves the pane as it was is
// heard in its box alone: the sentence would tell again what the listener
// heard before it.
WindowMove shownRefused(const WindowState& state, int pane, const PaneState& next, Refusal refusal)
{
    WindowMove move = shown(state, pane, next);
    move.refusal = refusal;
    if (next == state.panes[pane])
        move.announced = {};
    return move;
}

WindowMove applied(const WindowState& state, int pane, const PaneMove& paneMove)
{
    return paneMove.refusal ? shownRefused(state, pane, paneMove.next, *paneMove.refusal)
                            : shown(state, pane, paneMove.next);
}

WindowMove refused(const WindowState& state, int pane, Refusal refusal, PaneEdit typedInto)
{
    WindowMove move = WindowMove::none(state);
    move.refusal = refusal;
    move.pane = pane;
    move.typedInto = typedInto;
    return move;
}

// The value of the digits at the start of the text; 0 when there are none.
int leadingDigits(std::u16string_view text)
{
    int value = 0;
    for (char16_t c : text) {
        if (c < u'0' || c > u'9')
            break;
        value = value * 10 + (c - u'0');
    }
    return value;
}

// The typed text stays as it is; the month does not change.
WindowMove withoutSelectedDay(const WindowState& state, int pane)
{
    if (!state.panes[pane].selectedDay)
        return WindowMove::none(state);
    WindowMove move = WindowMove::none(state);
    move.pane = pane;
    move.typedInto = PaneEdit::dayOfYear;
    move.next.panes[pane].selectedDay.reset();
    move.panesShown[pane] = true;
    move.announced = {Announcement::Kind::noDaySelected, pane};
    return move;
}
}

WindowState windowOn(TDate today, bool clockInRange)
{
    WindowState state;
    state.panes = {paneOn(today), paneOn(today)};
    state.today = today;
    state.clockInRange = clockInRange;
    return state;
}

WindowMove dayClicked(const WindowState& state, int pane, int day)
{
    return shown(state, pane, withDay(state.panes[pane], day));
}

WindowMove gridKeyPressed(const WindowState& state, int pane, GridKey key)
{
    const PaneState& p = state.panes[pane];
    switch (key) {
    case GridKey::left: return applied(state, pane, moveSelection(p, -1));
    case GridKey::right: return applied(state, pane, moveSelection(p, +1));
    case GridKey::up: return applied(state, pane, moveSelection(p, -gridColumns));
    case GridKey::down: return applied(state, pane, moveSelection(p, +gridColumns));
    case GridKey::pageUp: return applied(state, pane, moveSelectionByMonths(p, -1));
    case GridKey::pageDown: return applied(state, pane, moveSelectionByMonths(p, +1));
    case GridKey::home: return shown(state, pane, firstDayOfMonth(p));
    case GridKey::end: return shown(state, pane, lastDayOfMonth(p));
    }
    return WindowMove::none(state);
}

WindowMove paneButtonPressed(const WindowState& state, int pane, PaneButton button)
{
    const PaneState& p = state.panes[pane];
    switch (button) {
    case PaneButton::previousMonth: return applied(state, pane, previousMonth(p));
    case PaneButton::nextMonth: return applied(state, pane, nextMonth(p));
    case PaneButton::today: return shown(state, pane, paneOn(state.today));
    case PaneButton::yearUp: return applied(state, pane, stepYear(p, +1));
    case PaneButton::yearDown: return applied(state, pane, stepYear(p, -1));
    }
    return WindowMove::none(state);
}

WindowMove monthChosen(const WindowState& state, int pane, int month)
{
    return applied(state, pane, chooseMonth(state.panes[pane], month));
}

WindowMove dayChosen(const WindowState& state, int pane, int day)
{
    return applied(state, pane, chooseDay(state.panes[pane], day));
}

WindowMove yearTyped(const WindowState& state, int pane, std::u16string_view text)
{
    if (text.size() != yearDigits)
        return WindowMove::none(state);   // still being typed
    const Result<PaneState> next = typeYear(state.panes[pane], leadingDigits(text));
    if (!next)
        return refused(state, pane, next.error(), PaneEdit::year);
    WindowMove move = shown(state, pane, *next);
    move.typedInto = PaneEdit::year;
    return move;
}

WindowMove dayOfYearTyped(const WindowState& state, int pane, std::u16string_view text)
{
    if (text.empty())
        return withoutSelectedDay(state, pane);
    for (char16_t c : text)
        if (c < u'0' || c > u'9') {
            WindowMove move = WindowMove::none(state);
            move.beep = true;
            return move;
        }
    const int value = leadingDigits(text);
    const Result<TDate> date = dateOfDayOfYear(value, state.panes[pane].monthStart.year());
    if (value == 0) {
        WindowMove move = withoutSelectedDay(state, pane);
        if (text.size() < dayOfYearDigits)
            return move;   // "0" and "00" may still become a day
        // "000": the selection went as it was typed, and is told so; then the refusal.
        move.refusal = date.error();
        move.pane = pane;
        move.typedInto = PaneEdit::dayOfYear;
        move.shownBeforeRefusal = true;
        return move;
    }
    if (!date && date.error() == Refusal::dayBeforeEarliest) {
        // Not refused outright: the calendar goes to the earliest date, its
        // day of the year written in place of the typed one.
        return shownRefused(state, pane, paneOn(earliestDate), date.error());
    }
    if (!date)
        return refused(state, pane, date.error(), PaneEdit::dayOfYear);
    WindowMove move = shown(state, pane, paneOn(*date));
    move.typedInto = PaneEdit::dayOfYear;
    return move;
}

WindowMove startSideChosen(const WindowState& state, StartSide side)
{
    WindowMove move = WindowMove::none(state);
    move.next.calculator.startSide = side;
    return move;
}

WindowMove directionChosen(const WindowState& state, Direction direction)
{
    WindowMove move = WindowMove::none(state);
    move.next.calculator.direction = direction;
    return move;
}

WindowMove dayCountTyped(const WindowState& state, std::string_view text)
{
    WindowMove move = WindowMove::none(state);
    move.next.calculator.dayCount = text;
    return move;
}

WindowMove calculate(const WindowState& state)
{
    const Calculator& c = state.calculator;
    const int start = c.startSide == StartSide::right ? rightPane : leftPane;
    const int target = 1 - start;
    const std::optional<TDate> startDate = selectedDate(state.panes[start]);
    const Result<TDate> answer =
        calculateDate(c.startSide, c.direction, c.dayCount, startDate.has_value(), startDate.value_or(TDate{}));
    WindowMove move = WindowMove::none(state);
    if (!answer) {
        move.refusal = answer.error();
        // An answer out of the range leaves the target as it was and ends as
        // a calculation does; a missing input ends with the refusal.
        move.dayCountSelected = answer.error() == Refusal::beforeEarliest || answer.error() == Refusal::afterLatest;
        return move;
    }
    move.next.panes[target] = paneOn(*answer);
    move.panesShown[target] = true;
    move.pane = target;
    move.dayCountSelected = true;
    move.announced = {Announcement::Kind::pane, target};
    if (c.toggleStartWith) {
        move.next.calculator.startSide = target == leftPane ? StartSide::left : StartSide::right;
        move.announced.startsWithNow = move.next.calculator.startSide;
    }
    return move;
}

WindowMove startWithToggled(const WindowState& state)
{
    WindowMove move = WindowMove::none(state);
    move.next.calculator.toggleStartWith = !state.calculator.toggleStartWith;
    move.announced = {Announcement::Kind::toggleStartWith};
    return move;
}

WindowMove datePasted(const WindowState& state, int pane, Result<TDate> read)
{
    if (!read && read.error() == Refusal::notADate) {
        WindowMove move = WindowMove::none(state);
        move.beep = true;
        move.announced = {Announcement::Kind::noDateOnClipboard};
        return move;
    }
    if (!read)
        return refused(state, pane, read.error(), PaneEdit::none);
    return shown(state, pane, paneOn(*read));
}

WindowMove startedOn(const WindowState& state, TDate date) { return shown(state, leftPane, paneOn(date)); }

WindowMove todayChanged(const WindowState& state, TDate today, bool clockInRange)
{
    WindowMove move = WindowMove::none(state);
    move.next.today = today;
    move.next.clockInRange = clockInRange;
    if (move.next != state)
        move.panesShown = {true, true};
    return move;
}

WindowMove shownAgain(const WindowState& state)
{
    WindowMove move = WindowMove::none(state);
    move.panesShown = {true, true};
    return move;
}
