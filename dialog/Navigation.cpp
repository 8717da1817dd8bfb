// Moving a pane: "<<", ">>", "Today", the month and day lists and the year
// spin arrows, each checked against the months of earliestDate .. latestDate.
#include "dialog/PenvoryDlg.h"

#include "platform/ControlWidgets.h"

namespace {
bool monthBeforeEarliest(int year, int month)
{
    const CivilDate earliest = earliestDate.civil();
    return year < earliest.year || (year == earliest.year && month < earliest.month);
}

bool monthAfterLatest(int year, int month)
{
    const CivilDate latest = latestDate.civil();
    return year > latest.year || (year == latest.year && month > latest.month);
}
}

// Rebuilds the pane around monthStart[pane]: a new grid, the title, the lists
// and the readouts. `day` is the day to select for the day-of-year use.
void PenvoryDlg::refreshPane(int pane, Refresh use, int day)
{
    const CivilDate shown = monthStart[pane].civil();
    const int todayDay = todayDayOf(pane);
    const int firstValidDay = firstValidDayOf(pane);

    int selectedDay = -1;
    switch (use) {
    case Refresh::dayList:
        selectedDay = dayList[pane].selIndex() + 1;
        break;
    case Refresh::dayOfYear:
    case Refresh::today: {
        selectedDay = use == Refresh::today ? today.dayOfMonth() : day;
        fillDayList(dayList[pane], monthLength[pane]);
        dayList[pane].setSelIndex(selectedDay - 1);
        break;
    }
    default: {
        // The day number survives when the new month has it. A kept day
        // before earliestDate is dropped too: no other way leads there.
        const int kept = dayList[pane].selIndex();
        fillDayList(dayList[pane], monthLength[pane]);
        dayList[pane].setSelIndex(kept + 1 < firstValidDay ? -1 : kept);
        selectedDay = dayList[pane].selIndex() >= 0 ? kept + 1 : -1;
        break;
    }
    }

    calendar[pane] = std::make_unique<CalendarWindow>(gridRect[pane].topLeft(), firstWeekday[pane], monthLength[pane],
                                                      todayDay, firstValidDay, selectedDay);
    if (use != Refresh::dayList) {
        titleText[pane] = titleFor(monthStart[pane]);
        monthTitle[pane].setWindowText(titleText[pane]);
    }
    if (use != Refresh::monthList && use != Refresh::yearEdit && use != Refresh::dayList)
        monthList[pane].setSelIndex(shown.month - 1);

    const bool writeYear = use != Refresh::yearEdit;
    if (selectedDay == -1) {
        writeEdits(pane, writeYear, clearDayOfYear);
        showDaysBetween(QString());
        daySelected[pane] = false;
    } else {
        const int dayOfYear = TDate(static_cast<std::uint16_t>(selectedDay), shown.month, shown.year).dayOfYear();
        writeEdits(pane, writeYear, use == Refresh::dayOfYear ? keepDayOfYear : dayOfYear);
        daySelected[pane] = true;
        updateDaysBetween();
    }
}

void PenvoryDlg::onPrevMonth(int pane)
{
    const CivilDate shown = monthStart[pane].civil();
    const int month = shown.month == 1 ? 12 : shown.month - 1;
    const int year = shown.month == 1 ? shown.year - 1 : shown.year;
    if (monthBeforeEarliest(year, month))
        refuse(Refusal::moveBeforeEarliest);
    else
        setMonthStart(pane, TDate(1, month, year));
    refreshPane(pane, Refresh::navigation);
    invalidateGrid(pane);
    announcePane(pane);
}

void PenvoryDlg::onNextMonth(int pane)
{
    const CivilDate shown = monthStart[pane].civil();
    const int month = shown.month == 12 ? 1 : shown.month + 1;
    const int year = shown.month == 12 ? shown.year + 1 : shown.year;
    if (monthAfterLatest(year, month))
        refuse(Refusal::moveAfterLatest);
    else
        setMonthStart(pane, TDate(1, month, year));
    refreshPane(pane, Refresh::navigation);
    invalidateGrid(pane);
    announcePane(pane);
}

void PenvoryDlg::onToday(int pane)
{
    setMonthStart(pane, TDate(1, today.month(), today.year()));
    refreshPane(pane, Refresh::today);
    invalidateGrid(pane);
    announcePane(pane);
}

void PenvoryDlg::evVScroll(int code, ControlId controlId)
{
    for (int pane : {0, 1})
        if (controlId == paneControls[pane].yearSpin)
            onYearSpin(pane, code);
}

void PenvoryDlg::onYearSpin(int pane, int code)
{
    const CivilDate shown = monthStart[pane].civil();
    int month = shown.month;
    int year = shown.year;
    if (code == SpinArrows::lineUp)
        ++year;
    else if (code == SpinArrows::lineDown)
        --year;
    else
        return;
    // A year past either end shows the month at that end.
    if (monthBeforeEarliest(year, month)) {
        refuse(Refusal::moveBeforeEarliest);
        month = earliestDate.month();
        year = earliestDate.year();
    } else if (monthAfterLatest(year, month)) {
        refuse(Refusal::moveAfterLatest);
        month = latestDate.month();
        year = latestDate.year();
    }
    setMonthStart(pane, TDate(1, static_cast<std::uint16_t>(month), static_cast<std::uint16_t>(year)));
    refreshPane(pane, Refresh::navigation);
    invalidateGrid(pane);
    announcePane(pane);
}

void PenvoryDlg::onMonthListChanged(int pane)
{
    const int year = monthStart[pane].year();
    if (monthBeforeEarliest(year, monthList[pane].selIndex() + 1)) {
        refuse(Refusal::moveBeforeEarliest);
        monthList[pane].setSelIndex(earliestDate.month() - 1);
    }
    setMonthStart(pane, TDate(1, static_cast<std::uint16_t>(monthList[pane].selIndex() + 1), year));
    refreshPane(pane, Refresh::monthList);
    invalidateGrid(pane);
    announcePane(pane);
}

void PenvoryDlg::onDayListChanged(int pane)
{
    const int firstValidDay = firstValidDayOf(pane);
    if (dayList[pane].selIndex() + 1 < firstValidDay) {
        refuse(Refusal::moveBeforeEarliest);
        dayList[pane].setSelIndex(firstValidDay - 1);
    }
    refreshPane(pane, Refresh::dayList);
    invalidateGrid(pane);
    announcePane(pane);
}
