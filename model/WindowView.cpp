#include "model/Window.h"

#include "core/DateForms.h"
#include "core/Span.h"
#include "core/SpanText.h"
#include "core/Translate.h"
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

namespace {
constexpr const char* dot = " \u00B7 ";

// A translated form with each %1 replaced, as the catalog's forms write it.
std::string withValue(const char* form, std::string_view value)
{
    std::string text = form;
    for (std::size_t at = text.find("%1"); at != std::string::npos; at = text.find("%1", at + value.size()))
        text.replace(at, 2, value);
    return text;
}
}

std::string detailsOfDay(TDate date, const CalendarLocale& locale, const WorkCalendar& workdays)
{
    std::string details = locale.dayNames[date.weekday() - 1] + dot;
    if (const std::string off = dayOffText(date, workdays); !off.empty())
        details += off + dot;
    return details + isoWeekText(date) + dot + withValue(_("day %1 of the year"), std::to_string(date.dayOfYear()));
}

std::string dayOffText(TDate date, const WorkCalendar& workdays)
{
    std::string names;
    for (const std::string& name : workdays.namesOn(date))
        names += (names.empty() ? "" : ", ") + name;
    if (names.empty() && workdays.isHoliday(date))
        names = _("day off");
    return names;
}

std::string daysBetweenHint(const WindowState& state, const WorkCalendar& workdays, std::string_view holidayProblem)
{
    const std::optional<TDate> left = selectedDate(state.panes[leftPane]), right = selectedDate(state.panes[rightPane]);
    if (!left || !right)
        return {};
    std::string hint = spanSummary(spanBetween(*left, *right), workdays.workingDaysBetween(*left, *right));
    if (!holidayProblem.empty())
        hint += "\n" + withValue(_("The holiday file was not used: %1. Working days are counted with Saturday and Sunday off."),
                                 holidayProblem);
    return hint;
}
