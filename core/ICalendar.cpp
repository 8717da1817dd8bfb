#include "core/ICalendar.h"

#include "core/Recurrence.h"
#include "core/PlainText.h"

#include <libical/ical.h>

#include <dlfcn.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>

#include "core/Translate.h"

namespace {

// libical is loaded when the first calendar is read: linked to the program,
// it and the ICU libraries it needs would add about 3 ms to the start of
// every command, holidays or not.
#define TARVIN_LIBICAL_FUNCTIONS(F)                                                                                     \
    F(icalcomponent_count_errors) F(icalcomponent_free) F(icalcomponent_get_first_component)                            \
    F(icalcomponent_get_first_property) F(icalcomponent_get_next_component) F(icalcomponent_get_next_property)          \
    F(icalcomponent_get_status) F(icalcomponent_get_summary) F(icalcomponent_get_uid) F(icalcomponent_isa)              \
    F(icalparser_parse_string) F(icalproperty_get_dtend) F(icalproperty_get_dtstart) F(icalproperty_get_duration)       \
    F(icalproperty_get_exdate) F(icalproperty_get_rdate) F(icalproperty_get_recurrenceid) F(icalproperty_get_rrule)     \
    F(icalproperty_get_xlicerror) F(icalrecurrencetype_day_day_of_week) F(icalrecurrencetype_day_position)              \
    F(icalrecurrencetype_month_month) F(icaltime_is_null_time)

struct LibIcal {
#define TARVIN_DECLARE(name) decltype(&::name) name = nullptr;
    TARVIN_LIBICAL_FUNCTIONS(TARVIN_DECLARE)
#undef TARVIN_DECLARE
    bool loaded = false;
};

const LibIcal& ical()
{
    static const LibIcal library = [] {
        LibIcal functions;
        void* handle = ::dlopen(TARVIN_LIBICAL_NAME, RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return functions;
        bool all = true;
#define TARVIN_BIND(name) all = all && (functions.name = reinterpret_cast<decltype(&::name)>(::dlsym(handle, #name)));
        TARVIN_LIBICAL_FUNCTIONS(TARVIN_BIND)
#undef TARVIN_BIND
        functions.loaded = all;
        return functions;
    }();
    return library;
}


std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// libical takes some broken dates without a word (20250103 from
// 2025013X): the date properties' values are checked in the text first.
Result<void, std::string> checkDateValues(std::string_view text)
{
    constexpr std::string_view dateProperties[] = {"DTSTART", "DTEND", "RDATE", "EXDATE", "RECURRENCE-ID"};
    std::string line;
    auto check = [&]() -> Result<void, std::string> {
        const std::size_t nameEnd = line.find_first_of(";:");
        if (nameEnd == std::string::npos)
            return {};
        std::string name = line.substr(0, nameEnd);
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        if (std::find(std::begin(dateProperties), std::end(dateProperties), name) == std::end(dateProperties))
            return {};
        bool inQuotes = false;
        std::size_t colon = nameEnd;
        for (; colon < line.size() && (inQuotes || line[colon] != ':'); ++colon)
            inQuotes ^= line[colon] == '"';
        const std::string_view value = colon < line.size() ? std::string_view(line).substr(colon + 1) : std::string_view();
        const bool fine = !value.empty() && std::all_of(value.begin(), value.end(), [](char c) {
            return isDigit(c) || std::string_view("TZPWDHMS,/+-").find(c) != std::string_view::npos;
        });
        if (!fine)
            return std::unexpected(formatted(_("%s is not a date: %s"), {name, quoted(value)}));
        return {};
    };
    // Lines folded after 75 octets continue after a blank at the next line's start.
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view physical = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!physical.empty() && physical.back() == '\r')
            physical.remove_suffix(1);
        if (!physical.empty() && (physical[0] == ' ' || physical[0] == '\t')) {
            line.append(physical.substr(1));
            continue;
        }
        if (Result<void, std::string> checked = check(); !checked)
            return checked;
        line.assign(physical);
    }
    return check();
}

