// The details a tooltip and a screen reader give beyond what the window
// shows: the span between the two selected days told several ways, and for
// each day of a grid its weekday, the names of its holidays, ISO week and
// day of the year.
#include "dialog/PenvoryDlg.h"

#include "core/DateForms.h"
#include "core/Span.h"
#include "core/SpanText.h"
#include "platform/Hints.h"
#include "system/TimeLocale.h"
#include "core/Translate.h"

QString PenvoryDlg::dayDetails(TDate date) const
{
    const QString dot = QStringLiteral(" \u00B7 ");
    QString details = TimeLocale::user().dayName(date.weekday()) + dot;
    for (const std::string& name : holidays.current().namesOn(date))
        details += QString::fromStdString(name) + dot;
    return details + QString::fromStdString(isoWeekText(date)) + dot
           + QString::fromUtf8(_("day %1 of the year")).arg(date.dayOfYear());
}

QString PenvoryDlg::longDateText(TDate date)
{
    const CivilDate c = date.civil();
    return TimeLocale::user().longDate(c.year, c.month, c.day);
}

void PenvoryDlg::showDaysBetween(const QString& text)
{
    daysBetweenText.setWindowText(text);
    const std::optional<TDate> leftDay = selectedDate(model.panes[0]), rightDay = selectedDate(model.panes[1]);
    if (text.isEmpty() || !leftDay || !rightDay) {
        setHint(daysBetweenText, QString());
        return;
    }
    const TDate left = *leftDay, right = *rightDay;
    const WorkCalendar& workdays = holidays.current();
    QString hint = QString::fromStdString(spanSummary(spanBetween(left, right), workdays.workingDaysBetween(left, right)));
    if (!holidays.problem().empty())
        hint += QStringLiteral("\n")
                + QString::fromUtf8(_("The holiday file was not used: %1. Working days are counted with Saturday and Sunday off."))
                      .arg(QString::fromStdString(holidays.problem()));
    setHint(daysBetweenText, hint);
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
