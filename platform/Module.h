#pragma once
// The program's own file, as the operating system knows it.

#include <filesystem>

// The full path of the running program, as the bytes the system gave, or
// empty when it cannot be read.
std::filesystem::path moduleFileName();
