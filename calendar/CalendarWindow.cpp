#include "calendar/CalendarWindow.h"

int CalendarWindow::liveGrids = 0;

CalendarWindow::CalendarWindow(TPoint origin, int firstWeekday, int monthLength, int todayDay, int firstValidDay,
                               int selectedDay)
    : CalendarWindow(origin, monthCells(firstWeekday, monthLength, todayDay, firstValidDay, selectedDay))
{
}

CalendarWindow::CalendarWindow(TPoint origin, const MonthCells& marks)
{
    cells_.reserve(marks.size());
    for (int i = 0; i < int(marks.size()); ++i) {
        const DayMarks& m = marks[i];
        cells_.emplace_back(TPoint{origin.x + cellSize * (i % columns), origin.y + cellSize * (i / columns)}, cellSize,
                            cellSize, m.day, m.isToday, m.isDisabled, m.isSelected);
    }
    ++liveGrids;
}

MonthCells CalendarWindow::marks() const
{
    MonthCells marks;
    for (int i = 0; i < int(marks.size()); ++i) {
        const Item& cell = cells_[i];
        marks[i] = {cell.day, cell.isSelected, cell.isToday, cell.isDisabled};
    }
    return marks;
}

int CalendarWindow::dayAt(TPoint point) const
{
    for (const Item& cell : cells_)
        if (cell.contains(point))
            return cell.day > 0 && !cell.isDisabled ? cell.day : 0;
    return 0;
}

CalendarWindow::~CalendarWindow()
{
    if (--liveGrids == 0) {
        delete Rect::drawingSet;
        Rect::drawingSet = nullptr;
    }
}

void CalendarWindow::paintCells(TDC& dc) const
{
    // Made at the first paint, not before the window shows, and again when
    // the window's colours change.
    if (!Rect::drawingSet || Rect::drawingSet->madeFor != dc.systemColors()) {
        delete Rect::drawingSet;
        Rect::drawingSet = new CellDrawingSet(dc.systemColors());
    }
    for (const Item& cell : cells_)
        cell.draw(dc);
}

int CalendarWindow::selectDayAt(TPoint point)
{
    int result = 0;
    Item* previous = nullptr;
    for (Item& cell : cells_) {
        if (cell.contains(point)) {
            if (cell.day > 0 && !cell.isDisabled) {
                cell.isSelected = true;
                result = cell.day;
            }
        } else if (cell.isSelected) {
            previous = &cell;
        }
    }
    if (result > 0 && previous)
        previous->isSelected = false;
    return result;
}

void CalendarWindow::clearSelection()
{
    for (Item& cell : cells_)
        cell.isSelected = false;
}
