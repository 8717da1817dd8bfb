#pragma once
// Whole files on disk, read and written in one go.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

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

// Files by their bytes, whatever their names hold.
inline QByteArray readPath(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return in ? QByteArray::fromStdString(std::string(std::istreambuf_iterator<char>(in), {})) : QByteArray();
}

inline void writePath(const std::filesystem::path& path, const QByteArray& content)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.constData(), content.size());
    QVERIFY(out.good());
}
