#pragma once
// The program's own file, as the operating system knows it.

#include <QString>

// The full path of the running program, or empty when it cannot be read.
QString moduleFileName();
// The folder that holds it.
QString moduleDirectory();
