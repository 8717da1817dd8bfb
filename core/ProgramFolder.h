#pragma once
// The folder of the running program, with its final '/', from the kernel,
// not from the command line or the environment; empty where the system
// cannot tell (a bare chroot with no /proc).

#include <string>

std::string programFolder();
