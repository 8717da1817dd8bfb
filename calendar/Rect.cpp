#include "calendar/Item.h"

#include <QString>

const CellDrawingSet* Rect::drawingSet = nullptr;

namespace {
const TColor black(0, 0, 0);
const TColor white(255, 255, 255);
const TColor lightGrey(192, 192, 192);
}

CellDrawingSet::CellDrawingSet()
    : gridBrush(lightGrey),
      selectionBrush(TColor(255, 255, 128)),
      selectionPen(black, 1, TPen::Style::Dot),
      nullPen(black, 1, TPen::Style::Null),
      dayFont(QStringLiteral("Times New Roman"), mulDiv(11, screenLogPixelsY(), 72))
{
}

bool Rect::contains(TPoint point) const
{
    return left <= point.x && point.x < right && top <= point.y && point.y < bottom;
}

void Rect::draw(TDC& dc) const
{
    const CellDrawingSet& set = *drawingSet;
    const TDC::ObjectScope keepObjects(dc);
    dc.setTextColor(black);
    if (isSelected) {
        dc.selectObject(set.selectionBrush);
        dc.selectObject(set.selectionPen);
    } else {
        dc.selectObject(set.nullPen);
        dc.selectObject(set.gridBrush);
        if (isToday)
            dc.setTextColor(white);
        else if (isDisabled)
            dc.setTextColor(lightGrey);
    }
    dc.rectangle(left, top, right, bottom);
    if (day > 0) {
        dc.setBkMode(TDC::BkMode::Transparent);
        dc.selectObject(set.dayFont);
        dc.drawTextCentered(QString::number(day), TRect{left, top, right, bottom});
    }
}
