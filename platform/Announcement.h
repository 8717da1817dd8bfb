#pragma once
// Tells screen readers a short message without moving the focus, as a
// notification of the window: an answer that appears where the user is not.

#include <QString>

class QWidget;

void announce(QWidget* window, const QString& message);
// The last message announced in the window (empty if none), for tests.
QString lastAnnouncement(const QWidget* window);
