#include "shell/IniFile.h"

#include "platform/Exception.h"
#include "platform/Module.h"
#include "platform/Profile.h"

int IniFile::readInt(const QString& section, const QString& key, int defaultValue) const
{
    return getPrivateProfileInt(section, key, defaultValue, path);
}

void IniFile::writeInt(const QString& section, const QString& key, int value) const
{
    writePrivateProfileString(section, key, QString::asprintf("%d", value), path);
}

QString settingsPathFor(const QString& moduleFile)
{
    // The folder part ends at the last separator, at position k; here the
    // root "/" at position 0 is a folder too. Without one the name stays whole.
    qsizetype k = moduleFile.lastIndexOf(u'/');
    const QString folder = k >= 0 ? moduleFile.left(k + 1) : moduleFile;
    if (k < 0)
        k = 0;
    if (k + 13 >= 255)
        throw TXOwl("Unable to format INI file");
    return folder + QStringLiteral("Molkar10.ini");
}

QString settingsPath() { return settingsPathFor(moduleFileName()); }
