#pragma once
// The help engine: the program's own help window, over its help pages.

#include <QString>

class TWindow;

// Shows the page ":/FOLDER/NAME.html" of the program's resources, or its
// translation ":/FOLDER/NAME.LANG.html" in the first of the user's
// languages that has one, in the help window of
// the window's program: one window, made at the first call and then kept
// with its size and place, with the page's links, Back and Forward. When the
// page cannot be loaded, a message box says so and the result is false.
bool winHelp(const TWindow& window, const QString& pagePath);
