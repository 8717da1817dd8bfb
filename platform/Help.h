#pragma once
// The help engine: opens the page that stands for a help file, from the
// program's own folder, in the desktop's viewer.

#include <QString>
#include <QUrl>

#include <functional>

class TWindow;

// "NAME.HLP" is looked up as "name.html" beside the program. When the page is
// missing or nothing opens it, a message box says so.
bool winHelp(const TWindow& window, const QString& helpFile);

// Tests swap the desktop's viewer for a recorder.
void setUrlOpener(std::function<bool(const QUrl&)> opener);
// The folder the help page is looked up in; empty: the program's own.
void setHelpFolder(const QString& folder);
