#include "system/SystemInfo.h"

#include <QtGlobal>

#include <cstdio>
#include <cstring>
#include <sys/utsname.h>

namespace {
// "MemTotal" and "MemAvailable" of /proc/meminfo, in bytes.
void readMemory(unsigned long& total, unsigned long& available)
{
    total = available = 0;
    std::FILE* file = std::fopen("/proc/meminfo", "r");
    if (!file)
        return;
    char line[256];
    while (std::fgets(line, sizeof line, file)) {
        unsigned long kb = 0;
        if (std::sscanf(line, "MemTotal: %lu kB", &kb) == 1)
            total = kb * 1024;
        else if (std::sscanf(line, "MemAvailable: %lu kB", &kb) == 1)
            available = kb * 1024;
    }
    std::fclose(file);
}
}

SystemFigures systemFigures()
{
    SystemFigures figures{};
    std::sscanf(qVersion(), "%d.%d", &figures.toolkitMajor, &figures.toolkitMinor);
    utsname name{};
    if (uname(&name) == 0)
        std::sscanf(name.release, "%d.%d", &figures.kernelMajor, &figures.kernelMinor);
    unsigned long total = 0;
    readMemory(total, figures.availableBytes);
    figures.availablePercent = total ? static_cast<unsigned>(figures.availableBytes * 100.0 / total) : 0;
    return figures;
}
