#pragma once
// Modal message boxes and the error beep. Tests swap the box for one that
// records what it was asked to show and answers at once.

#include <QString>

#include <functional>

class TWindow;

constexpr unsigned MB_OK = 0x0000;
constexpr unsigned MB_ICONHAND = 0x0010;          // stop sign
constexpr unsigned MB_ICONQUESTION = 0x0020;
constexpr unsigned MB_ICONEXCLAMATION = 0x0030;
constexpr unsigned MB_ICONMASK = 0x00F0;

struct MessageBoxRequest {
    const TWindow* owner;
    QString text;
    QString caption;     // null: the system's default caption
    unsigned type;
    QString spoken;      // what screen readers say of the text; empty: the text itself
};

using MessageBoxHandler = std::function<void(const MessageBoxRequest&)>;
// An empty handler brings back the real modal box.
void setMessageBoxHandler(MessageBoxHandler handler);
// Returns once the box is closed with its OK button.
void messageBox(const TWindow* owner, const QString& text, const QString& caption, unsigned type,
                const QString& spoken = QString());
// How many boxes have been asked for, answered by a handler or not: a
// control that repeats while held stops when a step of its own opens one.
unsigned long messageBoxCount();

using BeepHandler = std::function<void()>;
void setBeepHandler(BeepHandler handler);
void messageBeep();
