#pragma once
// The desktop's general font size against the size Qt gives on Linux when
// the desktop names none: a larger one makes the dialogs larger, as a higher
// resolution does; a smaller one leaves them as designed.

// Qt's general font on Linux without a desktop setting.
constexpr double platformDefaultPointSize = 9;

// How much larger than their designed size the dialogs are drawn: 1 at the
// platform's default size or below.
double desktopFontScale();
