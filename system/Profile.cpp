#include "system/Profile.h"

#include "system/FileReplace.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <vector>

namespace {
const QByteArray byteOrderMark = "\xEF\xBB\xBF";

struct Lines {
    QByteArray start;                // a byte-order mark, kept as it was
    std::vector<QByteArray> lines;   // without their line ends
    QByteArray lineEnd = "\n";
    bool endsWithLineEnd = true;
};

Lines parseLines(QByteArray content)
{
    Lines result;
    if (content.startsWith(byteOrderMark)) {
        result.start = byteOrderMark;
        content.remove(0, byteOrderMark.size());
    }
    if (content.contains("\r\n"))
        result.lineEnd = "\r\n";
    result.endsWithLineEnd = content.isEmpty() || content.endsWith('\n');
    qsizetype start = 0;
    while (start < content.size()) {
        qsizetype end = content.indexOf('\n', start);
        if (end < 0)
            end = content.size();
        QByteArray line = content.mid(start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        result.lines.push_back(line);
        start = end + 1;
    }
    return result;
}

// "[name]" gives name; anything else gives nothing.
std::optional<QByteArray> sectionName(const QByteArray& line)
{
    const QByteArray t = line.trimmed();
    if (!t.startsWith('['))
        return std::nullopt;
    const qsizetype close = t.indexOf(']');
    return (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed();
}

std::optional<QByteArray> keyName(const QByteArray& line)
{
    const qsizetype equals = line.indexOf('=');
    if (equals < 0 || line.trimmed().startsWith(';'))
        return std::nullopt;
    return line.left(equals).trimmed();
}

bool sameName(const QByteArray& a, const QString& b) { return QString::fromLatin1(a).compare(b, Qt::CaseInsensitive) == 0; }

struct Place {
    qsizetype section = -1;     // line of the section header
    qsizetype key = -1;         // line of the key
    qsizetype lastInSection = -1;   // last key line of the section
};

Place find(const Lines& file, const QString& section, const QString& key)
{
    Place place;
    bool inside = false;
    for (qsizetype i = 0; i < qsizetype(file.lines.size()); ++i) {
        const QByteArray& line = file.lines[i];
        if (const auto name = sectionName(line)) {
            if (place.section >= 0 && inside)
                break;   // the section ended
            inside = sameName(*name, section);
            if (inside) {
                place.section = i;
                place.lastInSection = i;
            }
            continue;
        }
        if (!inside)
            continue;
        if (const auto name = keyName(line)) {
            place.lastInSection = i;
            if (sameName(*name, key)) {
                place.key = i;
                return place;
            }
        }
    }
    return place;
}

int readInteger(const QByteArray& text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && text[i] == '-') {
        negative = true;
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min<long long>(value * 10 + (text[i] - '0'), static_cast<long long>(INT_MAX) + 1);
    value = negative ? -value : value;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}
}

int profileInt(const QByteArray& content, const QString& section, const QString& key, int defaultValue)
{
    const Lines file = parseLines(content);
    const Place place = find(file, section, key);
    if (place.key < 0)
        return defaultValue;
    const QByteArray& line = file.lines[place.key];
    return readInteger(line.mid(line.indexOf('=') + 1));
}

std::optional<QByteArray> profileString(const QByteArray& content, const QString& section, const QString& key)
{
    const Lines file = parseLines(content);
    const Place place = find(file, section, key);
    if (place.key < 0)
        return std::nullopt;
    const QByteArray& line = file.lines[place.key];
    return line.mid(line.indexOf('=') + 1).trimmed();
}

QByteArray profileWithString(const QByteArray& content, const QString& section, const QString& key, const QString& value)
{
    Lines file = parseLines(content);
    const QByteArray entry = key.toLatin1() + '=' + value.toUtf8();
    const Place place = find(file, section, key);
    if (place.key >= 0) {
        const QByteArray& old = file.lines[place.key];
        file.lines[place.key] = old.left(old.indexOf('=') + 1) + value.toUtf8();
    } else if (place.section >= 0) {
        file.lines.insert(file.lines.begin() + place.lastInSection + 1, entry);
    } else {
        if (!file.lines.empty() && !file.lines.back().trimmed().isEmpty())
            file.lines.push_back(QByteArray());
        file.lines.push_back('[' + section.toLatin1() + ']');
        file.lines.push_back(entry);
        file.endsWithLineEnd = true;
    }
    QByteArray result = file.start;
    for (std::size_t i = 0; i < file.lines.size(); ++i) {
        result += file.lines[i];
        if (i + 1 < file.lines.size() || file.endsWithLineEnd)
            result += file.lineEnd;
    }
    return result;
}

int getPrivateProfileInt(const QString& section, const QString& key, int defaultValue, const std::filesystem::path& path)
{
    std::error_code error;
    const std::optional<QByteArray> content = readWholeFile(path, error);
    return content ? profileInt(*content, section, key, defaultValue) : defaultValue;
}

std::optional<QByteArray> getPrivateProfileString(const QString& section, const QString& key,
                                                  const std::filesystem::path& path)
{
    std::error_code error;
    const std::optional<QByteArray> content = readWholeFile(path, error);
    return content ? profileString(*content, section, key) : std::nullopt;
}

std::error_code writePrivateProfileStrings(const std::vector<ProfileEntry>& entries, const std::filesystem::path& path)
{
    return replaceFile(path, [&](QByteArray content) {
        for (const ProfileEntry& entry : entries)
            content = profileWithString(content, entry.section, entry.key, entry.value);
        return content;
    });
}
