#include "model/Window.h"

#include "core/WorkCalendar.h"

WindowView windowView(const WindowState& state, const CalendarLocale& locale, const WorkCalendar* daysOff)
{
    WindowView view;
    for (int pane : {leftPane, rightPane}) {
        const PaneState& p = state.panes[pane];
        view.panes[pane] = paneView(p, state.todayMarked(), locale);
        if (daysOff)
            markDaysOff(view.panes[pane].cells, p.monthStart, [daysOff](TDate day) { return daysOff->isHoliday(day); });
    }
    view.daysBetween = daysBetweenReadout(state.panes[leftPane], state.panes[rightPane]);
    const Calculator& c = state.calculator;
    view.startSide = c.startSide;
    view.direction = c.direction;
    view.calculateEnabled = !c.dayCount.empty();
    view.toggleStartWithChecked = c.toggleStartWith;
    view.statusDate = state.todayMarked();
    return view;
}
