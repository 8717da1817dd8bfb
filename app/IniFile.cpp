#include "app/IniFile.h"

#include "core/ProgramFolder.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

fs::path IniFile::readFrom() const
{
    std::error_code missing;
    const bool own = fs::exists(path, missing) || startingValues.empty();
    return own ? path : startingValues;
}

int IniFile::readInt(const QString& section, const QString& key, int defaultValue) const
{
    if (path.empty())
        return defaultValue;
    return getPrivateProfileInt(section, key, defaultValue, readFrom());
}

std::optional<QByteArray> IniFile::readString(const QString& section, const QString& key) const
{
    if (path.empty())
        return std::nullopt;
    return getPrivateProfileString(section, key, readFrom());
}

namespace {
// Makes the folders that are missing on the way to the file, each for the
// user alone, as the configuration folder's convention asks.
std::error_code makeFoldersFor(const fs::path& file)
{
    const fs::path folder = file.parent_path();
    std::error_code error;
    if (folder.empty() || fs::is_directory(folder, error))
        return {};
    if ((error = makeFoldersFor(folder)))
        return error;
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return {errno, std::generic_category()};
    return {};
}
}

std::error_code IniFile::write(const std::vector<ProfileEntry>& entries) const
{
    if (path.empty())
        return std::make_error_code(std::errc::no_such_file_or_directory);
    if (const std::error_code error = makeFoldersFor(path))
        return error;
    return writePrivateProfileStrings(entries, path);
}

std::optional<fs::path> settingsPathFor(const fs::path& moduleFile)
{
    // The folder part ends at the last separator, at position k; here the
    // root "/" at position 0 is a folder too. Without one the name stays whole.
    const std::string& name = moduleFile.native();
    const std::size_t separator = name.rfind('/');
    const std::string folder = separator != std::string::npos ? name.substr(0, separator + 1) : name;
    const std::size_t k = separator != std::string::npos ? separator : 0;
    if (k + 13 >= 255)
        return std::nullopt;
    return folder + "Molkar10.ini";
}

SettingsFiles settingsFilesFor(const fs::path& moduleFile, const fs::path& configFolder)
{
    const fs::path folder = moduleFile.parent_path();
    const fs::path own = configFolder.empty() ? fs::path() : configFolder / "tarvin" / "Molkar10.ini";
    if (isInstalledProgram(moduleFile.native()))
        return {own, {}};
    const std::optional<fs::path> beside = settingsPathFor(moduleFile);
    // A path too long to be made is a folder that cannot be written.
    const bool portable = beside && ::faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) == 0;
    if (portable || (beside && own.empty()))
        return {*beside, {}};
    return {own, beside.value_or(fs::path())};
}

fs::path userConfigFolder()
{
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config == '/')
        return config;
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* user = ::getpwuid(::getuid());
        home = user ? user->pw_dir : nullptr;
    }
    if (!home || !*home)
        return {};
    return fs::path(home) / ".config";
}

SettingsFiles settingsFiles()
{
    return settingsFilesFor(programFile(), userConfigFolder());
}