// A date that the calendar and the program both have: four-digit years.
std::optional<TDate> dateOf(const icaltimetype& time)
{
    if (ical().icaltime_is_null_time(time) || time.year < 1000 || time.year > 9999 || time.month < 1 || time.month > 12 || time.day < 1
        || !TDate::isValidDayInMonth(static_cast<std::uint16_t>(time.month), static_cast<std::uint16_t>(time.day),
                                     static_cast<std::uint16_t>(time.year)))
        return std::nullopt;
    return TDate(static_cast<std::uint16_t>(time.day), static_cast<std::uint16_t>(time.month), static_cast<std::uint16_t>(time.year));
}

std::string textOf(const icaltimetype& time)
{
    return std::to_string(time.year) + "-" + std::to_string(time.month) + "-" + std::to_string(time.day);
}

int isoWeekday(icalrecurrencetype_weekday weekday)   // ICAL_SUNDAY_WEEKDAY is 1
{
    return (static_cast<int>(weekday) + 5) % 7 + 1;
}

template <std::size_t N>
std::vector<int> valuesOf(const short (&values)[N])
{
    std::vector<int> list;
    for (std::size_t i = 0; i < N && values[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i)
        list.push_back(values[i]);
    return list;
}

bool within(const std::vector<int>& values, int limit)
{
    return std::all_of(values.begin(), values.end(), [limit](int v) { return v != 0 && v >= -limit && v <= limit; });
}

// The rule in the form Recurrence reads, or what it holds that a day off cannot.
Result<void, std::string> recurrenceOf(const icalrecurrencetype& rule, Recurrence& recurrence)
{
    switch (rule.freq) {
    case ICAL_YEARLY_RECURRENCE: recurrence.frequency = Recurrence::Frequency::yearly; break;
    case ICAL_MONTHLY_RECURRENCE: recurrence.frequency = Recurrence::Frequency::monthly; break;
    case ICAL_WEEKLY_RECURRENCE: recurrence.frequency = Recurrence::Frequency::weekly; break;
    case ICAL_DAILY_RECURRENCE: recurrence.frequency = Recurrence::Frequency::daily; break;
    default: return std::unexpected(_("an RRULE more often than daily does not fit a day off"));
    }
    if (rule.by_second[0] != ICAL_RECURRENCE_ARRAY_MAX || rule.by_minute[0] != ICAL_RECURRENCE_ARRAY_MAX
        || rule.by_hour[0] != ICAL_RECURRENCE_ARRAY_MAX)
        return std::unexpected(_("an RRULE with times of day does not fit a day off"));
    if (rule.by_week_no[0] != ICAL_RECURRENCE_ARRAY_MAX)
        return std::unexpected(_("an RRULE with BYWEEKNO is not read"));
    if (rule.interval < 1)
        return std::unexpected(_("an RRULE's INTERVAL must be 1 or more"));
    recurrence.interval = rule.interval;
    if (rule.count > 0)
        recurrence.count = static_cast<std::uint32_t>(rule.count);
    if (!ical().icaltime_is_null_time(rule.until)) {
        recurrence.until = dateOf(rule.until);
        if (!recurrence.until)
            return std::unexpected(formatted(_("an RRULE's UNTIL is not a date: %s"), {textOf(rule.until)}));
    }
    for (short month : valuesOf(rule.by_month))
        recurrence.byMonth.push_back(ical().icalrecurrencetype_month_month(month));
    recurrence.byYearDay = valuesOf(rule.by_year_day);
    recurrence.byMonthDay = valuesOf(rule.by_month_day);
    recurrence.bySetPosition = valuesOf(rule.by_set_pos);
    if (!std::all_of(recurrence.byMonth.begin(), recurrence.byMonth.end(), [](int m) { return m >= 1 && m <= 12; })
        || !within(recurrence.byYearDay, 366) || !within(recurrence.byMonthDay, 31) || !within(recurrence.bySetPosition, 366))
        return std::unexpected(_("an RRULE's BYMONTH, BYYEARDAY, BYMONTHDAY or BYSETPOS is out of range"));
    for (short day : valuesOf(rule.by_day)) {
        const int nth = ical().icalrecurrencetype_day_position(day);
        if (nth != 0 && recurrence.frequency != Recurrence::Frequency::yearly && recurrence.frequency != Recurrence::Frequency::monthly)
            return std::unexpected(_("an RRULE's numbered BYDAY goes with FREQ=MONTHLY or YEARLY"));
        if (nth < -53 || nth > 53)
            return std::unexpected(_("an RRULE's BYDAY is out of range"));
        recurrence.byDay.push_back({isoWeekday(ical().icalrecurrencetype_day_day_of_week(day)), nth});
    }
    recurrence.weekStart = isoWeekday(rule.week_start == ICAL_NO_WEEKDAY ? ICAL_MONDAY_WEEKDAY : rule.week_start);
    return {};
}

std::string firstError(icalcomponent* component)
{
    if (icalproperty* error = ical().icalcomponent_get_first_property(component, ICAL_XLICERROR_PROPERTY))
        return ical().icalproperty_get_xlicerror(error);
    for (icalcomponent* child = ical().icalcomponent_get_first_component(component, ICAL_ANY_COMPONENT); child;
         child = ical().icalcomponent_get_next_component(component, ICAL_ANY_COMPONENT))
        if (std::string text = firstError(child); !text.empty())
            return text;
    return {};
}

std::vector<icalcomponent*> eventsOf(icalcomponent* root)
{
    std::vector<icalcomponent*> events;
    if (ical().icalcomponent_isa(root) == ICAL_VEVENT_COMPONENT)
        events.push_back(root);
    for (icalcomponent* child = ical().icalcomponent_get_first_component(root, ICAL_ANY_COMPONENT); child;
         child = ical().icalcomponent_get_next_component(root, ICAL_ANY_COMPONENT)) {
        if (ical().icalcomponent_isa(child) == ICAL_VEVENT_COMPONENT)
            events.push_back(child);
        else if (ical().icalcomponent_isa(child) == ICAL_VCALENDAR_COMPONENT)
            for (icalcomponent* event : eventsOf(child))
                events.push_back(event);
    }
    return events;
}

std::string uidOf(icalcomponent* event)
{
    const char* uid = ical().icalcomponent_get_uid(event);
    return uid ? uid : "";
}

bool isAllDay(icalcomponent* event)
{
    icalproperty* start = ical().icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
    return start && ical().icalproperty_get_dtstart(start).is_date;
}

class EventReader {
public:
    EventReader(HolidayRules& rules, const std::map<std::string, std::vector<TDate>>& replaced) : rules_(rules), replaced_(replaced) {}

    Result<void, std::string> read(icalcomponent* event)
    {
        if (ical().icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED || !isAllDay(event))
            return {};
        const char* summary = ical().icalcomponent_get_summary(event);
        const std::string what = summary && *summary ? formatted(_("the event %s"), {quoted(summary)}) : std::string(_("an event"));
        const icaltimetype startTime = ical().icalproperty_get_dtstart(ical().icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY));
        const std::optional<TDate> start = dateOf(startTime);
        if (!start)
            return std::unexpected(formatted(_("%s: DTSTART is not a date: %s"), {what, textOf(startTime)}));
        std::uint32_t length = 1;
        if (icalproperty* end = ical().icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY)) {
            const icaltimetype endTime = ical().icalproperty_get_dtend(end);
            const std::optional<TDate> endDate = dateOf(endTime);
            if (!endDate)
                return std::unexpected(formatted(_("%s: DTEND is not a date: %s"), {what, textOf(endTime)}));
            if (*endDate > *start)
                length = endDate->julianDay() - start->julianDay();
        } else if (icalproperty* duration = ical().icalcomponent_get_first_property(event, ICAL_DURATION_PROPERTY)) {
            const icaldurationtype span = ical().icalproperty_get_duration(duration);
            const long days = static_cast<long>(span.days) + 7L * static_cast<long>(span.weeks);
            if (!span.is_neg && days > 1)
                length = static_cast<std::uint32_t>(std::min(days, 1L << 22));
        }

        std::vector<TDate> starts;
        if (ical().icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY)) {
            starts.push_back(*start);   // one day of another event, moved here
        } else if (Result<void, std::string> expanded = expand(event, *start, starts); !expanded) {
            return std::unexpected(what + ": " + expanded.error());
        }
        const std::uint32_t name = summary ? rules_.nameIndex(summary) : HolidayRules::noName;
        for (TDate first : starts)
            if (first.julianDay() <= latestDate.julianDay() && first.julianDay() + length > earliestDate.julianDay())
                rules_.days.push_back({first, TDate::fromJulianDay(first.julianDay() + length - 1), HolidayRules::Move::none, name});
        return {};
    }

