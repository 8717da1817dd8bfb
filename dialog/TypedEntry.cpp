// A year or a day of the year typed into a pane's edits, checked on every
// change of the text.
#include "dialog/PenvoryDlg.h"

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
    if (text.size() != 4)
        return;   // still being typed
    const int value = leadingDigits(text);
    const int month = monthStart[pane].month();
    if (const std::optional<Refusal> refusal = checkYear(value, month)) {
        refuse(*refusal, &yearEdit[pane]);
        return;
    }
    setMonthStart(pane, TDate(1, static_cast<std::uint16_t>(month), static_cast<std::uint16_t>(value)));
    refreshPane(pane, Refresh::yearEdit);
    invalidateGrid(pane);
    announcePane(pane);
}

void PenvoryDlg::onDayOfYearEditChanged(int pane)
{
    if (updatingEdits)
        return;
    const std::uint16_t year = monthStart[pane].year();
    const QString text = dayOfYearEdit[pane].windowText();
    if (text.isEmpty()) {
        deselectPaneDay(pane);
        return;
    }
    for (QChar c : text)
        if (c < u'0' || c > u'9') {
            messageBeep(MB_ICONEXCLAMATION);
            return;
        }
    const int value = leadingDigits(text);
    if (value == 0) {
        deselectPaneDay(pane);
        if (text.size() < 3)
            return;   // "0" and "00" may still become a day; "000" is refused below
    }
    Result<TDate> date = dateOfDayOfYear(value, year);
    if (!date && date.refusal() == Refusal::dayBeforeEarliest) {
        // Not refused outright: the calendar goes to the earliest date.
        refuse(date.refusal());
        writeEdits(pane, false, earliestDate.dayOfYear());
        date = earliestDate;
    }
    if (!date) {
        refuse(date.refusal(), &dayOfYearEdit[pane]);
        return;
    }
    const CivilDate shown = date->civil();
    setMonthStart(pane, TDate(1, shown.month, shown.year));
    refreshPane(pane, Refresh::dayOfYear, shown.day);
    invalidateGrid(pane);
    announcePane(pane);
}

void PenvoryDlg::deselectPaneDay(int pane)
{
    if (!daySelected[pane])
        return;
    calendar[pane]->clearSelection();
    dayList[pane].setSelIndex(-1);
    daySelected[pane] = false;
    showDaysBetween(QString());
    invalidateGrid(pane);
}
