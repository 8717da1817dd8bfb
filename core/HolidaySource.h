#pragma once
// The window's working days: the user's holiday file and the files it
// includes, read again whenever one of them has changed on disk (its stamp:
// FileStamp), so that an edit shows without a restart. While the files
// cannot be used, the defaults count and problem() says why. The window
// reads them on a worker (loadHolidays, calendarOf) and hands the result to
// take(); calendar() reads them where it is called.

#include "core/HolidayFile.h"
#include "core/WorkCalendar.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class HolidaySource {
public:
    explicit HolidaySource(std::string path);

    // The calendar for the files as they are now on disk.
    const WorkCalendar& calendar();
    const std::optional<HolidayFileError>& problem() const { return problem_; }   // none while the files are used
    // Whether the user has a holiday file at all (else the defaults count).
    bool hasFile() const { return hasFile_; }
    // Every file read or looked for: what to watch.
    std::vector<std::string> paths() const;
    // Whether a file has changed since the calendar was read.
    bool changed() const;
    // The files as last read, none before the first reading; and whether
    // any of them has changed since (to be asked off the window's thread).
    std::optional<std::vector<HolidayFileSeen>> filesSeen() const;
    static bool changedSince(const std::vector<HolidayFileSeen>& files);
    // The calendar as last read, without looking at the files (the defaults' before the first reading).
    const WorkCalendar& current() const { return calendar_ ? *calendar_ : *defaults(); }

    // A load done elsewhere (a thread of the caller's), taken as the files' present state.
    static std::shared_ptr<const WorkCalendar> calendarOf(const HolidayLoad& load);
    // The calendar while the files cannot be used: Saturday and Sunday off.
    static const std::shared_ptr<const WorkCalendar>& defaults();
    void take(HolidayLoad load, std::shared_ptr<const WorkCalendar> calendar);
    const std::string& path() const { return path_; }

private:
    std::string path_;
    bool loaded_ = false;
    bool hasFile_ = false;
    std::vector<HolidayFileSeen> files_;
    std::shared_ptr<const WorkCalendar> calendar_;   // null before the first reading
    std::optional<HolidayFileError> problem_;
};
