// The calculator: a date plus or minus a number of days, shown in the other pane.
#include "dialog/PenvoryDlg.h"

#include "platform/CommandIds.h"
#include "core/Translate.h"

void PenvoryDlg::onDayCountChanged()
{
    const bool hasCount = !daysEdit.windowText().isEmpty();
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
    const std::optional<TDate> startDate = selectedDate(panes[start].state);

    const Result<TDate> answer = calculateDate(side, direction, std::string_view(count.data(), count.size()),
                                               startDate.has_value(), startDate.value_or(TDate{}));
    if (answer) {
        show(target, paneOn(*answer), {.announced = false});
        if (toggleStartWith) {
            startWithButton[target].setChecked(true);
            startWithButton[start].setChecked(false);
        }
    } else {
        refuse(answer.error());
        // An answer out of the range leaves the target as it was and ends as
        // a calculation does; a missing input ends here.
        if (refusalMessage(answer.error()).focus != RefusalFocus::dayCountSelected)
            return;
    }
    daysEdit.setFocus();
    daysEdit.setSelectionUntold(0, -1);   // the result is said, not the count
    if (answer)
        announcePane(target, !toggleStartWith ? QString()
                             : QString::fromUtf8(target == 0 ? _("Start with the left calendar.") : _("Start with the right calendar.")));
}
