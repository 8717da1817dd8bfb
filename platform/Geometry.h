#pragma once
// Points and rectangles in window client pixels, as the program names them.
// Rectangles are half-open: right and bottom are the first pixel outside.
// Inside the layer everything is Qt's QPoint and QRect; these few functions
// are the only crossings between the two.

#include <QPoint>
#include <QRect>

struct TPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(TPoint, TPoint) = default;
};

struct TRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool contains(TPoint p) const { return left <= p.x && p.x < right && top <= p.y && p.y < bottom; }
    bool intersects(const TRect& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    TPoint topLeft() const { return {left, top}; }
    friend bool operator==(const TRect&, const TRect&) = default;
};

inline QPoint toQPoint(TPoint p) { return {p.x, p.y}; }
inline TPoint toTPoint(QPoint p) { return {p.x(), p.y()}; }
inline QRect toQRect(const TRect& r) { return {r.left, r.top, r.width(), r.height()}; }
inline TRect toTRect(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }
