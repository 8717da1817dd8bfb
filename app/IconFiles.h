#pragma once
// An icon drawn from PNG files, one for each size, read each time a picture
// is asked for and not kept. The window system keeps its own copy of a
// window's icon (X11's _NET_WM_ICON); a copy kept here as well would hold
// every size's pixels for as long as the program runs.

#include <QIcon>
#include <QList>
#include <QString>

#include <functional>

// sides: the sizes there are files for (square); path: the file of a size.
QIcon iconFromFiles(QList<int> sides, std::function<QString(int side)> path);
