#pragma once
// The window's working days: the user's holiday file, read again whenever it
// has changed on disk, so that an edit shows without a restart. While the
// file cannot be used, the defaults count and problem() says why.

#include "core/HolidayFile.h"
#include "core/WorkCalendar.h"

#include <cstdint>
#include <string>
#include <utility>

class HolidaySource {
public:
    explicit HolidaySource(std::string path);

    // The calendar for the file as it is now on disk.
    const WorkCalendar& calendar();
    const std::string& problem() const { return problem_; }   // empty while the file is used

private:
    struct Stamp {
        bool exists = false;
        std::pair<long, long> modified{};   // seconds, nanoseconds
        std::uintmax_t size = 0;
        friend bool operator==(const Stamp&, const Stamp&) = default;
    };
    Stamp stampNow() const;

    std::string path_;
    Stamp stamp_;
    bool loaded_ = false;
    WorkCalendar calendar_;
    std::string problem_;
};
