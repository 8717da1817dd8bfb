#pragma once
// Points and rectangles in window client pixels. Rectangles are half-open:
// right and bottom are the first pixel outside.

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
