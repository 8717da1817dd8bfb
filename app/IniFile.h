#pragma once
// The settings file "Molkar10.ini": in the user's configuration folder for an
// installed program; beside any other while its folder can be written (a
// portable folder).

#include "system/Profile.h"

#include <QString>

#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

// Where the settings are read and written.
struct SettingsFiles {
    std::filesystem::path file;
    // Read in the file's place while it does not exist: the file beside a
    // program whose folder cannot be written. Empty when there is none.
    std::filesystem::path startingValues;
};

class IniFile {
public:
    explicit IniFile(SettingsFiles files) : path(std::move(files.file)), startingValues(std::move(files.startingValues)) {}
    virtual ~IniFile() = default;

    int readInt(const QString& section, const QString& key, int defaultValue) const;
    // The value as written; nothing when the key is not there.
    std::optional<QByteArray> readString(const QString& section, const QString& key) const;
    // Writes every entry in one save; the reason when it failed.
    std::error_code write(const std::vector<ProfileEntry>& entries) const;

    const std::filesystem::path path;
    const std::filesystem::path startingValues;

private:
    // The own file, or the starting values until there is one.
    std::filesystem::path readFrom() const;
};

// The settings path beside the program file given: its folder and
// "Molkar10.ini"; nothing when that path would pass 254 bytes.
std::optional<std::filesystem::path> settingsPathFor(const std::filesystem::path& moduleFile);
// The settings files for the program file given. An installed program (one
// in an install layout, isInstalledProgram()) keeps them in the user's
// configuration folder, "tarvin/Molkar10.ini", and reads nothing beside
// itself, whoever runs it. Any other (its build tree, a folder it was copied
// to) keeps them beside itself while that folder can be written and the path
// fits, else in the user's folder, starting from the file beside it. The file
// is empty when there is no place for it: no configuration folder.
SettingsFiles settingsFilesFor(const std::filesystem::path& moduleFile, const std::filesystem::path& configFolder);
// The user's configuration folder: $XDG_CONFIG_HOME when it is an absolute
// path, else ~/.config; empty when there is no home.
std::filesystem::path userConfigFolder();
// The settings files of the running program.
SettingsFiles settingsFiles();
