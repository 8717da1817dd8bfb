// The calculator: a date plus or minus a number of days, shown in the other pane.
#include "dialog/PenvoryDlg.h"

#include "platform/MessageBox.h"  // IDOK

void PenvoryDlg::onDayCountChanged()
{
    const bool hasCount = daysEdit.windowTextLength() > 0;
    calculateButton.enableWindow(hasCount);
    setDefaultId(hasCount ? ControlId(C::Calculate) : ControlId(IDOK));
}

void PenvoryDlg::onCalculate()
{
    const StartSide side = startWithButton[0].isChecked()   ? StartSide::left
                           : startWithButton[1].isChecked() ? StartSide::right
                                                            : StartSide::none;
    const Direction direction = minusButton.isChecked() ? Direction::minus
                                : plusButton.isChecked() ? Direction::plus
                                                         : Direction::none;
    const int start = side == StartSide::right ? 1 : 0;
    const int target = 1 - start;
    const QByteArray count = daysEdit.windowText().left(dayCountDigits).toLatin1();
    const bool startDaySelected = daySelected[start];
    const TDate startDate = startDaySelected ? selectedDate(start) : TDate::fromJulianDay(0);

    const Result<TDate> answer =
        calculateDate(side, direction, std::string_view(count.data(), count.size()), startDaySelected, startDate);
    if (answer) {
        const CivilDate result = answer->civil();
        setMonthStart(target, TDate(1, result.month, result.year));
        showCalculationResult(target, *answer);
    } else {
        refuse(answer.refusal());
        // An answer out of the range leaves the target as it was and ends as
        // a calculation does; a missing input ends here.
        if (refusalMessage(answer.refusal()).focus != RefusalFocus::dayCountSelected)
            return;
    }
    updateDaysBetween();
    daysEdit.setFocus();
    daysEdit.setSelection(0, -1);
    if (answer)
        announcePane(target, target == 0 ? QStringLiteral("Left calendar: ") : QStringLiteral("Right calendar: "));
}

void PenvoryDlg::showCalculationResult(int pane, TDate result)
{
    const CivilDate shown = result.civil();
    calendar[pane] = std::make_unique<CalendarWindow>(gridRect[pane].topLeft(), firstWeekday[pane], monthLength[pane],
                                                      todayDayOf(pane), firstValidDayOf(pane), shown.day);
    titleText[pane] = titleFor(monthStart[pane]);
    monthTitle[pane].setWindowText(titleText[pane]);
    monthList[pane].setSelIndex(shown.month - 1);
    fillDayList(dayList[pane], monthLength[pane]);
    dayList[pane].setSelIndex(shown.day - 1);
    writeEdits(pane, true, result.dayOfYear());
    daySelected[pane] = true;
    if (toggleStartWith) {
        startWithButton[pane].setChecked(true);
        startWithButton[1 - pane].setChecked(false);
    }
    invalidateGrid(pane);
}
