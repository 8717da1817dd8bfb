#pragma once
// The window's working days: the user's holiday file and the files it
// includes, read again whenever one of them has changed on disk (its stamp:
// FileStamp), so that an edit shows without a restart. While the files
// cannot be used, the defaults count and problem() says why. The window
// reads them on a worker (loadChosenHolidays, calendarOf) and hands the
// result to take(); calendar() reads them where it is called. A choice of
// holidays (a shipped calendar, a file: HolidayChoice) comes first, the
// user's own file on top of a country's.

#include "core/HolidayChoice.h"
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

    // The holidays chosen: read anew at the next reading, whatever the files' stamps.
    void choose(HolidayChoice choice);
    const HolidayChoice& choice() const { return choice_; }
    // As last read: the chosen calendar's name (empty for none, and while the
    // choice cannot be used), why the choice is not used, and the last year
    // whose announced days the rules hold (0: every year's).
    const std::string& calendarName() const { return calendarName_; }
    const std::string& choiceProblem() const { return choiceProblem_; }
    int knownUntil() const { return knownUntil_; }

    // A load done elsewhere (a thread of the caller's), taken as the files' present state.
    static std::shared_ptr<const WorkCalendar> calendarOf(const HolidayLoad& load);
    // The calendar while the files cannot be used: Saturday and Sunday off.
    static const std::shared_ptr<const WorkCalendar>& defaults();
    void take(HolidayLoad load, std::shared_ptr<const WorkCalendar> calendar);
    void take(ChosenHolidays chosen, std::shared_ptr<const WorkCalendar> calendar);
    const std::string& path() const { return path_; }

private:
    std::string path_;
    HolidayChoice choice_;
    std::string calendarName_;
    std::string choiceProblem_;
    int knownUntil_ = 0;
    bool loaded_ = false;
    bool hasFile_ = false;
    std::vector<HolidayFileSeen> files_;
    std::shared_ptr<const WorkCalendar> calendar_;   // null before the first reading
    std::optional<HolidayFileError> problem_;
};
