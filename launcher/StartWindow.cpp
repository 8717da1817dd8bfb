#include "launcher/StartWindow.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include <limits.h>
#include <unistd.h>

int startWindow(char** argv)
{
    // The folder from the kernel, not from the command line or the environment.
    std::string path = TARVIN_WINDOW_PROGRAM;
    char self[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    // An end asked for while the window's program loads its libraries waits,
    // blocked, until that program catches it: it unblocks the signals once
    // its handler is in place, and the end is then an orderly one.
    sigset_t ending, before;
    sigemptyset(&ending);
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&ending, signal);
    ::sigprocmask(SIG_BLOCK, &ending, &before);
    if (n > 0) {
        const std::string_view selfPath(self, static_cast<std::size_t>(n));
        path.insert(0, selfPath.substr(0, selfPath.rfind('/') + 1));
        ::execv(path.c_str(), argv);
    } else {
        // No /proc (a bare chroot): the installed program, found on the PATH as this one was.
        ::execvp(path.c_str(), argv);
    }
    const int why = errno;
    ::sigprocmask(SIG_SETMASK, &before, nullptr);
    std::fprintf(stderr, "tarvin: cannot start the window (%s): %s\n", path.c_str(), std::strerror(why));
    return 1;
}
