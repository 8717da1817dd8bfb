#include "core/HolidayChoice.h"

#include "core/CountryCalendars.h"

namespace {
constexpr std::string_view filePrefix = "file:";

std::string fileName(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string calendarNameOf(const std::string& code)
{
    for (const CountryCalendar& calendar : countryCalendars())
        if (calendar.code == code)
            return calendar.name.empty() ? code : calendar.name;
    return code;
}
}

HolidayChoice holidayChoiceFrom(std::string_view setting)
{
    if (setting.starts_with(filePrefix))
        return {HolidayChoice::Kind::file, std::string(setting.substr(filePrefix.size()))};
    if (setting.empty())
        return {};
    return {HolidayChoice::Kind::country, std::string(setting)};
}

std::string settingOf(const HolidayChoice& choice)
{
    switch (choice.kind) {
    case HolidayChoice::Kind::none: return {};
    case HolidayChoice::Kind::country: return choice.value;
    case HolidayChoice::Kind::file: return std::string(filePrefix) + choice.value;
    }
    return {};
}

ChosenHolidays loadChosenHolidays(const HolidayChoice& choice, const std::string& ownFile)
{
    const HolidayLayer own{ownFile, WhenMissing::useDefaults};
    ChosenHolidays chosen;
    std::vector<HolidayLayer> layers;
    switch (choice.kind) {
    case HolidayChoice::Kind::none:
        return {loadHolidays(ownFile, WhenMissing::useDefaults), {}, {}};
    case HolidayChoice::Kind::country:
        if (Result<std::string, std::string> file = countryFile(choice.value)) {
            chosen.calendarName = calendarNameOf(fileName(*file));   // the code as the file is named: DE-BY for de-by
            layers = {{std::move(*file), WhenMissing::refuse}, own};
        } else {
            chosen.problem = file.error();
        }
        break;
    case HolidayChoice::Kind::file:
        layers = {{choice.value, WhenMissing::refuse}};
        chosen.calendarName = fileName(choice.value);
        break;
    }
    if (!layers.empty()) {
        chosen.load = loadHolidayLayers(layers);
        if (chosen.load.rules)
            return chosen;
        chosen.problem = holidayErrorText(chosen.load.rules.error());
    }
    // As none, still watching what was chosen, so that a file put right is seen.
    std::vector<HolidayFileSeen> looked = std::move(chosen.load.files);
    chosen.load = loadHolidays(ownFile, WhenMissing::useDefaults);
    chosen.load.files.insert(chosen.load.files.end(), looked.begin(), looked.end());
    chosen.calendarName.clear();
    if (!chosen.load.rules)
        chosen.problem.clear();   // the own file's fault, said as it is without a choice
    return chosen;
}
