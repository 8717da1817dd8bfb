#include "core/HolidayFile.h"

#include <cerrno>
#include <filesystem>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

std::string defaultHolidayPath()
{
    // An empty or relative XDG_CONFIG_HOME is to be ignored.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && config[0] == '/')
        return std::string(config) + "/tarvin/holidays";
    if (const char* home = std::getenv("HOME"); home && home[0])
        return std::string(home) + "/.config/tarvin/holidays";
    return {};
}

Result<HolidayRules, HolidayFileError> loadHolidayRules(const std::string& path, WhenMissing whenMissing)
{
    if (path.empty())
        return HolidayRules{};
    std::error_code status;
    const auto type = std::filesystem::status(path, status).type();
    if (type == std::filesystem::file_type::not_found && whenMissing == WhenMissing::useDefaults)
        return HolidayRules{};
    if (type == std::filesystem::file_type::not_found)
        return std::unexpected(HolidayFileError{path + ": no such file"});
    if (type == std::filesystem::file_type::directory)
        return std::unexpected(HolidayFileError{path + ": is a folder, not a file"});
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::unexpected(HolidayFileError{path + ": " + std::strerror(errno)});
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad())
        return std::unexpected(HolidayFileError{path + ": cannot be read"});
    auto rules = readHolidayRules(text.str());
    if (!rules)
        return std::unexpected(HolidayFileError{path + ", line " + std::to_string(rules.error().line) + ": " + rules.error().message});
    return std::move(*rules);
}
