#pragma once
// The application's style: the desktop's own, with three habits of the
// window system the templates were laid out for.
//
// - A closed list's arrow button is as wide as a vertical scroll bar; the
//   desktop's style makes it wider, and a list as narrow as the day list
//   then has no room for "25".
// - A group box's title starts at the box's top edge, where the template
//   leaves room for it; the desktop's style pads it by a pixel, which
//   brings a descender down onto the control below.
// - The menu bar's overflow button gets its icon only when it is drawn: the
//   desktop's style reads it from a file, which probes every image plugin
//   before the first paint, and the button shows only when the menu does
//   not fit.

#include <QProxyStyle>

class WindowStyle : public QProxyStyle {
public:
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                         const QWidget* widget) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
};

// Makes a WindowStyle the application's style, unless it is one already;
// before the first window is built.
void useWindowStyle();
