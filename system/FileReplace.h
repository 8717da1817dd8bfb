#pragma once
// Small files read whole and replaced whole, so that a reader, a kill or a
// power cut finds either the old file or the new one, never a part or a mix.

#include <QByteArray>

#include <filesystem>
#include <functional>
#include <optional>
#include <system_error>

// Files bigger than this are not read: they are not settings.
constexpr qint64 largestReadableFile = 1 << 20;

// The whole content of a regular file (through links), or nothing with the
// reason. A FIFO, a device or a folder is never opened for reading.
std::optional<QByteArray> readWholeFile(const std::filesystem::path& path, std::error_code& error);

// Replaces the file with `change` of its content (empty when it does not exist
// yet). The file is read once; the new content is written to a temporary file
// in the same folder with the old file's mode, synced, renamed over the file,
// and the folder is synced. A link of the user's own or root's is written
// through to its target, also when the target is missing; a link of another
// user's, a file without write permission for its owner (also for root) and a
// file the user may not write are failures, and left as they are.
// Temporaries of earlier saves that ended half-way are removed.
std::error_code replaceFile(const std::filesystem::path& path, const std::function<QByteArray(const QByteArray&)>& change);

// For tests: the steps of a save, and a function called after each, so that a
// test can end the process there as a kill or a power cut would.
enum class SaveStep { TemporaryWritten, TemporarySynced, TemporaryNamed, Renamed, FolderSynced };
void setSaveStepObserver(void (*observer)(SaveStep step));
// For tests: saves as on a file system without unnamed files (O_TMPFILE).
void setUnnamedTemporaries(bool allowed);
