#pragma once
// Tells screen readers a short message without moving the focus: the
// window's status region shows a notification whose name is the message.
// Orca speaks a notification inside a status bar as its bare text; outside
// one it leads with the word "notification". (Qt 6.4 has no announcement
// event of its own, and Orca 43 keeps live regions for web pages.)

#include <QString>

#include <functional>

class QWidget;

void announce(QWidget* window, const QString& message);
// The last message announced in the window (empty if none), for tests.
QString lastAnnouncement(const QWidget* window);
// Called with the notification's widget after each announcement, for tests:
// the accessibility events that carry it reach only a desktop's bridge.
void setAnnouncementObserver(std::function<void(QWidget* notice)> observer);
