#include "core/HolidaySource.h"

#include <sys/stat.h>

HolidaySource::HolidaySource(std::string path) : path_(std::move(path)) {}

// One stat a look: the window looks at every change of the days between.
HolidaySource::Stamp HolidaySource::stampNow() const
{
    struct stat status {};
    Stamp stamp;
    if (path_.empty() || ::stat(path_.c_str(), &status) != 0)
        return stamp;
    stamp.exists = true;
    stamp.modified = {status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
    stamp.size = S_ISREG(status.st_mode) ? static_cast<std::uintmax_t>(status.st_size) : 0;
    return stamp;
}

const WorkCalendar& HolidaySource::calendar()
{
    const Stamp now = stampNow();
    if (loaded_ && now == stamp_)
        return calendar_;
    stamp_ = now;
    loaded_ = true;
    auto rules = loadHolidayRules(path_, WhenMissing::useDefaults);
    if (!rules) {
        problem_ = rules.error().text;
        calendar_ = WorkCalendar();
    } else {
        problem_.clear();
        calendar_ = WorkCalendar(std::move(*rules));
    }
    return calendar_;
}
