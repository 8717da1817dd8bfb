#pragma once
// Tells screen readers a short message without moving the focus, as a
// notification of the window: an answer that appears where the user is not.

#include <QString>

#include <functional>

class QWidget;

void announce(QWidget* window, const QString& message);
// The last message announced in the window (empty if none), for tests.
QString lastAnnouncement(const QWidget* window);
// Called with the notification's widget after each announcement, for tests:
// the accessibility events that carry it reach only a desktop's bridge.
void setAnnouncementObserver(std::function<void(QWidget* notice)> observer);
