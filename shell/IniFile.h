#pragma once
// The settings file beside the program: "Molkar10.ini".

#include <QString>

class IniFile {
public:
    explicit IniFile(QString path) : path(std::move(path)) {}
    virtual ~IniFile() = default;

    int readInt(const QString& section, const QString& key, int defaultValue) const;
    void writeInt(const QString& section, const QString& key, int value) const;   // failures are ignored

    const QString path;
};

// The settings path for the program file given: its folder and "Molkar10.ini".
// Throws TXOwl "Unable to format INI file" when the path would pass 254 characters.
QString settingsPathFor(const QString& moduleFile);
// The same for the running program.
QString settingsPath();
