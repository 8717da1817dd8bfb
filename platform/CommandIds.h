#pragma once
// The commands of the OK and Cancel keys, and the results a dialog ends with.

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
