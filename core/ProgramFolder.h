#pragma once
// The running program's file and folder, from the kernel, not from the
// command line or the environment; empty where the system cannot tell (a
// bare chroot with no /proc).

#include <string>

// The program's full path, as the bytes the system gave.
std::string programFile();
// Its folder, with its final '/'.
std::string programFolder();

// Whether the program file lies in an install layout: its folder is
// PREFIX/libexec/tarvin/ and the command PREFIX/bin/tarvin is a regular file,
// for any PREFIX, whatever prefix the build was configured with (a package,
// an install moved with its prefix). A build tree or a folder the programs
// were copied into is none.
bool isInstalledProgram(const std::string& file);
