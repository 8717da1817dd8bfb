#include "core/Translate.h"

#include "core/ProgramFolder.h"

#include <clocale>
#include <cstdlib>
#include <string>
#include <string_view>

#include <sys/stat.h>

namespace {
bool isFolder(const std::string& path)
{
    struct stat s;
    return ::stat(path.c_str(), &s) == 0 && S_ISDIR(s.st_mode);
}
}

std::string formatted(const char* form, std::initializer_list<std::string_view> values)
{
    std::string out;
    std::size_t next = 0;
    for (const char* c = form; *c; ++c) {
        if (*c != '%') {
            out += *c;
            continue;
        }
        if (c[1] == '%') {
            out += '%';
            ++c;
            continue;
        }
        std::size_t index = next++;
        const char* s = c + 1;
        if (*s >= '1' && *s <= '9' && s[1] == '$') {
            index = std::size_t(*s - '1');
            s += 2;
        }
        if (*s != 's') {   // not a form this function fills: kept as it is
            out += *c;
            continue;
        }
        if (index < values.size())
            out += values.begin()[index];
        c = s;
    }
    return out;
}

namespace {
// The messages' locale as gettext will see it, from the environment.
std::string_view messagesLocale()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    return "C";
}

bool isCLocale(std::string_view name) { return name == "C" || name == "POSIX" || name.starts_with("C."); }
}

void startTranslations(const char* localeDirFromProgram)
{
    // In the program's own English there is nothing to look up, and loading
    // the C library's locale files would cost a command's start a fifth.
    const char* languages = std::getenv("LANGUAGE");
    if ((!languages || !*languages) && isCLocale(messagesLocale()))
        return;
    // The messages' category alone: the others cost a command's start more
    // than all its work, and the window's program has Qt take them all.
    std::setlocale(LC_MESSAGES, "");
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
