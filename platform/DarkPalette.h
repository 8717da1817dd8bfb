#pragma once
// The program's own dark scheme, for a desktop that asks for dark where its
// platform theme gives Qt no dark palette: Fusion's dark greys, each text
// at 4.5:1 or more against what lies behind it.

#include <QPalette>

QPalette darkPalette();
// Whether a palette is a dark one: its text lighter than its window.
bool isDarkPalette(const QPalette& palette);
