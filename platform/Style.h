#pragma once
// The application's style: the desktop's own, with three habits of the
// window system the templates were laid out for.
//
// - A closed list's arrow button is as wide as a vertical scroll bar; the
//   desktop's style makes it wider, and a list as narrow as the day list
//   then has no room for "25".
// - A group box's title starts a little in from the box's side; the
//   desktop's style starts it at the very side, which cuts off a letter
//   reaching left of its place (a "J").
// - No picture is read from a file to draw the window: Fusion reads the
//   menu bar's overflow icon (shown only when the menu does not fit) and
//   the group box's frame from files, and reading one probes every image
//   plugin (QtSvg's among them) before the first paint. The icon is read
//   when it is first drawn; the frame is drawn with the painter.
// - Group box frames, push button panels and line edits' frames are
//   Fusion's in its colours, filled on whole pixels: its antialiased
//   rounded outlines took a quarter of the window's first paint.

#include <QProxyStyle>

class WindowStyle : public QProxyStyle {
public:
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                         const QWidget* widget) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
};

// Makes a WindowStyle the application's style, unless it is one already;
// before the first window is built.
void useWindowStyle();
