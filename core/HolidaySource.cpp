#include "core/HolidaySource.h"

HolidaySource::HolidaySource(std::string path) : path_(std::move(path)) {}

bool HolidaySource::changed() const { return !loaded_ || changedSince(files_); }

std::optional<std::vector<HolidayFileSeen>> HolidaySource::filesSeen() const
{
    if (!loaded_)
        return std::nullopt;
    return files_;
}

bool HolidaySource::changedSince(const std::vector<HolidayFileSeen>& files)
{
    for (const HolidayFileSeen& file : files)
        if (fileStampOf(file.path) != file.stamp)
            return true;
    return false;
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

void HolidaySource::choose(HolidayChoice choice)
{
    choice_ = std::move(choice);
    loaded_ = false;
}

void HolidaySource::take(ChosenHolidays chosen, std::shared_ptr<const WorkCalendar> calendar)
{
    calendarName_ = std::move(chosen.calendarName);
    choiceProblem_ = std::move(chosen.problem);
    take(std::move(chosen.load), std::move(calendar));
}

void HolidaySource::take(HolidayLoad load, std::shared_ptr<const WorkCalendar> calendar)
{
    loaded_ = true;
    knownUntil_ = load.rules ? load.rules->knownUntil : 0;
    hasFile_ = !load.files.empty() && load.files.front().stamp.exists;
    files_ = std::move(load.files);
    problem_ = load.rules ? std::nullopt : std::optional(load.rules.error());
    calendar_ = std::move(calendar);
}

const WorkCalendar& HolidaySource::calendar()
{
    if (changed()) {
        ChosenHolidays chosen = loadChosenHolidays(choice_, path_);
        std::shared_ptr<const WorkCalendar> calendar = calendarOf(chosen.load);
        take(std::move(chosen), std::move(calendar));
    }
    return *calendar_;
}
