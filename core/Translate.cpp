#include "core/Translate.h"

#include <clocale>
#include <string>
#include <string_view>

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The folder of the running program, from the kernel; empty without /proc.
std::string programFolder()
{
    char self[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return {};
    const std::string_view path(self, static_cast<std::size_t>(n));
    return std::string(path.substr(0, path.rfind('/') + 1));
}

bool isFolder(const std::string& path)
{
    struct stat s;
    return ::stat(path.c_str(), &s) == 0 && S_ISDIR(s.st_mode);
}
}

void startTranslations(const char* localeDirFromProgram)
{
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_NUMERIC, "C");
    const std::string folder = programFolder();
    std::string catalogs = TARVIN_LOCALE_DIR;
    if (folder == TARVIN_BUILD_PROGRAM_DIR "/")
        catalogs = TARVIN_BUILD_LOCALE_DIR;
    else if (!folder.empty() && isFolder(folder + localeDirFromProgram))
        catalogs = folder + localeDirFromProgram;
    ::bindtextdomain(textDomain, catalogs.c_str());
    ::bind_textdomain_codeset(textDomain, "UTF-8");
    ::textdomain(textDomain);
}
