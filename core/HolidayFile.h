#pragma once
// Where the user's holiday rules live and how they are read from disk:
// `tarvin/holidays` under $XDG_CONFIG_HOME, else under ~/.config. With no
// file there, the rules are the defaults (Saturday and Sunday off, no
// holidays); a file named by the user must exist.

#include "core/HolidayRules.h"

#include <string>

std::string defaultHolidayPath();   // empty when neither variable is set

struct HolidayFileError {
    std::string text;   // one line, naming the file and, for a bad rule, its line
};

enum class WhenMissing { useDefaults, refuse };

Result<HolidayRules, HolidayFileError> loadHolidayRules(const std::string& path, WhenMissing whenMissing);
