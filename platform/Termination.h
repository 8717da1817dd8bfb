#pragma once
// SIGTERM, SIGINT and SIGHUP (a desktop logging out, a terminal closing)
// reach the program as a call from its event loop, not inside the signal.

#include <functional>

void onTerminationSignal(std::function<void()> handler);
