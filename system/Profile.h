#pragma once
// Private profile files: sections in brackets, one key=value line per key.
// Section and key names match without regard to case. Paths are kept as the
// bytes the system gave, so a folder name need not be valid UTF-8.

#include <QByteArray>
#include <QString>

#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

// The key's value read as an integer (an optional minus sign, then the
// leading digits; none gives 0; clamped to the range of int), or the default
// when the file, the section or the key is missing or the file cannot be read.
int getPrivateProfileInt(const QString& section, const QString& key, int defaultValue,
                         const std::filesystem::path& path);

// The key's value as the file holds it, without the blanks around it; nothing
// when the file, the section or the key is missing or the file cannot be read.
std::optional<QByteArray> getPrivateProfileString(const QString& section, const QString& key,
                                                  const std::filesystem::path& path);

// A value is written in UTF-8.
struct ProfileEntry {
    QString section;
    QString key;
    QString value;
};

// Sets every entry in one save. Each replaces its key's value where it
// stands, or adds the key or the section; every other line stays as it was.
// The file is read once, written whole to a temporary file in its folder,
// synced and renamed over it, and the folder is synced: at every moment the
// path holds the old file or the new one. A link of the user's own or root's
// is written through to its target, also one whose target is missing; a link
// of another user's, a read-only file (also for root) and a file the user may
// not write are left alone. Temporaries that an ended save left behind are removed.
// Returns the reason when the file could not be written.
std::error_code writePrivateProfileStrings(const std::vector<ProfileEntry>& entries,
                                           const std::filesystem::path& path);

// The same on a file's content in memory.
int profileInt(const QByteArray& content, const QString& section, const QString& key, int defaultValue);
std::optional<QByteArray> profileString(const QByteArray& content, const QString& section, const QString& key);
QByteArray profileWithString(const QByteArray& content, const QString& section, const QString& key, const QString& value);
