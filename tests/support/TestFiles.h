#pragma once
// Whole files on disk, read and written in one go.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

#include <filesystem>

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A path of the tests' own, which are all valid text.
inline std::filesystem::path fsPath(const QString& path) { return QFile::encodeName(path).toStdString(); }
