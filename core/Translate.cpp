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

void startTranslations()
{
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_NUMERIC, "C");
    const std::string beside = programFolder() + TARVIN_LOCALE_DIR_FROM_PROGRAM;
    ::bindtextdomain(textDomain, isFolder(beside) ? beside.c_str() : TARVIN_LOCALE_DIR);
    ::bind_textdomain_codeset(textDomain, "UTF-8");
    ::textdomain(textDomain);
}
