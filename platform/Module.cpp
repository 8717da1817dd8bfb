#include "platform/Module.h"

#include <limits.h>
#include <unistd.h>

std::filesystem::path moduleFileName()
{
    // From the kernel, not from the command line or the environment.
    char buffer[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0)
        return {};
    return std::string(buffer, std::size_t(n));
}
