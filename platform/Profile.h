#pragma once
// Private profile files: sections in brackets, one key=value line per key.
// Section and key names match without regard to case.

#include <QByteArray>
#include <QString>

// The key's value read as an integer (an optional minus sign, then the
// leading digits; none gives 0), or the default when the file, the section
// or the key is missing or the file cannot be read.
int getPrivateProfileInt(const QString& section, const QString& key, int defaultValue, const QString& path);

// Replaces the key's value where it stands, or adds the key or the section;
// every other line stays as it was. The file is replaced whole or not at all.
// False when it could not be written.
bool writePrivateProfileString(const QString& section, const QString& key, const QString& value, const QString& path);

// The same on a file's content in memory.
int profileInt(const QByteArray& content, const QString& section, const QString& key, int defaultValue);
QByteArray profileWithString(const QByteArray& content, const QString& section, const QString& key, const QString& value);
