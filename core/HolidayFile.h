#pragma once
// Where the user's holiday rules live and how they are read from disk:
// `tarvin/holidays` under $XDG_CONFIG_HOME, else under ~/.config. With no
// file there, the rules are the defaults (Saturday and Sunday off, no
// holidays); a file named by the user must exist.
//
// A file is either rules (HolidayRules) or an iCalendar file (ICalendar):
// one whose name ends in .ics, or whose text begins with BEGIN:VCALENDAR.
// Only a regular file of at most holidayFileLimit bytes is read, opened
// without waiting (a named pipe, a device, a folder are refused by name), and
// a read that fails is an error, never the file's end. `include` reads
// another file into the same rules: its path relative to the including
// file's folder; a file included again is read once (a calendar once for
// each set of categories asked of it), and an include that
// comes back to a file still being read is a loop, refused with its line;
// so is one more than includeDepthLimit includes deep. A relative include is
// read from the folder of the including file's path as it was named, not
// of the file a link leads to.

#include "core/FileStamp.h"
#include "core/HolidayError.h"
#include "core/HolidayLimits.h"
#include "core/HolidayRules.h"
#include "core/Result.h"

#include <cstddef>
#include <string>
#include <vector>


std::string defaultHolidayPath();   // empty when neither variable is set

enum class WhenMissing { useDefaults, refuse };

// Every file that the rules were read from, or looked for, with its stamp
// when it was read: what to watch for a change.
struct HolidayFileSeen {
    std::string path;
    FileStamp stamp;
};

struct HolidayLoad {
    Result<HolidayRules, HolidayFileError> rules;
    std::vector<HolidayFileSeen> files;
};

HolidayLoad loadHolidays(const std::string& path, WhenMissing whenMissing);
Result<HolidayRules, HolidayFileError> loadHolidayRules(const std::string& path, WhenMissing whenMissing);

// Several files in turn, each on top of the rules before it (a shipped
// calendar, then the user's own file), each free to give its own weekend.
struct HolidayLayer {
    std::string path;   // empty: none
    WhenMissing whenMissing;
};
HolidayLoad loadHolidayLayers(const std::vector<HolidayLayer>& layers);
