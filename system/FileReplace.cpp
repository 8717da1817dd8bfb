#include "system/FileReplace.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
void (*saveStepObserver)(SaveStep) = nullptr;
bool unnamedTemporaries = true;

void reached(SaveStep step)
{
    if (saveStepObserver)
        saveStepObserver(step);
}

std::error_code lastError() { return {errno, std::generic_category()}; }

// Closes the descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { reset(); }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    void reset(int fd = -1)
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_;
};

// The file that a path names: through every link, also one whose target is
// missing. Only links of the user's own or root's are followed: a link that
// another user planted in a folder the user writes to could aim the save at
// any file the user may write (for root, any file at all).
fs::path throughLinks(fs::path path, std::error_code& error)
{
    for (int depth = 0; depth < 40; ++depth) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        if (info.st_uid != ::geteuid() && info.st_uid != 0) {
            error = std::make_error_code(std::errc::permission_denied);
            return {};
        }
        const fs::path target = fs::read_symlink(path, error);
        if (error)
            return {};
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
    return {};
}

bool writeAll(int fd, const QByteArray& content)
{
    for (qsizetype done = 0; done < content.size();) {
        const ssize_t n = ::write(fd, content.constData() + done, std::size_t(content.size() - done));
        if (n > 0)
            done += n;
        else if (!(n < 0 && errno == EINTR))
            return false;
    }
    return true;
}

// Temporaries are "<name>.saving-XXXXXX". Each save holds a lock on its own
// while it lives; the kernel drops the lock when the process ends, however it
// ends, so a temporary that nobody holds was left by a save that was cut off.
std::string temporaryPrefix(const fs::path& name) { return name.native() + ".saving-"; }

std::string randomSuffix()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::mt19937 random{std::random_device{}()};
    std::string suffix(6, 'X');
    for (char& c : suffix)
        c = letters[random() % (sizeof letters - 1)];
    return suffix;
}

void removeLeftTemporaries(int folder, const fs::path& name)
{
    const int listing = ::dup(folder);
    if (listing < 0)
        return;
    DIR* dir = ::fdopendir(listing);
    if (!dir) {
        ::close(listing);
        return;
    }
    ::rewinddir(dir);
    const std::string prefix = temporaryPrefix(name);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string entryName = entry->d_name;
        if (entryName.size() != prefix.size() + 6 || entryName.compare(0, prefix.size(), prefix) != 0)
            continue;
        const Descriptor fd(::openat(folder, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat info {};
        if (fd.valid() && ::fstat(fd.get(), &info) == 0 && S_ISREG(info.st_mode)
            && ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(folder, entry->d_name, 0);
    }
    ::closedir(dir);
}

// A new file in the folder, locked, with no name yet where the file system allows it.
struct Temporary {
    Descriptor fd;
    std::string name;   // empty while it has none
};

std::error_code createTemporary(int folder, const fs::path& name, Temporary& temporary)
{
    // An unnamed file gets its name through /proc; without /proc, a named one.
    if (unnamedTemporaries && ::access("/proc/self/fd", X_OK) == 0)
        temporary.fd.reset(::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    if (!temporary.fd.valid()) {
        // No unnamed files here: one with a name of our pattern, removed on failure.
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::string candidate = temporaryPrefix(name) + randomSuffix();
            temporary.fd.reset(::openat(folder, candidate.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666));
            if (!temporary.fd.valid() && errno != EEXIST)
                return lastError();
            if (!temporary.fd.valid() || ::flock(temporary.fd.get(), LOCK_EX) != 0)
                continue;
            // Another save's clean-up may have taken it in the instant before the lock.
            struct stat mine {}, named {};
            if (::fstat(temporary.fd.get(), &mine) == 0 && ::fstatat(folder, candidate.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0
                && mine.st_ino == named.st_ino && mine.st_dev == named.st_dev) {
                temporary.name = candidate;
                return {};
            }
        }
        temporary.fd.reset();
        return std::make_error_code(std::errc::file_exists);
    }
    ::flock(temporary.fd.get(), LOCK_EX);
    return {};
}

// Gives an unnamed temporary a name for the instant before the rename.
std::error_code nameTemporary(int folder, const fs::path& name, Temporary& temporary)
{
    if (!temporary.name.empty())
        return {};
    const std::string self = "/proc/self/fd/" + std::to_string(temporary.fd.get());
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate = temporaryPrefix(name) + randomSuffix();
        if (::linkat(AT_FDCWD, self.c_str(), folder, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            temporary.name = candidate;
            return {};
        }
        if (errno != EEXIST)
            return lastError();
    }
    return std::make_error_code(std::errc::file_exists);
}

// The mode and owner of the file it replaces, or the defaults of a new file.
void takeOverAttributes(int fd, const struct stat* old)
{
    if (!old)
        return;   // created with 0666 less the umask
    // Root keeps another user's file theirs; anyone else cannot give a file
    // away, and the new file stays their own.
    [[maybe_unused]] const int owned = ::fchown(fd, old->st_uid, old->st_gid);
    ::fchmod(fd, old->st_mode & 07777);
}
}

void setSaveStepObserver(void (*observer)(SaveStep)) { saveStepObserver = observer; }
void setUnnamedTemporaries(bool allowed) { unnamedTemporaries = allowed; }

std::optional<QByteArray> readWholeFile(const fs::path& path, std::error_code& error)
{
    // Non-blocking, so that a FIFO in the file's place cannot hold the program.
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.valid()) {
        error = lastError();
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        error = lastError();
        return std::nullopt;
    }
    if (S_ISDIR(info.st_mode)) {
        error = std::make_error_code(std::errc::is_a_directory);
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        error = std::make_error_code(std::errc::invalid_argument);
        return std::nullopt;
    }
    QByteArray content;
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error = lastError();
            return std::nullopt;
        }
        if (n == 0)
            return content;
        content.append(buffer, n);
        if (content.size() > largestReadableFile) {
            error = std::make_error_code(std::errc::file_too_large);
            return std::nullopt;
        }
    }
}

