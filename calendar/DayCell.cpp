#include "calendar/DayCell.h"

#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QStringList>

#include <cmath>

const CellDrawingSet* DayCell::drawingSet = nullptr;

namespace {
const TColor black(0, 0, 0);
const TColor white(255, 255, 255);
const TColor lightGrey(192, 192, 192);
const TColor todayGrey(112, 112, 112);   // white on it reads at 4.9:1
const TColor paleYellow(255, 255, 128);
// A day off: a red of the printed calendar, 5.0:1 on the light grey; on a
// dark scheme a light red, drawn in the numeral and as a solid frame.
const TColor dayOffRed(150, 0, 0);
const TColor dayOffLightRed(255, 140, 140);
constexpr double readableContrast = 4.5;

// The colours of the marks, one set for a light scheme and one for a dark.
struct CellColors {
    TColor fill, todayFill, selectionFill, numeral, todayNumeral, selectionNumeral, dayOff;
};

CellColors cellColorsFor(const SystemColors& s)
{
    if (!s.isDark())
        return {lightGrey, todayGrey, paleYellow, black, white, black, dayOffRed};
    return {mixColors(s.window, s.windowText, 0.15), mixColors(s.window, s.windowText, 0.6), s.highlight,
            s.windowText, s.window, s.highlightText, dayOffLightRed};
}

// The numeral's colour, or black or white where a scheme's own colours are too close.
TColor readableOn(TColor fill, TColor numeral)
{
    if (contrastRatio(numeral, fill) >= readableContrast)
        return numeral;
    return contrastRatio(black, fill) > contrastRatio(white, fill) ? black : white;
}

QStringList dayNumerals(char32_t zeroDigit)
{
    QStringList numerals;
    for (int day = 1; day <= 31; ++day)
        numerals << dayNumeral(day, zeroDigit);
    return numerals;
}

// A numeral is drawn across the top of its cell and keeps a pixel of the
// cell clear on every side; the cells' one-pixel gaps keep two numerals side
// by side at least two pixels apart. At a ratio of device pixels between
// whole numbers (1.5) a cell's edge falls inside a device pixel, which the
// numeral's softened edge would share: it keeps two pixels clear across.
TRect numeralInk(int cellWidth, int cellHeight, qreal deviceRatio)
{
    const int across = deviceRatio == std::floor(deviceRatio) ? 1 : 2;
    return {across, 1, cellWidth - across, cellHeight - 1};
}

// The numerals' face, as high as the cell: 11 points at the template's 15
// pixels and 96 dots an inch. `fit` is TFont::fitting or TFont::startFitting.
template <typename Fit>
auto dayFontFor(int cellWidth, int cellHeight, char32_t zeroDigit, qreal deviceRatio, Fit fit)
{
    return fit(QStringLiteral("Times New Roman"), cellHeight, dayNumerals(zeroDigit), TRect{0, 0, cellWidth, cellHeight},
               numeralInk(cellWidth, cellHeight, deviceRatio));
}
}

QString dayNumeral(int day, char32_t zeroDigit)
{
    QString numeral = QString::number(day);
    if (zeroDigit == U'0')
        return numeral;
    QString written;
    for (QChar digit : numeral) {
        const char32_t c = zeroDigit + char32_t(digit.unicode() - u'0');
        written += QString::fromUcs4(&c, 1);
    }
    return written;
}

CellDrawingSet::CellDrawingSet(const SystemColors& colors, int cellWidth, int cellHeight, char32_t zeroDigit,
                               qreal deviceRatio)
    : madeFor(colors),
      cellWidth(cellWidth),
      cellHeight(cellHeight),
      zeroDigit(zeroDigit),
      deviceRatio(deviceRatio),
      numerals(dayNumerals(zeroDigit)),
      gridBrush(cellColorsFor(colors).fill),
      todayBrush(cellColorsFor(colors).todayFill),
      selectionBrush(cellColorsFor(colors).selectionFill),
      selectionPen(readableOn(cellColorsFor(colors).selectionFill, cellColorsFor(colors).selectionNumeral), 1,
                   Qt::DotLine),
      dayOffPen(readableOn(cellColorsFor(colors).fill, cellColorsFor(colors).dayOff), 1, Qt::SolidLine),
      nullPen(Qt::NoPen),
      numeralColor(readableOn(gridBrush.color(), cellColorsFor(colors).numeral)),
      todayNumeralColor(readableOn(todayBrush.color(), cellColorsFor(colors).todayNumeral)),
      selectionNumeralColor(readableOn(selectionBrush.color(), cellColorsFor(colors).selectionNumeral)),
      dayOffNumeralColor(readableOn(gridBrush.color(), cellColorsFor(colors).dayOff)),
      dayFont(dayFontFor(cellWidth, cellHeight, zeroDigit, deviceRatio, TFont::fitting))
{
}

void startFittingDayFont(int cellWidth, int cellHeight, char32_t zeroDigit)
{
    // Once for each size of cell: a grid is made on every step through the months.
    static int startedWidth = 0, startedHeight = 0;
    static char32_t startedZero = 0;
    if (cellWidth == startedWidth && cellHeight == startedHeight && zeroDigit == startedZero)
        return;
    startedWidth = cellWidth;
    startedHeight = cellHeight;
    startedZero = zeroDigit;
    // The screen the window is likely to open on.
    const QScreen* screen = QGuiApplication::primaryScreen();
    dayFontFor(cellWidth, cellHeight, zeroDigit, screen ? screen->devicePixelRatio() : 1.0, TFont::startFitting);
}

bool DayCell::contains(TPoint point) const
{
    return left <= point.x && point.x < right && top <= point.y && point.y < bottom;
}

void DayCell::draw(TDC& dc) const
{
    const CellDrawingSet& set = *drawingSet;
    const TDC::ObjectScope keepObjects(dc);
    if (isSelected) {
        dc.setTextColor(set.selectionNumeralColor);
        dc.selectObject(set.selectionBrush);
        dc.selectObject(set.selectionPen);
    } else if (isToday) {
        dc.setTextColor(set.todayNumeralColor);
        dc.selectObject(set.nullPen);
        dc.selectObject(set.todayBrush);
    } else if (isDayOff) {
        // The selection and today keep their own looks; a day off's tooltip names it there too.
        dc.setTextColor(set.dayOffNumeralColor);
        dc.selectObject(set.dayOffPen);
        dc.selectObject(set.gridBrush);
    } else {
        // A disabled day's numeral is drawn in the fill: the day is not shown.
        dc.setTextColor(isDisabled ? set.gridBrush.color() : set.numeralColor);
        dc.selectObject(set.nullPen);
        dc.selectObject(set.gridBrush);
    }
    dc.rectangle(left, top, right, bottom);
    if (day > 0) {
        dc.selectObject(set.dayFont);
        dc.drawTextCentered(set.numerals[day - 1], TRect{left, top, right, bottom});
    }
}
