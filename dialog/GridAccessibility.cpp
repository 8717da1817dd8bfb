// What a screen reader hears of the month grids: a table of days per pane.
#include "dialog/PenvoryDlg.h"

#include "platform/Announcement.h"

QString PenvoryDlg::GridTable::tableName() const
{
    return QString::fromStdString(dialog_.panes[pane_].view.title) + (pane_ == 0 ? QStringLiteral(", left calendar") : QStringLiteral(", right calendar"));
}

// Columns run Sunday to Saturday.
QString PenvoryDlg::GridTable::columnHeader(int column) const
{
    return QString::fromUtf8(TDate::dayName(static_cast<std::uint16_t>(column == 0 ? 7 : column)));
}

AccessibleCell PenvoryDlg::GridTable::cellAt(int row, int column) const
{
    const CalendarWindow* grid = dialog_.panes[pane_].grid.get();
    const int index = row * CalendarWindow::columns + column;
    if (!grid || index < 0 || index >= int(grid->cells().size()))
        return {};
    const Item& cell = grid->cells()[index];
    AccessibleCell told;
    told.rect = {cell.left, cell.top, cell.right, cell.bottom};
    if (cell.day <= 0) {
        told.available = false;
        return told;
    }
    told.text = QString::number(cell.day);
    told.selected = cell.isSelected;
    told.available = !cell.isDisabled;
    const CivilDate shown = dialog_.panes[pane_].state.monthStart.civil();
    told.description = dayDetails(TDate(static_cast<std::uint16_t>(cell.day), shown.month, shown.year));
    if (cell.isToday) {
        told.text += QStringLiteral(", today");
        told.description = QStringLiteral("today \u00B7 ") + told.description;
    } else if (cell.isDisabled) {
        told.description = QStringLiteral("before the first Gregorian day \u00B7 ") + told.description;
    }
    return told;
}

QString PenvoryDlg::calendarName(int pane)
{
    return pane == 0 ? QStringLiteral("Left calendar") : QStringLiteral("Right calendar");
}

// One sentence a change, in the order a listener needs it: which calendar,
// the whole date with its weekday, then the days between.
void PenvoryDlg::announcePane(int pane, const QString& after)
{
    const Pane& p = panes[pane];
    QString message = calendarName(pane) + QStringLiteral(": ");
    if (const std::optional<TDate> date = selectedDate(p.state))
        message += longDateText(*date) + QLatin1Char('.');
    else
        message += QString::fromStdString(p.view.title) + QStringLiteral(", no day selected.");
    if (const QString between = daysBetweenText.windowText(); !between.isEmpty())
        message += between == QStringLiteral("1") ? QStringLiteral(" 1 day between.")
                                                  : QStringLiteral(" %1 days between.").arg(between);
    if (!after.isEmpty())
        message += QLatin1Char(' ') + after;
    announce(widget(), message);
}
