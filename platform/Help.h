#pragma once
// The help engine: the program's own help window, over the page that stands
// for a help file.

#include <QString>

class TWindow;

// "FOLDER/NAME.HLP" stands for the page "FOLDER/name.html" (a folder of the
// program's resources, ":/..."). Shows it in the help window of the window's
// program: one window, made at the first call and then kept with its size and
// place, with the page's links, Back and Forward. When the page cannot be
// loaded, a message box says so and the result is false.
bool winHelp(const TWindow& window, const QString& helpFile);