private:
    // The event's days: its RRULEs' and RDATEs' without its EXDATEs and the days other events replace.
    Result<void, std::string> expand(icalcomponent* event, TDate start, std::vector<TDate>& starts)
    {
        starts.push_back(start);
        for (icalproperty* p = ical().icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY); p;
             p = ical().icalcomponent_get_next_property(event, ICAL_RRULE_PROPERTY)) {
            Recurrence recurrence;
            if (Result<void, std::string> read = recurrenceOf(ical().icalproperty_get_rrule(p), recurrence); !read)
                return read;
            const std::vector<TDate> days = recurrenceDays(recurrence, start, latestDate);
            starts.insert(starts.end(), days.begin(), days.end());
        }
        for (icalproperty* p = ical().icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY); p;
             p = ical().icalcomponent_get_next_property(event, ICAL_RDATE_PROPERTY)) {
            const icaldatetimeperiodtype value = ical().icalproperty_get_rdate(p);
            const icaltimetype time = ical().icaltime_is_null_time(value.time) ? value.period.start : value.time;
            const std::optional<TDate> day = dateOf(time);
            if (!day)
                return std::unexpected(formatted(_("%s is not a date: %s"), {"RDATE", textOf(time)}));
            starts.push_back(*day);
        }
        std::vector<TDate> left;
        for (icalproperty* p = ical().icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY); p;
             p = ical().icalcomponent_get_next_property(event, ICAL_EXDATE_PROPERTY)) {
            const icaltimetype time = ical().icalproperty_get_exdate(p);
            const std::optional<TDate> day = dateOf(time);
            if (!day)
                return std::unexpected(formatted(_("%s is not a date: %s"), {"EXDATE", textOf(time)}));
            left.push_back(*day);
        }
        if (const auto found = replaced_.find(uidOf(event)); found != replaced_.end())
            left.insert(left.end(), found->second.begin(), found->second.end());
        // RDATEs come after the rule's days: all in order, each once.
        std::sort(starts.begin(), starts.end());
        starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
        std::sort(left.begin(), left.end());
        std::erase_if(starts, [&](TDate day) { return std::binary_search(left.begin(), left.end(), day); });
        return {};
    }

    HolidayRules& rules_;
    const std::map<std::string, std::vector<TDate>>& replaced_;
};

}

