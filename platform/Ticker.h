#pragma once
// Calls its owner's function every interval, from the event loop, for as
// long as it lives.

#include <functional>
#include <memory>

class QTimer;

class Ticker {
public:
    Ticker(int intervalMs, std::function<void()> tick);
    ~Ticker();
    Ticker(const Ticker&) = delete;
    Ticker& operator=(const Ticker&) = delete;

private:
    std::unique_ptr<QTimer> timer_;
};
