#pragma once
// What tells one version of a file from another without reading it: the
// device and inode (a file put in its place by mv), the size, and the
// modification and change times to the nanosecond (cp -p keeps the
// modification time, but the change time moves with every write).

#include <cstdint>
#include <string>

struct stat;

struct FileStamp {
    bool exists = false;
    std::uint64_t device = 0, inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0, modifiedNanoseconds = 0;
    std::int64_t changedSeconds = 0, changedNanoseconds = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

FileStamp fileStampOf(const struct stat& status);
// The file at the path as it is now (following links); no file: exists == false.
FileStamp fileStampOf(const std::string& path);
