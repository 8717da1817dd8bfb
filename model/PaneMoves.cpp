#include "model/PaneMoves.h"

#include "core/DateArithmetic.h"

namespace {
// Months counted from year 0, so that a step crosses year ends by itself.
int monthNumber(int year, int month) { return year * 12 + month - 1; }
int monthNumber(TDate date)
{
    const CivilDate c = date.civil();
    return monthNumber(c.year, c.month);
}
const int earliestMonth = monthNumber(earliestDate);
const int latestMonth = monthNumber(latestDate);

TDate firstOf(int number)
{
    return TDate(1, static_cast<std::uint16_t>(number % 12 + 1), static_cast<std::uint16_t>(number / 12));
}

PaneState inMonthNumber(const PaneState& state, int number)
{
    const TDate start = firstOf(number);
    PaneState next{start, state.selectedDay};
    // A day the month lacks makes the invalid date, which compares below earliestDate.
    if (const std::optional<TDate> kept = selectedDate(next); kept && *kept < earliestDate)
        next.selectedDay.reset();
    return next;
}

// The first day of the month that may be chosen: the 1st, or earliestDate's day.
int firstValidDay(TDate monthStart)
{
    return monthNumber(monthStart) == earliestMonth ? earliestDate.dayOfMonth() : 1;
}
}

PaneState inMonth(const PaneState& state, int year, int month)
{
    return inMonthNumber(state, monthNumber(year, month));
}

PaneState withDay(const PaneState& state, int day) { return {state.monthStart, day}; }

PaneMove previousMonth(const PaneState& state)
{
    const int month = monthNumber(state.monthStart) - 1;
    if (month < earliestMonth)
        return {state, Refusal::moveBeforeEarliest};
    return {inMonthNumber(state, month), {}};
}

PaneMove nextMonth(const PaneState& state)
{
    const int month = monthNumber(state.monthStart) + 1;
    if (month > latestMonth)
        return {state, Refusal::moveAfterLatest};
    return {inMonthNumber(state, month), {}};
}

PaneMove stepYear(const PaneState& state, int years)
{
    const int month = monthNumber(state.monthStart) + 12 * years;
    if (month < earliestMonth)
        return {inMonthNumber(state, earliestMonth), Refusal::moveBeforeEarliest};
    if (month > latestMonth)
        return {inMonthNumber(state, latestMonth), Refusal::moveAfterLatest};
    return {inMonthNumber(state, month), {}};
}

PaneMove chooseMonth(const PaneState& state, int month)
{
    const int number = monthNumber(state.monthStart.year(), month);
    if (number < earliestMonth)
        return {inMonthNumber(state, earliestMonth), Refusal::moveBeforeEarliest};
    return {inMonthNumber(state, number), {}};
}

PaneMove chooseDay(const PaneState& state, int day)
{
    const int first = firstValidDay(state.monthStart);
    if (day < first)
        return {withDay(state, first), Refusal::moveBeforeEarliest};
    return {withDay(state, day), {}};
}

Result<PaneState> typeYear(const PaneState& state, int year)
{
    const int month = state.monthStart.month();
    if (const Result<void> yearChecked = checkYear(year, month); !yearChecked)
        return std::unexpected(yearChecked.error());
    return inMonth(state, year, month);
}

namespace {
TDate startOfMove(const PaneState& state)
{
    if (const std::optional<TDate> selected = selectedDate(state))
        return *selected;
    return *selectedDate(firstDayOfMonth(state));
}

PaneMove moveTo(const PaneState& state, long julianDay)
{
    if (julianDay > long(latestDate.julianDay()))
        return {state, Refusal::moveAfterLatest};
    if (julianDay < long(earliestDate.julianDay())) {
        // Into earliestDate's month: its first day that may be chosen.
        if (monthNumber(TDate::fromJulianDay(static_cast<std::uint32_t>(julianDay))) == earliestMonth)
            return {paneOn(earliestDate), Refusal::moveBeforeEarliest};
        return {state, Refusal::moveBeforeEarliest};
    }
    return {paneOn(TDate::fromJulianDay(static_cast<std::uint32_t>(julianDay))), {}};
}
}

PaneMove moveSelection(const PaneState& state, int days)
{
    if (!state.selectedDay)
        return {firstDayOfMonth(state), {}};
    return moveTo(state, long(startOfMove(state).julianDay()) + days);
}

PaneMove moveSelectionByMonths(const PaneState& state, int months)
{
    const TDate start = startOfMove(state);
    const int month = monthNumber(start) + months;
    if (month > latestMonth)
        return {state, Refusal::moveAfterLatest};
    if (month < earliestMonth)
        return {state, Refusal::moveBeforeEarliest};
    const TDate first = firstOf(month);
    const int day = std::min<int>(start.dayOfMonth(), daysInMonth(first));
    return moveTo(state, long(first.julianDay()) + day - 1);
}

PaneState firstDayOfMonth(const PaneState& state) { return withDay(state, firstValidDay(state.monthStart)); }

PaneState lastDayOfMonth(const PaneState& state) { return withDay(state, daysInMonth(state.monthStart)); }
