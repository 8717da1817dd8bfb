#pragma once
// Replaces this process by the window's program, with the given arguments.
// That program lies in the program's folder of libexec, found from this
// program's own folder (bin/../libexec/tarvin once installed, wherever the
// prefix lies), or beside this one in the build tree or in a folder it was
// copied to. Returns only when that program cannot be started: the exit
// status, after saying why.

#include <string>
#include <vector>

int startWindow(const std::vector<std::string>& arguments);
