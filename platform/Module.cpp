#include "platform/Module.h"

#include <QFileInfo>

#include <limits.h>
#include <unistd.h>

QString moduleFileName()
{
    // From the kernel, not from the command line or the environment.
    char buffer[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0)
        return {};
    return QString::fromLocal8Bit(buffer, n);
}

QString moduleDirectory() { return QFileInfo(moduleFileName()).absolutePath(); }
