#include "core/HolidaySource.h"

HolidaySource::HolidaySource(std::string path) : path_(std::move(path)) {}

HolidaySource::Stamp HolidaySource::stampNow() const
{
    std::error_code error;
    Stamp stamp;
    if (path_.empty() || !std::filesystem::exists(path_, error))
        return stamp;
    stamp.exists = true;
    stamp.modified = std::filesystem::last_write_time(path_, error);
    stamp.size = std::filesystem::is_regular_file(path_, error) ? std::filesystem::file_size(path_, error) : 0;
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
    if (const auto* error = std::get_if<HolidayFileError>(&rules)) {
        problem_ = error->text;
        calendar_ = WorkCalendar();
    } else {
        problem_.clear();
        calendar_ = WorkCalendar(std::get<HolidayRules>(std::move(rules)));
    }
    return calendar_;
}
