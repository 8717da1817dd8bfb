// A year or a day of the year typed into a pane's edits, checked on every
// change of the text.
#include "dialog/PenvoryDlg.h"

#include "access/Announcement.h"
#include "platform/MessageBox.h"

namespace {
// The value of the digits at the start of the text; 0 when there are none.
int leadingDigits(const QString& text)
{
    int value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            break;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}
}

void PenvoryDlg::onYearEditChanged(int pane)
{
    if (updatingEdits)
        return;
    const QString text = yearEdit[pane].windowText();
    if (text.size() != yearDigits)
        return;   // still being typed
    const Result<PaneState> next = typeYear(panes[pane].state, leadingDigits(text));
    if (!next) {
        refuse(next.error(), &yearEdit[pane]);
        return;
    }
    show(pane, *next, {.typedInto = &yearEdit[pane]});
}

void PenvoryDlg::onDayOfYearEditChanged(int pane)
{
    if (updatingEdits)
        return;
    const std::uint16_t year = panes[pane].state.monthStart.year();
    const QString text = dayOfYearEdit[pane].windowText();
    if (text.isEmpty()) {
        deselectPaneDay(pane);
        return;
    }
    for (QChar c : text)
        if (c < u'0' || c > u'9') {
            messageBeep();
            return;
        }
    const int value = leadingDigits(text);
    if (value == 0) {
        deselectPaneDay(pane);
        if (text.size() < dayOfYearDigits)
            return;   // "0" and "00" may still become a day; "000" is refused below
    }
    const Result<TDate> date = dateOfDayOfYear(value, year);
    if (!date && date.error() == Refusal::dayBeforeEarliest) {
        // Not refused outright: the calendar goes to the earliest date, its
        // day of the year written in place of the typed one.
        refuse(date.error());
        show(pane, paneOn(earliestDate));
        return;
    }
    if (!date) {
        refuse(date.error(), &dayOfYearEdit[pane]);
        return;
    }
    show(pane, paneOn(*date), {.typedInto = &dayOfYearEdit[pane]});
}

// The typed text stays as it is; the month does not change.
void PenvoryDlg::deselectPaneDay(int pane)
{
    if (!panes[pane].state.selectedDay)
        return;
    show(pane, {panes[pane].state.monthStart, {}}, {.typedInto = &dayOfYearEdit[pane], .announced = false});
    announce(widget(), calendarName(pane) + QStringLiteral(": no day selected"));
}
