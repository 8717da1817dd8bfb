#include "launcher/StartWindow.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string_view>

#include <unistd.h>

#include "core/ProgramFolder.h"
#include "core/Translate.h"

namespace {
std::string windowProgram()
{
    const std::string folder = programFolder();
    if (folder.empty())
        return TARVIN_WINDOW_INSTALLED;
    const std::string installed = folder + TARVIN_WINDOW_FROM_COMMAND;
    if (::access(installed.c_str(), X_OK) == 0)
        return installed;
    return folder + TARVIN_WINDOW_PROGRAM;
}
}

int startWindow(const std::vector<std::string>& arguments)
{
    const std::string path = windowProgram();
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // An end asked for while the window's program loads its libraries waits,
    // blocked, until that program catches it: it unblocks the signals once
    // its handler is in place, and the end is then an orderly one.
    sigset_t ending, before;
    sigemptyset(&ending);
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&ending, signal);
    ::sigprocmask(SIG_BLOCK, &ending, &before);
    ::execv(path.c_str(), argv.data());
    const int why = errno;
    ::sigprocmask(SIG_SETMASK, &before, nullptr);
    std::fprintf(stderr, "tarvin: %s\n", formatted(_("cannot start the window (%s): %s"), {path, std::strerror(why)}).c_str());
    return 1;
}
