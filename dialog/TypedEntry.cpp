// A year or a day of the year typed into a pane's edits, checked on every
// change of the text.
#include "dialog/DayOfYear.h"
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
    entryAccepted = 0;
    const QString text = yearEdit[pane].windowText();
    if (text.size() != 4)
        return;   // still being typed
    const int value = leadingDigits(text);
    const int month = monthStart[pane].month();
    const char* refusal = nullptr;
    if (value < 1752)
        refusal = "Invalid year - Earliest Gregorian date is Sept. 14, 1752";
    else if (value > 3999)
        refusal = "Maximum date of Dec. 31, 3999 exceeded";
    else if (value == 1752 && month < 9)
        refusal = "Invalid year/month combination - Earliest Gregorian date is Sept. 14, 1752";
    if (refusal) {
        refuse(refusal, MB_ICONHAND);
        yearEdit[pane].postSelectAll();
        return;
    }
    setMonthStart(pane, TDate(1, static_cast<std::uint16_t>(month), static_cast<std::uint16_t>(value)));
    entryAccepted = 1;
    refreshPane(pane, Refresh::yearEdit);
    invalidateGrid(pane);
}

void PenvoryDlg::onDayOfYearEditChanged(int pane)
{
    if (updatingEdits)
        return;
    entryAccepted = 0;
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
    const bool leap = TDate::isLeapYear(year);
    if (value < 1 || value > (leap ? 366 : 365)) {
        refuse(leap ? "Invalid julian day - value must be between 001 & 366"
                    : "Invalid julian day - value must be between 001 & 365",
               MB_ICONHAND);
        dayOfYearEdit[pane].postSelectAll();
        return;
    }
    MonthAndDay date = dayOfYearToDate(value, year);
    if (year == 1752 && (date.month < 9 || (date.month == 9 && date.day < 14))) {
        refuse("Earliest Gregorian date is Sept. 14, 1752", MB_ICONEXCLAMATION);
        writeEdits(pane, false, 258);   // the day of year of 14 September 1752
        date = {9, 14};
    }
    setMonthStart(pane, TDate(1, static_cast<std::uint16_t>(date.month), year));
    entryAccepted = 1;
    refreshPane(pane, Refresh::dayOfYear, date.day);
    invalidateGrid(pane);
}

void PenvoryDlg::deselectPaneDay(int pane)
{
    if (!daySelected[pane])
        return;
    calendar[pane]->clearSelection();
    dayList[pane].setSelIndex(-1);
    daySelected[pane] = 0;
    daysBetweenText.setWindowText(QString());
    invalidateGrid(pane);
}
