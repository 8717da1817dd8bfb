// What a screen reader hears of the month grids: a table of days per pane.
#include "dialog/PenvoryDlg.h"

#include "access/Announcement.h"
#include "system/TimeLocale.h"
#include "core/Translate.h"

QString PenvoryDlg::GridTable::tableName() const
{
    return QString::fromStdString(dialog_.panes[pane_].view.title)
           + QString::fromUtf8(dialog_.calendarLocale.standsAtLeft(pane_) ? _(", left calendar") : _(", right calendar"));
}

// Columns start on the locale's first day of the week.
QString PenvoryDlg::GridTable::columnHeader(int column) const
{
    const TimeLocale& locale = TimeLocale::user();
    return locale.dayName(locale.weekdayOfColumn(column));
}

AccessibleCell PenvoryDlg::GridTable::cellAt(int row, int column) const
{
    const MonthGrid* grid = dialog_.panes[pane_].grid.get();
    const int index = row * MonthGrid::columns + column;
    if (!grid || index < 0 || index >= int(grid->cells().size()))
        return {};
    const DayCell& cell = grid->cells()[index];
    AccessibleCell told;
    told.rect = {cell.left, cell.top, cell.right, cell.bottom};
    if (cell.day <= 0) {
        told.available = false;
        return told;
    }
    told.selected = cell.isSelected;
    told.available = !cell.isDisabled;
    const CivilDate shown = dialog_.model.panes[pane_].monthStart.civil();
    const TDate day(static_cast<std::uint16_t>(cell.day), shown.month, shown.year);
    const SpokenCell spoken = spokenCell(cell.day, cell.isToday, cell.isDisabled,
                                         detailsOfDay(day, dialog_.calendarLocale, dialog_.holidays.current()),
                                         dialog_.calendarLocale);
    told.text = QString::fromStdString(spoken.text);
    told.description = QString::fromStdString(spoken.description);
    return told;
}
