#include "model/Window.h"

#include "core/CountryCalendars.h"
#include "core/DateArithmetic.h"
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
    view.daysBetween = locale.digits(daysBetweenReadout(state.panes[leftPane], state.panes[rightPane]));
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

// The same with %1 and %2, read in one pass so that neither value is read as a placeholder.
std::string withValues(const char* form, std::string_view first, std::string_view second)
{
    std::string text;
    for (const char* c = form; *c; ++c)
        if (c[0] == '%' && (c[1] == '1' || c[1] == '2'))
            text += *++c == '1' ? first : second;
        else
            text += *c;
    return text;
}
}

std::string detailsOfDay(TDate date, const CalendarLocale& locale, const WorkCalendar& workdays)
{
    std::string details = locale.dayNames[date.weekday() - 1] + dot;
    if (const std::string off = dayOffText(date, workdays); !off.empty())
        details += off + dot;
    // The holidays' names as their file writes them; the figures in the window's digits.
    return details + locale.digits(isoWeekText(date)) + dot
           + withValue(_("day %1 of the year"), locale.numeral(date.dayOfYear()));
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

namespace {
bool pastKnownYears(TDate date, int knownUntil) { return knownUntil != 0 && date.year() > knownUntil; }
}

std::string daysBetweenHint(const WindowState& state, const CalendarLocale& locale, const WorkCalendar& workdays,
                            std::string_view holidayProblem, const CalendarInUse& calendar)
{
    const std::optional<TDate> left = selectedDate(state.panes[leftPane]), right = selectedDate(state.panes[rightPane]);
    if (!left || !right)
        return {};
    std::string hint = locale.digits(spanSummary(spanBetween(*left, *right), workdays.workingDaysBetween(*left, *right)));
    if (!calendar.name.empty())
        hint = withValues(_("%1 (%2)"), hint, calendar.name);
    if (!holidayProblem.empty())
        hint += "\n" + withValue(_("The holiday file was not used: %1. Working days are counted with Saturday and Sunday off."),
                                 holidayProblem);
    if (!calendar.problem.empty())
        hint += "\n" + withValue(_("The chosen holidays were not used: %1."), calendar.problem);
    const int k = calendar.knownUntil;
    if (pastKnownYears(*left, k) || pastKnownYears(*right, k) || pastKnownYears(state.panes[leftPane].monthStart, k)
        || pastKnownYears(state.panes[rightPane].monthStart, k))
        hint += "\n" + locale.digits(unknownYearsText(k));
    return hint;
}

std::string monthTitleHint(const PaneState& pane, int knownUntil, const CalendarLocale& locale)
{
    return pastKnownYears(pane.monthStart, knownUntil) ? locale.digits(unknownYearsText(knownUntil)) : std::string();
}

// What a screen reader hears of the window, worded here so that the dialog
// only passes it on.
namespace {
// A calendar is named by where it stands.
std::string calendarName(int pane, const CalendarLocale& locale)
{
    return locale.standsAtLeft(pane) ? _("Left calendar") : _("Right calendar");
}

// Which calendar, the whole date with its weekday (or the month without a
// selected day), the days between, and what follows a calculation.
std::string paneSentence(const WindowState& state, const Announcement& announcement, const CalendarLocale& locale,
                         const WorkCalendar& workdays, std::string_view longDate)
{
    const int pane = announcement.pane;
    // Translators: which calendar, then what it shows ("Left calendar: Friday, December 25, 2026.").
    std::string message = withValue(_("%1: "), calendarName(pane, locale));
    if (const std::optional<TDate> date = selectedDate(state.panes[pane])) {
        message += longDate;
        // A day off is said as the grid marks it: "…, Christmas Day." or "…, day off."
        if (const std::string off = dayOffText(*date, workdays); !off.empty())
            message += ", " + off;
        message += '.';
    } else {
        const CivilDate shown = state.panes[pane].monthStart.civil();
        message += withValue(_("%1, no day selected."), locale.title(shown.month, shown.year));
    }
    const std::optional<TDate> left = selectedDate(state.panes[leftPane]), right = selectedDate(state.panes[rightPane]);
    if (left && right) {
        const std::uint32_t between = daysBetween(*left, *right);
        message += ' ' + withValue(ngettext("%1 day between.", "%1 days between.", between), locale.numeral(between));
    }
    if (announcement.startsWithNow != StartSide::none)
        message += std::string(" ")
                   + (locale.standsAtLeft(announcement.startsWithNow == StartSide::left ? leftPane : rightPane)
                          ? _("Start with the left calendar.")
                          : _("Start with the right calendar."));
    return message;
}
}

SpokenCell spokenCell(int day, bool isToday, bool beforeFirstGregorian, std::string_view details,
                      const CalendarLocale& locale)
{
    SpokenCell told{locale.numeral(day), std::string(details)};
    if (isToday) {
        told.text += _(", today");
        told.description = _("today") + std::string(dot) + told.description;
    } else if (beforeFirstGregorian) {
        told.description = _("before the first Gregorian day") + std::string(dot) + told.description;
    }
    return told;
}

std::string announcementText(const WindowState& state, const Announcement& announcement, const CalendarLocale& locale,
                             const WorkCalendar& workdays, std::string_view longDate)
{
    switch (announcement.kind) {
    case Announcement::Kind::none: return {};
    case Announcement::Kind::pane: return paneSentence(state, announcement, locale, workdays, longDate);
    case Announcement::Kind::noDaySelected: return calendarName(announcement.pane, locale) + ": no day selected";
    case Announcement::Kind::noDateOnClipboard: return _("The clipboard holds no date");
    case Announcement::Kind::toggleStartWith:
        return state.calculator.toggleStartWith ? _("Toggle 'Start With' After Calculation: on")
                                                : _("Toggle 'Start With' After Calculation: off");
    }
    return {};
}
