#pragma once
// SIGTERM, SIGINT and SIGHUP (a desktop logging out, a terminal closing)
// reach the program as a call from its event loop, not inside the signal.

#include <functional>

// Catches the signals from now on, and lets through those that the starting
// command held back; one that comes before the event loop runs waits for it.
// Needs no application object, so it can come first of all.
void installTerminationSignals();
// The handler, called from the event loop for each signal caught.
void onTerminationSignal(std::function<void()> handler);
