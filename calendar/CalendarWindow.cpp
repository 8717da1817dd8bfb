#include "calendar/CalendarWindow.h"

int CalendarWindow::liveGrids = 0;

CalendarWindow::CalendarWindow(TPoint origin, int firstWeekday, int monthLength, int todayDay, int firstValidDay,
                               int selectedDay)
{
    cells_.reserve(rows * columns);
    int n = 0;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            int day = 0;
            if (r == 0 ? c >= firstWeekday : n < monthLength)
                day = ++n;
            cells_.emplace_back(TPoint{origin.x + cellSize * c, origin.y + cellSize * r}, cellSize, cellSize, day,
                                day == todayDay, day < firstValidDay, day == selectedDay);
        }
    }
    ++liveGrids;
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
