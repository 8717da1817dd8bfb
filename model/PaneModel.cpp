#include "model/PaneModel.h"

#include "core/DateArithmetic.h"

#include <cstdio>

PaneState paneOn(TDate date)
{
    const CivilDate c = date.civil();
    return {TDate(1, c.month, c.year), c.day};
}

std::optional<TDate> selectedDate(const PaneState& state)
{
    if (!state.selectedDay)
        return std::nullopt;
    const CivilDate shown = state.monthStart.civil();
    return TDate(static_cast<std::uint16_t>(*state.selectedDay), shown.month, shown.year);
}

MonthCells monthCells(int firstWeekday, int monthLength, int todayDay, int firstValidDay, int selectedDay)
{
    MonthCells cells;
    int n = 0;
    for (int i = 0; i < gridColumns * gridRows; ++i) {
        int day = 0;
        if (i < gridColumns ? i >= firstWeekday : n < monthLength)
            day = ++n;
        cells[i] = {day, day == selectedDay, day == todayDay, day < firstValidDay};
    }
    return cells;
}

namespace {
bool sameMonth(CivilDate a, CivilDate b) { return a.month == b.month && a.year == b.year; }
}

PaneView paneView(const PaneState& state, std::optional<TDate> today, const CalendarLocale& locale)
{
    const CivilDate shown = state.monthStart.civil(), earliest = earliestDate.civil();
    PaneView view;
    char text[32];
    view.title = locale.title(shown.month, shown.year);
    view.monthIndex = shown.month - 1;
    view.dayCount = daysInMonth(state.monthStart);
    view.dayIndex = state.selectedDay ? *state.selectedDay - 1 : -1;
    view.yearText = locale.numeral(shown.year);
    if (const std::optional<TDate> selected = selectedDate(state)) {
        std::snprintf(text, sizeof text, "%0*i", dayOfYearDigits, int(selected->dayOfYear()));
        view.dayOfYearText = locale.digits(text);
    }
    const int todayDay = today && sameMonth(shown, today->civil()) ? today->civil().day : -1;
    view.cells = monthCells(locale.columnOf(state.monthStart.weekday()), view.dayCount, todayDay,
                            sameMonth(shown, earliest) ? earliest.day : -1, state.selectedDay.value_or(-1));
    return view;
}

std::string daysBetweenReadout(const PaneState& left, const PaneState& right)
{
    const std::optional<TDate> a = selectedDate(left), b = selectedDate(right);
    return a && b ? std::to_string(daysBetween(*a, *b)) : std::string();
}
