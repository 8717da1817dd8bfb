// The details a tooltip and a screen reader give beyond what the window
// shows, as the model words them (detailsOfDay, daysBetweenHint), put on
// the readout and on each day of the grids.
#include "dialog/PenvoryDlg.h"

#include "platform/Hints.h"
#include "system/TimeLocale.h"

QString PenvoryDlg::dayDetails(TDate date) const
{
    return QString::fromStdString(detailsOfDay(date, calendarLocale, holidays.current()));
}

QString PenvoryDlg::longDateText(TDate date)
{
    const CivilDate c = date.civil();
    return TimeLocale::user().longDate(c.year, c.month, c.day);
}

void PenvoryDlg::showDaysBetween(const QString& text)
{
    daysBetweenText.setWindowText(text);
    const std::string problem = holidays.problem() ? holidayErrorText(*holidays.problem()) : std::string();
    const CalendarInUse inUse{holidays.calendarName(), holidays.choiceProblem(), holidays.knownUntil()};
    setHint(daysBetweenText, QString::fromStdString(daysBetweenHint(model, calendarLocale, holidays.current(), problem, inUse)));
    for (int pane : {0, 1})
        setHint(panes[pane].monthTitle, QString::fromStdString(monthTitleHint(model.panes[pane], holidays.knownUntil(), calendarLocale)));
}

void PenvoryDlg::setUpGridToolTips()
{
    setToolTipSource(*this, [this](TPoint point) { return cellToolTipAt(point); });
}

QString PenvoryDlg::cellToolTipAt(TPoint point) const
{
    for (int pane : {0, 1}) {
        if (!panes[pane].gridRect.contains(point))
            continue;
        for (int row = 0; row < MonthGrid::rows; ++row)
            for (int column = 0; column < MonthGrid::columns; ++column) {
                const AccessibleCell cell = gridTables[pane].cellAt(row, column);
                if (cell.rect.contains(point))
                    return cell.description;
            }
    }
    return {};
}
