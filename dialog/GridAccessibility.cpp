// What a screen reader hears of the month grids: a table of days per pane.
#include "dialog/PenvoryDlg.h"

QString PenvoryDlg::GridTable::tableName() const
{
    return dialog_.titleText[pane_] + (pane_ == 0 ? QStringLiteral(", left calendar") : QStringLiteral(", right calendar"));
}

AccessibleCell PenvoryDlg::GridTable::cellAt(int row, int column) const
{
    const CalendarWindow* grid = dialog_.calendar[pane_].get();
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
    if (cell.isToday)
        told.description = QStringLiteral("today");
    else if (cell.isDisabled)
        told.description = QStringLiteral("before the first Gregorian day");
    return told;
}
