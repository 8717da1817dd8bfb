#pragma once
// The grid of one month: six rows of seven cells filling a rectangle in the
// owner's client area; the owner sizes the cells from its dialog units. It
// has no window of its own; the owner paints it and hands it the clicks that
// fall inside it.

#include "calendar/DayCell.h"
#include "model/PaneModel.h"

#include <vector>

class MonthGrid {
public:
    static constexpr int columns = gridColumns;
    static constexpr int rows = gridRows;

    // The grid's rectangle: cells of the size given, from origin.
    static TRect area(TPoint origin, int cellWidth = DayCell::size, int cellHeight = DayCell::size)
    {
        return {origin.x, origin.y, origin.x + cellWidth * columns, origin.y + cellHeight * rows};
    }

    // The cells as monthCells lays them out (PaneModel.h), seven across and
    // six down the area (see area()); mirrored, the first column stands at
    // the right and the days run from right to left. Their numerals are in
    // the ten digits from zeroDigit (the locale's: CalendarLocale::zeroDigit).
    MonthGrid(const TRect& area, int firstWeekday, int monthLength, int todayDay, int firstValidDay,
              int selectedDay);
    MonthGrid(const TRect& area, const MonthCells& marks, bool mirrored = false, char32_t zeroDigit = U'0');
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
    // The numeral a day's cell shows.
    QString numeral(int day) const { return dayNumeral(day, zeroDigit_); }
    int cellWidth() const { return cellWidth_; }
    int cellHeight() const { return cellHeight_; }

    // The shared drawing set: made at the first paint, null once no grid exists.
    static const CellDrawingSet* drawingSet() { return DayCell::drawingSet; }

private:
    int cellWidth_;
    int cellHeight_;
    char32_t zeroDigit_;
    std::vector<DayCell> cells_;   // row-major, 42 cells
    static int liveGrids;
};
