#include "core/HolidayFile.h"

#include "core/ICalendar.h"
#include "core/PlainText.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What a path that is not a regular file is, as HolidayProblem::notAFile names it.
const char* kindOf(mode_t mode)
{
    return S_ISDIR(mode) ? "folder" : S_ISFIFO(mode) ? "pipe" : S_ISCHR(mode) || S_ISBLK(mode) ? "device" : S_ISSOCK(mode) ? "socket" : "";
}

struct FileText {
    std::string text;
    struct stat status {};
    bool missing = false;
    std::optional<HolidayFileError> problem;   // why the file cannot be used
};

HolidayFileError fileError(HolidayProblem kind, std::string_view detail = {})
{
    return {.kind = kind, .detail = std::string(detail)};
}

// Owns one file descriptor and closes it on every way out of readRegularFile; a copy would close
// the same number twice, so copying is ruled out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// The whole text of a regular file. Opened without blocking, so that a named
// pipe with no writer cannot hold the program; checked on the open file, so
// that what is read is what was checked.
FileText readRegularFile(const std::string& path)
{
    FileText file;
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        const int error = errno;
        struct stat status {};
        if (error == ENOENT || error == ENOTDIR)
            file.missing = true;
        else if (::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
            file.problem = fileError(HolidayProblem::notAFile, kindOf(status.st_mode));   // a socket cannot be opened
        else
            file.problem = fileError(HolidayProblem::cannotOpen, std::strerror(error));
        return file;
    }
    if (::fstat(fd.get(), &file.status) != 0) {
        file.problem = fileError(HolidayProblem::cannotRead, std::strerror(errno));
        return file;
    }
    if (!S_ISREG(file.status.st_mode)) {
        file.problem = fileError(HolidayProblem::notAFile, kindOf(file.status.st_mode));
        return file;
    }
    if (static_cast<std::uintmax_t>(file.status.st_size) > holidayFileLimit) {
        file.problem = fileError(HolidayProblem::tooLarge);
        return file;
    }
    // The size may change while the file is read: read to the end, but never past the limit.
    file.text.resize(static_cast<std::size_t>(file.status.st_size) + 1);
    std::size_t held = 0;
    for (;;) {
        if (held == file.text.size())
            file.text.resize(std::min(file.text.size() * 2 + 4096, holidayFileLimit + 1));
        const ssize_t n = ::read(fd.get(), file.text.data() + held, file.text.size() - held);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            file.problem = fileError(HolidayProblem::cannotRead, std::strerror(errno));
            return file;
        }
        if (n == 0)
            break;
        held += static_cast<std::size_t>(n);
        if (held > holidayFileLimit) {
            file.problem = fileError(HolidayProblem::tooLarge);
            return file;
        }
    }
    file.text.resize(held);
    return file;
}

bool endsWithIcs(const std::string& path)
{
    constexpr std::string_view extension = ".ics";
    return path.size() >= extension.size() && sameWord(std::string_view(path).substr(path.size() - extension.size()), extension);
}

bool looksLikeICalendar(std::string_view text)
{
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    constexpr std::string_view begin = "BEGIN:VCALENDAR";
    return sameWord(trimmed(text).substr(0, begin.size()), begin);
}

// The slash stays on, so that an included name can be appended as it is. A path without a slash
// gives an empty folder, and the include is then looked up from the current folder.
std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

class Loader {
public:
    HolidayRules rules;
    std::vector<HolidayFileSeen> files;

    // Reads the file into the rules; the refusal, naming the file, when it
    // cannot. A refusal without a file is the include line's own (a loop,
    // too deep), for the including file to place.
    Result<void, HolidayFileError> load(const std::string& path, WhenMissing whenMissing, const EventCategories& categories = {})
    {
        if (reading_.size() > static_cast<std::size_t>(includeDepthLimit))
            return std::unexpected(HolidayFileError{.kind = HolidayProblem::includeTooDeep, .found = path});
        FileText file = readRegularFile(path);
        files.push_back({path, !file.problem && !file.missing ? fileStampOf(file.status) : fileStampOf(path)});
        if (file.missing && whenMissing == WhenMissing::useDefaults)
            return {};
        if (file.missing)
            file.problem = fileError(HolidayProblem::noSuchFile);
        if (file.problem) {
            // An included file's problem is told at the line that includes it.
            (reading_.empty() ? file.problem->file : file.problem->found) = path;
            return std::unexpected(std::move(*file.problem));
        }
        const std::pair identity(file.status.st_dev, file.status.st_ino);
        if (std::find(reading_.begin(), reading_.end(), identity) != reading_.end())
            return std::unexpected(HolidayFileError{.kind = HolidayProblem::includeLoop, .found = path});
        const bool iCalendar = endsWithIcs(path) || looksLikeICalendar(file.text);
        if (!iCalendar && !categories.empty())
            return std::unexpected(HolidayFileError{.kind = HolidayProblem::categoriesOfRules, .found = path});
        // A calendar read again with other categories gives other days.
        if (!read_.insert({identity.first, identity.second, categories}).second)
            return {};   // read before, through another include

        reading_.push_back(identity);
        Result<void, HolidayFileError> loaded;
        if (iCalendar) {
            loaded = readICalendar(file.text, rules, categories);
        } else {
            const IncludeReader include = [&](std::string_view included, const EventCategories& asked, HolidayRules&) {
                const std::string target = included.starts_with('/') ? std::string(included) : folderOf(path) + std::string(included);
                return load(target, WhenMissing::refuse, asked);
            };
            loaded = readHolidayRules(file.text, rules, weekendGiven_, include);
        }
        reading_.pop_back();
        if (!loaded && loaded.error().file.empty())
            loaded.error().file = path;
        return loaded;
    }

    // A file read next on top of the rules, which may give a weekend of its own.
    void startLayer() { weekendGiven_ = false; }

private:
    bool weekendGiven_ = false;
    std::vector<std::pair<dev_t, ino_t>> reading_;   // the files being read, the first outermost
    std::set<std::tuple<dev_t, ino_t, EventCategories>> read_;
};

}

std::string defaultHolidayPath()
{
    // An empty or relative XDG_CONFIG_HOME is to be ignored.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && config[0] == '/')
        return std::string(config) + "/tarvin/holidays";
    if (const char* home = std::getenv("HOME"); home && home[0])
        return std::string(home) + "/.config/tarvin/holidays";
    return {};
}

HolidayLoad loadHolidays(const std::string& path, WhenMissing whenMissing)
{
    if (path.empty())
        return {HolidayRules{}, {}};
    Loader loader;
    if (Result<void, HolidayFileError> loaded = loader.load(path, whenMissing); !loaded)
        return {std::unexpected(std::move(loaded.error())), std::move(loader.files)};
    return {std::move(loader.rules), std::move(loader.files)};
}

Result<HolidayRules, HolidayFileError> loadHolidayRules(const std::string& path, WhenMissing whenMissing)
{
    return loadHolidays(path, whenMissing).rules;
}

HolidayLoad loadHolidayLayers(const std::vector<HolidayLayer>& layers)
{
    Loader loader;
    for (const HolidayLayer& layer : layers) {
        if (layer.path.empty())
            continue;
        loader.startLayer();
        if (Result<void, HolidayFileError> loaded = loader.load(layer.path, layer.whenMissing); !loaded)
            return {std::unexpected(std::move(loaded.error())), std::move(loader.files)};
    }
    return {std::move(loader.rules), std::move(loader.files)};
}
