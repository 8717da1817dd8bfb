#pragma once
// The running program's file and folder, from the kernel, not from the
// command line or the environment; empty where the system cannot tell (a
// bare chroot with no /proc).

#include <string>

// The program's full path, as the bytes the system gave.
std::string programFile();
// Its folder, with its final '/'.
std::string programFolder();
