#pragma once
// One square of a month grid: its bounds, the day it shows (0 for a blank
// cell) and its marks.

#include "platform/Gdi.h"

#include <QStringList>

#include <cstdint>

struct CellDrawingSet;

class DayCell {
public:
    // Pixels across and down in the template's own dialog units (6 by 13
    // pixels, at 96 dots an inch); a grid's cells follow its dialog's units.
    static constexpr int size = 15;

    DayCell(TPoint topLeft, int width, int height, int day, bool today, bool disabled, bool selected)
        : left(static_cast<std::int16_t>(topLeft.x)),
          top(static_cast<std::int16_t>(topLeft.y)),
          right(static_cast<std::int16_t>(topLeft.x + width)),
          bottom(static_cast<std::int16_t>(topLeft.y + height)),
          isSelected(selected),
          isToday(today),
          isDisabled(disabled),
          day(static_cast<std::int16_t>(day))
    {
    }

    // Half-open: a point on the right or bottom edge is the next cell's.
    bool contains(TPoint point) const;
    void draw(TDC& dc) const;

    std::int16_t left, top, right, bottom;   // right and bottom exclusive
    bool isSelected;
    bool isToday;
    bool isDisabled;
    bool isDayOff = false;   // set after construction: a holiday that is not a weekend day
    std::int16_t day;

    static const CellDrawingSet* drawingSet;   // set by MonthGrid
};

// The drawing objects that every cell of every grid shares; MonthGrid
// makes them at the first paint and releases them with the last grid. Their
// colours follow the scheme of the window drawn on: the design's own light
// look on a light scheme, the same marks in the scheme's colours on a dark
// one. Every numeral keeps a contrast of at least 4.5:1 against its fill.
struct CellDrawingSet {
    CellDrawingSet(const SystemColors& colors, int cellWidth, int cellHeight, char32_t zeroDigit, qreal deviceRatio);
    SystemColors madeFor;
    int cellWidth, cellHeight;
    char32_t zeroDigit;
    qreal deviceRatio;   // of the device drawn on (TDC::devicePixelRatio)
    QStringList numerals;   // of the days 1 .. 31
    TBrush gridBrush;
    TBrush todayBrush;
    TBrush selectionBrush;
    TPen selectionPen;
    TPen dayOffPen;
    TPen nullPen;
    TColor numeralColor;
    TColor todayNumeralColor;
    TColor selectionNumeralColor;
    TColor dayOffNumeralColor;
    TFont dayFont;
};

// Starts working out the numerals' face for cells of the size on a thread
// of its own (TFont::startFitting), so that the first paint finds it done.
void startFittingDayFont(int cellWidth, int cellHeight, char32_t zeroDigit);

// A day's numeral in the ten digits from zeroDigit ("25", or "٢٥" from U+0660).
QString dayNumeral(int day, char32_t zeroDigit);