std::error_code replaceFile(const fs::path& path, const std::function<QByteArray(const QByteArray&)>& change)
{
    std::error_code error;
    const fs::path target = throughLinks(path, error);
    if (error)
        return error;
    const fs::path name = target.filename();
    const fs::path folderPath = target.has_parent_path() ? target.parent_path() : fs::path(".");

    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT)
        return lastError();
    QByteArray content;
    if (exists) {
        std::optional<QByteArray> existing = readWholeFile(target, error);
        if (!existing)
            return error;   // unreadable, too big or not a file: left alone
        // A file its owner made read-only stays as it is, also for root, whom
        // the system would let write it.
        if (!(old.st_mode & S_IWUSR))
            return std::make_error_code(std::errc::permission_denied);
        if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
            return lastError();
        content = std::move(*existing);
    }
    const QByteArray replacement = change(content);

    const Descriptor folder(::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid())
        return lastError();
    Temporary temporary;
    if ((error = createTemporary(folder.get(), name, temporary)))
        return error;
    auto fail = [&](std::error_code why) {
        if (!temporary.name.empty())
            ::unlinkat(folder.get(), temporary.name.c_str(), 0);
        return why;
    };
    if (!writeAll(temporary.fd.get(), replacement))
        return fail(lastError());
    reached(SaveStep::TemporaryWritten);
    takeOverAttributes(temporary.fd.get(), exists ? &old : nullptr);
    if (::fsync(temporary.fd.get()) != 0)
        return fail(lastError());
    reached(SaveStep::TemporarySynced);
    if ((error = nameTemporary(folder.get(), name, temporary)))
        return fail(error);
    reached(SaveStep::TemporaryNamed);
    if (::renameat(folder.get(), temporary.name.c_str(), folder.get(), name.c_str()) != 0)
        return fail(lastError());
    temporary.name.clear();
    reached(SaveStep::Renamed);
    // The rename itself survives a power cut once the folder is on disk. Some
    // file systems cannot sync a folder (EINVAL); the file is in place there.
    if (::fsync(folder.get()) != 0 && errno != EINVAL)
        return lastError();
    reached(SaveStep::FolderSynced);
    removeLeftTemporaries(folder.get(), name);
    return {};
}
