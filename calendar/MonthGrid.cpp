#include "calendar/MonthGrid.h"

int MonthGrid::liveGrids = 0;

MonthGrid::MonthGrid(const TRect& area, int firstWeekday, int monthLength, int todayDay, int firstValidDay,
                     int selectedDay)
    : MonthGrid(area, monthCells(firstWeekday, monthLength, todayDay, firstValidDay, selectedDay))
{
}

MonthGrid::MonthGrid(const TRect& area, const MonthCells& marks, bool mirrored, char32_t zeroDigit)
    : cellWidth_(area.width() / columns), cellHeight_(area.height() / rows), zeroDigit_(zeroDigit)
{
    cells_.reserve(marks.size());
    for (int i = 0; i < int(marks.size()); ++i) {
        const DayMarks& m = marks[i];
        const int column = i % columns;
        const int left = mirrored ? area.right - cellWidth_ * (column + 1) : area.left + cellWidth_ * column;
        cells_.emplace_back(TPoint{left, area.top + cellHeight_ * (i / columns)},
                            cellWidth_, cellHeight_, m.day, m.isToday, m.isDisabled, m.isSelected);
        cells_.back().isDayOff = m.isDayOff;
    }
    if (!DayCell::drawingSet)
        startFittingDayFont(cellWidth_, cellHeight_, zeroDigit_);
    ++liveGrids;
}

MonthCells MonthGrid::marks() const
{
    MonthCells marks;
    for (int i = 0; i < int(marks.size()); ++i) {
        const DayCell& cell = cells_[i];
        marks[i] = {cell.day, cell.isSelected, cell.isToday, cell.isDisabled, cell.isDayOff};
    }
    return marks;
}

int MonthGrid::dayAt(TPoint point) const
{
    for (const DayCell& cell : cells_)
        if (cell.contains(point))
            return cell.day > 0 && !cell.isDisabled ? cell.day : 0;
    return 0;
}

MonthGrid::~MonthGrid()
{
    if (--liveGrids == 0) {
        delete DayCell::drawingSet;
        DayCell::drawingSet = nullptr;
    }
}

void MonthGrid::paintCells(TDC& dc) const
{
    // Made at the first paint, not before the window shows, and again when
    // the window's colours, the cells' size, the digits or the screen's
    // pixels change.
    if (!DayCell::drawingSet || DayCell::drawingSet->madeFor != dc.systemColors()
        || DayCell::drawingSet->cellWidth != cellWidth_ || DayCell::drawingSet->cellHeight != cellHeight_
        || DayCell::drawingSet->zeroDigit != zeroDigit_ || DayCell::drawingSet->deviceRatio != dc.devicePixelRatio()) {
        delete DayCell::drawingSet;
        DayCell::drawingSet =
            new CellDrawingSet(dc.systemColors(), cellWidth_, cellHeight_, zeroDigit_, dc.devicePixelRatio());
    }
    for (const DayCell& cell : cells_)
        cell.draw(dc);
}

int MonthGrid::selectDayAt(TPoint point)
{
    int result = 0;
    DayCell* previous = nullptr;
    for (DayCell& cell : cells_) {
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

void MonthGrid::clearSelection()
{
    for (DayCell& cell : cells_)
        cell.isSelected = false;
}
