#include "core/ProgramFolder.h"

#include <string_view>

#include <limits.h>
#include <unistd.h>

std::string programFolder()
{
    char self[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return {};
    const std::string_view path(self, static_cast<std::size_t>(n));
    return std::string(path.substr(0, path.rfind('/') + 1));
}
