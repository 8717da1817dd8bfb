// Moving a pane: "<<", ">>", "Today", the month and day lists and the year
// spin arrows (or Up and Down in the year); the rules are the pane's moves.
#include "dialog/PenvoryDlg.h"

#include "platform/SpinArrows.h"

void PenvoryDlg::onPrevMonth(int pane) { apply(pane, previousMonth(panes[pane].state)); }

void PenvoryDlg::onNextMonth(int pane) { apply(pane, nextMonth(panes[pane].state)); }

void PenvoryDlg::onToday(int pane) { show(pane, paneOn(today)); }

void PenvoryDlg::evVScroll(int code, ControlId controlId)
{
    for (int pane : {0, 1})
        if (controlId == paneControls[pane].yearSpin || controlId == paneControls[pane].year)
            onYearSpin(pane, code);
}

void PenvoryDlg::onYearSpin(int pane, int code)
{
    if (code == SpinArrows::lineUp)
        apply(pane, stepYear(panes[pane].state, +1));
    else if (code == SpinArrows::lineDown)
        apply(pane, stepYear(panes[pane].state, -1));
}

void PenvoryDlg::onMonthListChanged(int pane)
{
    apply(pane, chooseMonth(panes[pane].state, monthList[pane].selIndex() + 1));
}

void PenvoryDlg::onDayListChanged(int pane)
{
    apply(pane, chooseDay(panes[pane].state, dayList[pane].selIndex() + 1));
}
