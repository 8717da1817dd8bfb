#include "core/ProgramFolder.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string_view>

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

bool isInstalledProgram(const std::string& file)
{
    // TARVIN_LIBEXEC_FOLDER, TARVIN_BIN_FOLDER: the install's folders
    // relative to its prefix ("libexec/tarvin", "bin").
    constexpr std::string_view libexec = "/" TARVIN_LIBEXEC_FOLDER "/";
    const std::size_t name = file.rfind('/');
    if (name == std::string::npos || name + 1 < libexec.size()
        || std::string_view(file).substr(name + 1 - libexec.size(), libexec.size()) != libexec)
        return false;
    const std::string prefix = file.substr(0, name + 1 - libexec.size());
    const std::string command = prefix + "/" TARVIN_BIN_FOLDER "/tarvin";
    struct stat status;
    return ::stat(command.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}
