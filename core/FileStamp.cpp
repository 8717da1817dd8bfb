/*
 * Copies a file's identity, size and times from stat into a FileStamp that can be compared.
 */
#include "core/FileStamp.h"

#include <sys/stat.h>

FileStamp fileStampOf(const struct stat& status)
{
    FileStamp stamp;
    stamp.exists = true;
    stamp.device = status.st_dev;
    stamp.inode = status.st_ino;
    stamp.size = status.st_size;
    stamp.modifiedSeconds = status.st_mtim.tv_sec;
    stamp.modifiedNanoseconds = status.st_mtim.tv_nsec;
    stamp.changedSeconds = status.st_ctim.tv_sec;
    stamp.changedNanoseconds = status.st_ctim.tv_nsec;
    return stamp;
}

FileStamp fileStampOf(const std::string& path)
{
    struct stat status {};
    // Any failure of stat, not only a missing file, gives the default stamp, so two failures
    // compare equal.
    if (path.empty() || ::stat(path.c_str(), &status) != 0)
        return {};
    return fileStampOf(status);
}
