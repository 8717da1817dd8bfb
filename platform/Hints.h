#pragma once
// Hints: a tooltip that also serves screen readers as the accessible
// description, and tooltips for what a dialog paints itself.

#include "platform/Geometry.h"
#include "platform/Window.h"

#include <QString>

#include <functional>

// The window's tooltip and accessible description; an empty text removes both.
void setHint(TWindow& window, const QString& text);

// Tooltips over a window's own drawing: source gives the text for a point of
// its client area, or an empty text for no tooltip there.
void setToolTipSource(TWindow& window, std::function<QString(TPoint)> source);
