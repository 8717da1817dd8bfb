#pragma once
// What the two providers share: the time the service stays up after its
// last call, and the window started on a day.

#include "date/TDate.h"

#include <QObject>
#include <QTimer>

class SearchService : public QObject {
    Q_OBJECT
public:
    // The service ends when idle for that long.
    explicit SearchService(std::chrono::milliseconds idleTime);

    // Each call of a provider keeps the service up for the idle time again.
    void busy();
    // Starts the window's program with that day selected in its left calendar.
    void openWindow(TDate date) const;

private:
    QTimer idle_;
};