Result<void, std::string> readICalendar(std::string_view text, HolidayRules& rules)
{
    if (!ical().loaded)
        return std::unexpected(
            formatted(_("cannot be read: iCalendar files need %s (Debian's libical3), which cannot be loaded"), {TARVIN_LIBICAL_NAME}));
    if (Result<void, std::string> checked = checkDateValues(text); !checked)
        return checked;
    const std::string copy(text);   // libical reads a string with its end
    const std::unique_ptr<icalcomponent, void (*)(icalcomponent*)> root(ical().icalparser_parse_string(copy.c_str()), ical().icalcomponent_free);
    if (!root)
        return std::unexpected(_("not an iCalendar file: no BEGIN:VCALENDAR with its END:VCALENDAR"));
    if (ical().icalcomponent_count_errors(root.get()) > 0)
        return std::unexpected(formatted(_("cannot be read: %s"), {firstError(root.get())}));
    const std::vector<icalcomponent*> events = eventsOf(root.get());

    // Days of a recurring event that another event with its UID replaces.
    std::map<std::string, std::vector<TDate>> replaced;
    for (icalcomponent* event : events)
        if (icalproperty* id = ical().icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY))
            if (const std::optional<TDate> day = dateOf(ical().icalproperty_get_recurrenceid(id)))
                replaced[uidOf(event)].push_back(*day);
    EventReader reader(rules, replaced);
    for (icalcomponent* event : events)
        if (Result<void, std::string> read = reader.read(event); !read)
            return read;
    return {};
}
