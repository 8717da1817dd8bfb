/*
 * Holds the calendar built from the user's holiday files, together with the stamp each file had
 * when it was read. calendar() compares those stamps with the disk and, on a difference, loads,
 * builds with calendarOf() and stores with take(). A load done elsewhere goes through the same two
 * steps. changed(), bytesToRead() and paths() all work from the files kept by the last take().
 */
#include "core/HolidaySource.h"

HolidaySource::HolidaySource(std::string path) : path_(std::move(path)) {}

bool HolidaySource::changed() const
{
    if (!loaded_)
        return true;
    for (const HolidayFileSeen& file : files_)
        if (fileStampOf(file.path) != file.stamp)
            return true;
    return false;
}

std::int64_t HolidaySource::bytesToRead() const
{
    if (!loaded_)
        return fileStampOf(path_).size;
    std::int64_t bytes = 0;
    for (const HolidayFileSeen& file : files_)
        bytes += file.stamp.size;
    return bytes;
}

std::vector<std::string> HolidaySource::paths() const
{
    std::vector<std::string> paths;
    for (const HolidayFileSeen& file : files_)
        paths.push_back(file.path);
    return paths;
}

std::shared_ptr<const WorkCalendar> HolidaySource::calendarOf(const HolidayLoad& load)
{
    if (load.rules)
        return std::make_shared<const WorkCalendar>(*load.rules);
    return defaults();
}

const std::shared_ptr<const WorkCalendar>& HolidaySource::defaults()
{
    static const std::shared_ptr<const WorkCalendar> calendar = std::make_shared<const WorkCalendar>();
    return calendar;
}

void HolidaySource::take(HolidayLoad load, std::shared_ptr<const WorkCalendar> calendar)
{
    loaded_ = true;
    // The first file of a load decides this, and it must be looked at before the next line moves
    // the list away.
    hasFile_ = !load.files.empty() && load.files.front().stamp.exists;
    files_ = std::move(load.files);
    problem_ = load.rules ? std::string() : load.rules.error().text;
    calendar_ = std::move(calendar);
}

const WorkCalendar& HolidaySource::calendar()
{
    if (changed()) {
        HolidayLoad load = loadHolidays(path_, WhenMissing::useDefaults);
        // Built first, since the move below empties load.
        std::shared_ptr<const WorkCalendar> calendar = calendarOf(load);
        take(std::move(load), std::move(calendar));
    }
    return *calendar_;
}
