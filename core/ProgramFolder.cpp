/*
 * Reads the executable's path from /proc/self/exe and cuts the folder from it.
 */
#include "core/ProgramFolder.h"

#include <limits.h>
#include <unistd.h>

std::string programFile()
{
    char self[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return {};
    return std::string(self, static_cast<std::size_t>(n));
}

std::string programFolder()
{
    const std::string file = programFile();
    // With an empty path, npos + 1 wraps to 0, so the folder is empty too.
    return file.substr(0, file.rfind('/') + 1);
}
