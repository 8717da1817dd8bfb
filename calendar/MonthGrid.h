#pragma once
// The grid of one month: six rows of seven 15-pixel cells, drawn at an
// origin in the owner's client area. It has no window of its own; the owner
// paints it and hands it the clicks that fall inside it.

#include "calendar/DayCell.h"
#include "calendar/PaneModel.h"

#include <vector>

class MonthGrid {
public:
    static constexpr int cellSize = DayCell::size;
    static constexpr int columns = gridColumns;
    static constexpr int rows = gridRows;
    static constexpr int width = cellSize * columns;    // 105
    static constexpr int height = cellSize * rows;      // 90

    // The cells as monthCells lays them out (PaneModel.h).
    MonthGrid(TPoint origin, int firstWeekday, int monthLength, int todayDay, int firstValidDay, int selectedDay);
    MonthGrid(TPoint origin, const MonthCells& marks);
    ~MonthGrid();
    MonthGrid(const MonthGrid&) = delete;
    MonthGrid& operator=(const MonthGrid&) = delete;

    void paintCells(TDC& dc) const;
    // The day under the point, or 0 when the point is on no enabled day.
    int dayAt(TPoint point) const;
    // The same, and that day's square becomes the selected one.
    int selectDayAt(TPoint point);
    void clearSelection();

    const std::vector<DayCell>& cells() const { return cells_; }
    MonthCells marks() const;

    // The shared drawing set: made at the first paint, null once no grid exists.
    static const CellDrawingSet* drawingSet() { return DayCell::drawingSet; }

private:
    std::vector<DayCell> cells_;   // row-major, 42 cells
    static int liveGrids;
};
