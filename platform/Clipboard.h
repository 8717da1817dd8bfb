#pragma once
// The clipboard as plain text: a Copy context menu for a control, and the
// copy and paste keys of a window where no edit takes them itself.

#include "platform/Window.h"

#include <QString>

#include <functional>

// A context menu with one command, Copy, that puts text() on the clipboard;
// it is unavailable while text() is empty.
void addCopyMenu(TWindow& window, std::function<QString()> text);

enum class ClipboardKey { copy, paste };
// Ctrl+C or Ctrl+V (the platform's keys) while the focus is within the
// window, except in an edit, which copies and pastes its own text.
void onClipboardKey(TWindow& window, ClipboardKey key, std::function<void()> handler);

// The identifier of the window's control that has the keyboard focus, or -1.
int focusedControlId(const TWindow& window);
