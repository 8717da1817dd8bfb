#pragma once
// The grid of one month: six rows of seven 15-pixel cells, the locale's first day of the week first,
// drawn at an origin in the owner's client area. It has no window of its
// own; the owner paints it and hands it the clicks that fall inside it.

#include "calendar/Item.h"
#include "calendar/PaneModel.h"

#include <vector>

class CalendarWindow {
public:
    static constexpr int cellSize = 15;
    static constexpr int columns = gridColumns;
    static constexpr int rows = gridRows;
    static constexpr int width = cellSize * columns;    // 105
    static constexpr int height = cellSize * rows;      // 90

    // firstWeekday: column of day 1 (0 = the first column); todayDay, firstValidDay and
    // selectedDay are day numbers, -1 for none. Days below firstValidDay are
    // disabled.
    CalendarWindow(TPoint origin, int firstWeekday, int monthLength, int todayDay, int firstValidDay,
                   int selectedDay);
    CalendarWindow(TPoint origin, const MonthCells& marks);
    ~CalendarWindow();
    CalendarWindow(const CalendarWindow&) = delete;
    CalendarWindow& operator=(const CalendarWindow&) = delete;

    void paintCells(TDC& dc) const;
    // The day under the point, or 0 when the point is on no enabled day.
    int dayAt(TPoint point) const;
    // The same, and that day's square becomes the selected one.
    int selectDayAt(TPoint point);
    void clearSelection();

    const std::vector<Rect>& cells() const { return cells_; }
    MonthCells marks() const;

    // The shared drawing set: made at the first paint, null once no grid exists.
    static const CellDrawingSet* drawingSet() { return Rect::drawingSet; }

private:
    std::vector<Rect> cells_;   // row-major, 42 cells
    static int liveGrids;
};
