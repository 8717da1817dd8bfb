#pragma once
// The settings file "Molkar10.ini": beside the program while its folder can be
// written (a portable folder), else in the user's configuration folder.

#include "platform/Profile.h"

#include <QString>

#include <filesystem>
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
    // Writes every entry in one save; the reason when it failed.
    std::error_code write(const std::vector<ProfileEntry>& entries) const;

    const std::filesystem::path path;
    const std::filesystem::path startingValues;
};

// The settings path beside the program file given: its folder and "Molkar10.ini".
// Throws TXOwl "Unable to format INI file" when the path would pass 254 bytes.
std::filesystem::path settingsPathFor(const std::filesystem::path& moduleFile);
// The settings files for the program file given: beside it when its folder
// can be written, else "tarvin/Molkar10.ini" in the configuration folder.
SettingsFiles settingsFilesFor(const std::filesystem::path& moduleFile, const std::filesystem::path& configFolder);
// The user's configuration folder: $XDG_CONFIG_HOME when it is an absolute
// path, else ~/.config; empty when there is no home.
std::filesystem::path userConfigFolder();
// The settings files of the running program.
SettingsFiles settingsFiles();
