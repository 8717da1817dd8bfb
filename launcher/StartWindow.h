#pragma once
// Replaces this process by the window's program, which lies in the same
// folder as this one (or, where the system cannot tell that folder, the one
// on the PATH), with the same arguments. Returns only when that
// program cannot be started: the exit status, after saying why.
int startWindow(char** argv);
