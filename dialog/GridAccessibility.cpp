// What a screen reader hears of the month grids: a table of days per pane.
#include "dialog/PenvoryDlg.h"

#include "access/Announcement.h"
#include "system/TimeLocale.h"
#include "core/Translate.h"

QString PenvoryDlg::GridTable::tableName() const
{
    return QString::fromStdString(dialog_.panes[pane_].view.title)
           + QString::fromUtf8(pane_ == 0 ? _(", left calendar") : _(", right calendar"));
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
    told.text = QString::number(cell.day);
    told.selected = cell.isSelected;
    told.available = !cell.isDisabled;
    const CivilDate shown = dialog_.model.panes[pane_].monthStart.civil();
    told.description = dialog_.dayDetails(TDate(static_cast<std::uint16_t>(cell.day), shown.month, shown.year));
    if (cell.isToday) {
        told.text += QString::fromUtf8(_(", today"));
        told.description = QString::fromUtf8(_("today")) + QStringLiteral(" \u00B7 ") + told.description;
    } else if (cell.isDisabled) {
        told.description = QString::fromUtf8(_("before the first Gregorian day")) + QStringLiteral(" \u00B7 ") + told.description;
    }
    return told;
}

QString PenvoryDlg::calendarName(int pane)
{
    return QString::fromUtf8(pane == 0 ? _("Left calendar") : _("Right calendar"));
}

// One sentence a change, in the order a listener needs it: which calendar,
// the whole date with its weekday, then the days between.
void PenvoryDlg::announcePane(int pane, const QString& after)
{
    const Pane& p = panes[pane];
    // Translators: which calendar, then what it shows ("Left calendar: Friday, December 25, 2026.").
    QString message = QString::fromUtf8(_("%1: ")).arg(calendarName(pane));
    if (const std::optional<TDate> date = selectedDate(model.panes[pane])) {
        message += longDateText(*date);
        // A day off is said as the grid marks it: "…, Christmas Day." or "…, day off."
        if (const std::string off = dayOffText(*date, holidays.current()); !off.empty())
            message += QStringLiteral(", ") + QString::fromStdString(off);
        message += QLatin1Char('.');
    }
    else
        message += QString::fromUtf8(_("%1, no day selected.")).arg(QString::fromStdString(p.view.title));
    if (const QString between = daysBetweenText.windowText(); !between.isEmpty())
        message += QLatin1Char(' ') + QString::fromUtf8(ngettext("%1 day between.", "%1 days between.", between.toULong())).arg(between);
    if (!after.isEmpty())
        message += QLatin1Char(' ') + after;
    announce(widget(), message);
}
