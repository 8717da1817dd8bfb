/*
 * Runs a repeating QTimer, whose type must be complete here for unique_ptr to delete it.
 */
#include "platform/Ticker.h"

#include <QTimer>

Ticker::Ticker(int intervalMs, std::function<void()> tick) : timer_(std::make_unique<QTimer>())
{
    QObject::connect(timer_.get(), &QTimer::timeout, std::move(tick));
    timer_->start(intervalMs);
}

Ticker::~Ticker() = default;
