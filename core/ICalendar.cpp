#include "core/ICalendar.h"

#include "core/PlainText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// In ASCII, whatever the locale: names and keywords are ASCII.
std::string upper(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// One content line, unfolded: NAME;PARAM=VALUE;...:VALUE, and where it began.
struct ContentLine {
    std::string name;     // in capitals
    std::string params;   // as written, without the first ';'
    std::string value;
    int line = 0;
    bool wellFormed = true;   // it had a colon after its name
};

ContentLine contentLineOf(std::string text, int line)
{
    ContentLine content;
    content.line = line;
    const std::size_t nameEnd = text.find_first_of(";:");
    if (nameEnd == std::string::npos) {
        content.name = upper(text);
        content.wellFormed = false;
        return content;
    }
    content.name = upper(std::string_view(text).substr(0, nameEnd));
    // The value begins at the first colon outside a quoted parameter value.
    bool inQuotes = false;
    std::size_t colon = nameEnd;
    for (; colon < text.size() && (inQuotes || text[colon] != ':'); ++colon)
        inQuotes ^= text[colon] == '"';
    if (colon == text.size()) {
        content.wellFormed = false;
        return content;
    }
    if (text[nameEnd] == ';')
        content.params = text.substr(nameEnd + 1, colon - nameEnd - 1);
    content.value = text.substr(colon + 1);
    return content;
}

// The value of a parameter (VALUE=DATE), in capitals; empty when it is not given.
std::string parameter(const ContentLine& content, std::string_view name)
{
    std::string_view params = content.params;
    while (!params.empty()) {
        const std::size_t end = params.find(';');
        const std::string_view param = params.substr(0, end);
        params = end == std::string_view::npos ? std::string_view() : params.substr(end + 1);
        const std::size_t equals = param.find('=');
        if (equals != std::string_view::npos && sameWord(param.substr(0, equals), name))
            return upper(param.substr(equals + 1));
    }
    return {};
}

// The logical lines of the text in order, folded lines joined (RFC 5545,
// 3.1: a line that begins with a blank or a tab continues the one before).
class Lines {
public:
    explicit Lines(std::string_view text) : text_(text)
    {
        if (text_.substr(0, 3) == "\xEF\xBB\xBF")
            text_.remove_prefix(3);
    }

    // The next logical line, or false at the end.
    bool next(std::string& line, int& number)
    {
        if (!pending_) {
            if (!physical(pendingText_))
                return false;
            pending_ = true;
            pendingNumber_ = physicalNumber_;
        }
        line.assign(pendingText_);
        number = pendingNumber_;
        pending_ = false;
        std::string_view more;
        while (physical(more)) {
            if (!more.empty() && (more[0] == ' ' || more[0] == '\t')) {
                line.append(more.substr(1));
                continue;
            }
            pendingText_ = more;
            pendingNumber_ = physicalNumber_;
            pending_ = true;
            break;
        }
        return true;
    }

private:
    bool physical(std::string_view& line)
    {
        if (text_.empty())
            return false;
        const std::size_t end = text_.find('\n');
        line = text_.substr(0, end);
        text_ = end == std::string_view::npos ? std::string_view() : text_.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        ++physicalNumber_;
        return true;
    }

    std::string_view text_;
    int physicalNumber_ = 0;
    bool pending_ = false;
    std::string_view pendingText_;
    int pendingNumber_ = 0;
};

// A DATE (YYYYMMDD), or the date of a DATE-TIME when `timeAllowed`.
std::optional<TDate> dateOf(std::string_view value, bool timeAllowed)
{
    if (value.size() < 8 || !std::all_of(value.begin(), value.begin() + 8, isDigit))
        return std::nullopt;
    if (value.size() > 8 && !(timeAllowed && (value[8] == 'T' || value[8] == 't')))
        return std::nullopt;
    const auto number = [&](std::size_t at, std::size_t length) {
        int n = 0;
        for (std::size_t i = at; i < at + length; ++i)
            n = n * 10 + (value[i] - '0');
        return n;
    };
    const int year = number(0, 4), month = number(4, 2), day = number(6, 2);
    if (year < 1 || !TDate::isValidDayInMonth(static_cast<std::uint16_t>(month), static_cast<std::uint16_t>(day), static_cast<std::uint16_t>(year)))
        return std::nullopt;
    return TDate::fromJulianDay(dateconv::toJulianDay(static_cast<std::uint32_t>(day), static_cast<std::uint32_t>(month),
                                                      static_cast<std::uint32_t>(year)));
}

HolidayFileError valueError(HolidayProblem kind, const ContentLine& content, std::string_view found, std::string_view property = {})
{
    return {.kind = kind, .line = content.line, .found = std::string(found), .detail = std::string(property)};
}

// RFC 5545's TEXT with its escapes undone.
std::string textOf(std::string_view value)
{
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size()) {
            const char next = value[++i];
            text += next == 'n' || next == 'N' ? ' ' : next;
        } else {
            text += value[i];
        }
    }
    return text;
}

std::optional<long long> integerOf(std::string_view text)
{
    long long value = 0;
    if (!text.empty() && text[0] == '+')
        text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::vector<std::string_view> listOf(std::string_view text)
{
    std::vector<std::string_view> items;
    while (true) {
        const std::size_t comma = text.find(',');
        items.push_back(text.substr(0, comma));
        if (comma == std::string_view::npos)
            return items;
        text.remove_prefix(comma + 1);
    }
}

// An RRULE's NAME=VALUE parts, empty ones (a ';' at the end) left out.
std::vector<std::string_view> partsOf(std::string_view rule)
{
    std::vector<std::string_view> parts;
    while (!rule.empty()) {
        const std::size_t end = rule.find(';');
        if (end != 0)
            parts.push_back(rule.substr(0, end));
        rule = end == std::string_view::npos ? std::string_view() : rule.substr(end + 1);
    }
    return parts;
}

std::optional<int> weekdayOf(std::string_view word)
{
    static constexpr std::string_view names[] = {"MO", "TU", "WE", "TH", "FR", "SA", "SU"};
    for (int i = 0; i < 7; ++i)
        if (sameWord(word, names[i]))
            return i + 1;
    return std::nullopt;
}

// The RRULE's value (RFC 5545, 3.3.10), or the part that cannot be read.
Result<Recurrence, HolidayFileError> recurrenceOf(const ContentLine& content)
{
    Recurrence rule;
    bool frequencyGiven = false;
    std::vector<std::string_view> numberedDays;
    const auto fail = [&](HolidayProblem kind, std::string_view part) { return std::unexpected(valueError(kind, content, part)); };
    for (std::string_view part : partsOf(content.value)) {
        const std::size_t equals = part.find('=');
        if (equals == std::string_view::npos)
            return fail(HolidayProblem::ruleNotRead, part);
        const std::string name = upper(part.substr(0, equals));
        const std::string_view value = part.substr(equals + 1);
        const auto numbers = [&](std::vector<int>& into, int low, int high, bool signedAllowed) -> bool {
            for (std::string_view item : listOf(value)) {
                const std::optional<long long> n = integerOf(item);
                if (!n || *n == 0 || *n > high || *n < (signedAllowed ? -high : low))
                    return false;
                into.push_back(static_cast<int>(*n));
            }
            return true;
        };
        if (name == "FREQ") {
            const std::string frequency = upper(value);
            frequencyGiven = true;
            if (frequency == "YEARLY")
                rule.frequency = Recurrence::Frequency::yearly;
            else if (frequency == "MONTHLY")
                rule.frequency = Recurrence::Frequency::monthly;
            else if (frequency == "WEEKLY")
                rule.frequency = Recurrence::Frequency::weekly;
            else if (frequency == "DAILY")
                rule.frequency = Recurrence::Frequency::daily;
            else if (frequency == "HOURLY" || frequency == "MINUTELY" || frequency == "SECONDLY")
                return fail(HolidayProblem::ruleTooOften, part);
            else
                return fail(HolidayProblem::ruleNotRead, part);
        } else if (name == "INTERVAL" || name == "COUNT") {
            const std::optional<long long> n = integerOf(value);
            if (!n || *n < 1)
                return fail(HolidayProblem::ruleOutOfRange, part);
            if (name == "INTERVAL")
                rule.interval = static_cast<int>(std::min<long long>(*n, 1 << 30));
            else
                rule.count = static_cast<std::uint32_t>(std::min<long long>(*n, 0xFFFFFFFF));
        } else if (name == "UNTIL") {
            rule.until = dateOf(value, true);
            if (!rule.until)
                return fail(HolidayProblem::ruleOutOfRange, part);
        } else if (name == "BYMONTH") {
            if (!numbers(rule.byMonth, 1, 12, false))
                return fail(HolidayProblem::ruleOutOfRange, part);
        } else if (name == "BYMONTHDAY") {
            if (!numbers(rule.byMonthDay, 1, 31, true))
                return fail(HolidayProblem::ruleOutOfRange, part);
        } else if (name == "BYYEARDAY") {
            if (!numbers(rule.byYearDay, 1, 366, true))
                return fail(HolidayProblem::ruleOutOfRange, part);
        } else if (name == "BYSETPOS") {
            if (!numbers(rule.bySetPosition, 1, 366, true))
                return fail(HolidayProblem::ruleOutOfRange, part);
        } else if (name == "BYDAY") {
            for (std::string_view item : listOf(value)) {
                const std::optional<int> weekday = item.size() >= 2 ? weekdayOf(item.substr(item.size() - 2)) : std::nullopt;
                const std::string_view ordinal = item.substr(0, item.size() >= 2 ? item.size() - 2 : 0);
                const std::optional<long long> nth = ordinal.empty() ? std::optional<long long>(0) : integerOf(ordinal);
                if (!weekday || !nth || (!ordinal.empty() && (*nth == 0 || *nth < -53 || *nth > 53)))
                    return fail(HolidayProblem::ruleOutOfRange, part);
                if (*nth != 0)
                    numberedDays.push_back(part);
                rule.byDay.push_back({*weekday, static_cast<int>(*nth)});
            }
        } else if (name == "WKST") {
            const std::optional<int> weekday = weekdayOf(value);
            if (!weekday)
                return fail(HolidayProblem::ruleOutOfRange, part);
            rule.weekStart = *weekday;
        } else if (name == "BYHOUR" || name == "BYMINUTE" || name == "BYSECOND") {
            return fail(HolidayProblem::ruleAtTimes, part);
        } else if (name == "BYWEEKNO") {
            return fail(HolidayProblem::ruleByWeekNumber, part);
        } else if (!name.starts_with("X-")) {
            return fail(HolidayProblem::ruleNotRead, part);
        }
    }
    if (!frequencyGiven)
        return fail(HolidayProblem::ruleNotRead, content.value);
    // A numbered weekday counts within a month or a year, not a week or a day.
    if (!numberedDays.empty() && rule.frequency != Recurrence::Frequency::yearly && rule.frequency != Recurrence::Frequency::monthly)
        return fail(HolidayProblem::ruleOutOfRange, numberedDays.front());
    return rule;
}

// The days of a DURATION (RFC 5545, 3.3.6): weeks and days; hours and less
// do not make a day.
std::optional<long long> durationDays(std::string_view value)
{
    bool negative = false;
    if (!value.empty() && (value[0] == '+' || value[0] == '-')) {
        negative = value[0] == '-';
        value.remove_prefix(1);
    }
    if (value.empty() || (value[0] != 'P' && value[0] != 'p'))
        return std::nullopt;
    value.remove_prefix(1);
    long long days = 0, number = 0;
    bool digits = false, inTime = false, anything = false;
    for (char c : value) {
        const char u = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        if (isDigit(c)) {
            number = std::min(number * 10 + (c - '0'), 1LL << 40);
            digits = true;
        } else if (u == 'T' && !digits && !inTime) {
            inTime = true;
        } else if (digits && ((!inTime && (u == 'W' || u == 'D')) || (inTime && (u == 'H' || u == 'M' || u == 'S')))) {
            days += u == 'W' ? 7 * number : u == 'D' ? number : 0;
            number = 0;
            digits = false;
            anything = true;
        } else {
            return std::nullopt;
        }
    }
    if (digits || !anything)
        return std::nullopt;
    return negative ? -days : days;
}

bool containsWord(std::string_view text, std::string_view word)
{
    return std::search(text.begin(), text.end(), word.begin(), word.end(), [](char a, char b) {
               return (a >= 'a' && a <= 'z' ? a - 'a' + 'A' : a) == b;
           }) != text.end();
}

struct Component {
    std::string name;
    int line;
};

// Walks the calendar's components and hands each VEVENT's own properties
// (not its VALARMs') to `event`; the first fault of the file's shape, or
// the first that `event` returns.
template <class EventReader>
Result<void, HolidayFileError> forEachEvent(std::string_view text, EventReader&& event)
{
    Lines lines(text);
    std::vector<Component> open;
    std::vector<ContentLine> properties;
    bool sawCalendar = false;
    std::string line;
    int number = 0;
    while (lines.next(line, number)) {
        if (line.find_first_not_of(" \t") == std::string::npos)
            continue;   // a blank line, which some exports leave
        ContentLine content = contentLineOf(std::move(line), number);
        if (content.wellFormed && (content.name == "BEGIN" || content.name == "END")) {
            const std::string component = upper(content.value);
            if (content.name == "BEGIN") {
                if (open.empty() && component != "VCALENDAR")
                    return std::unexpected(HolidayFileError{.kind = HolidayProblem::noCalendar, .line = number});
                sawCalendar = true;
                open.push_back({component, number});
                if (component == "VEVENT")
                    properties.clear();
                continue;
            }
            if (open.empty() || open.back().name != component)
                return std::unexpected(HolidayFileError{.kind = HolidayProblem::unexpectedEnd, .line = number, .found = component,
                                                        .detail = open.empty() ? std::string() : open.back().name});
            open.pop_back();
            if (component == "VEVENT")
                if (Result<void, HolidayFileError> read = event(properties); !read)
                    return read;
            continue;
        }
        if (open.empty())
            return std::unexpected(HolidayFileError{.kind = sawCalendar ? HolidayProblem::unexpectedEnd : HolidayProblem::noCalendar,
                                                    .line = number, .found = sawCalendar ? "VCALENDAR" : ""});
        if (open.back().name == "VEVENT")
            properties.push_back(std::move(content));
    }
    if (!open.empty())
        return std::unexpected(HolidayFileError{.kind = HolidayProblem::unclosedComponent, .line = open.back().line, .detail = open.back().name});
    if (!sawCalendar)
        return std::unexpected(HolidayFileError{.kind = HolidayProblem::noCalendar});
    return {};
}

const ContentLine* first(const std::vector<ContentLine>& properties, std::string_view name)
{
    for (const ContentLine& content : properties)
        if (content.wellFormed && content.name == name)
            return &content;
    return nullptr;
}

// The dates of an RDATE or EXDATE: dates, date-times or periods, each by its day.
Result<void, HolidayFileError> datesOf(const ContentLine& content, std::vector<TDate>& into)
{
    for (std::string_view item : listOf(content.value)) {
        const std::optional<TDate> day = dateOf(item.substr(0, item.find('/')), true);
        if (!day)
            return std::unexpected(valueError(HolidayProblem::notACalendarDate, content, item, content.name));
        into.push_back(*day);
    }
    return {};
}

// The start of an all-day event; none for an event at a time of day or without a start.
Result<std::optional<TDate>, HolidayFileError> allDayStart(const std::vector<ContentLine>& properties)
{
    const ContentLine* start = first(properties, "DTSTART");
    if (!start)
        return std::nullopt;
    const std::string kind = parameter(*start, "VALUE");
    const bool timed = kind.empty() ? start->value.find_first_of("Tt") != std::string::npos : kind != "DATE";
    if (timed)
        return std::nullopt;
    const std::optional<TDate> day = dateOf(start->value, false);
    if (!day)
        return std::unexpected(valueError(HolidayProblem::notACalendarDate, *start, start->value, "DTSTART"));
    return day;
}

// The values of every CATEGORIES property of the event (a value may list
// several, split at commas that are not escaped), each in foldedCase.
std::vector<std::string> categoriesOf(const std::vector<ContentLine>& properties)
{
    std::vector<std::string> categories;
    for (const ContentLine& content : properties) {
        if (!content.wellFormed || content.name != "CATEGORIES")
            continue;
        std::string_view value = content.value;
        while (true) {
            std::size_t end = 0;
            while (end < value.size() && value[end] != ',')
                end += value[end] == '\\' ? 2 : 1;
            end = std::min(end, value.size());
            if (const std::string category = foldedCase(trimmed(textOf(value.substr(0, end)))); !category.empty())
                categories.push_back(category);
            if (end == value.size())
                break;
            value.remove_prefix(end + 1);
        }
    }
    return categories;
}

bool anyOf(const std::vector<std::string>& categories, const std::vector<std::string>& asked)
{
    return std::any_of(categories.begin(), categories.end(),
                       [&](const std::string& category) { return std::find(asked.begin(), asked.end(), category) != asked.end(); });
}

class EventReader {
public:
    EventReader(HolidayRules& rules, const EventCategories& categories, const std::map<std::string, std::vector<TDate>>& replaced)
        : rules_(rules), categories_(categories), replaced_(replaced)
    {
    }

    Result<void, HolidayFileError> operator()(const std::vector<ContentLine>& properties)
    {
        if (const ContentLine* status = first(properties, "STATUS"); status && sameWord(status->value, "CANCELLED"))
            return {};
        const Result<std::optional<TDate>, HolidayFileError> started = allDayStart(properties);
        if (!started)
            return std::unexpected(started.error());
        if (!*started)
            return {};
        const TDate start = **started;
        for (const ContentLine& content : properties)
            if (!content.wellFormed)
                return std::unexpected(HolidayFileError{.kind = HolidayProblem::notAContentLine, .line = content.line});

        // What the categories asked make of it: a day off, a working day, or nothing.
        bool working = false;
        if (!categories_.empty()) {
            const std::vector<std::string> categories = categoriesOf(properties);
            working = anyOf(categories, categories_.workingDays);
            if (!working && !categories_.daysOff.empty() && !anyOf(categories, categories_.daysOff))
                return {};
        }

        std::uint32_t length = 1;
        if (const ContentLine* end = first(properties, "DTEND")) {
            const std::optional<TDate> endDate = dateOf(end->value, true);
            if (!endDate)
                return std::unexpected(valueError(HolidayProblem::notACalendarDate, *end, end->value, "DTEND"));
            if (*endDate > start)
                length = endDate->julianDay() - start.julianDay();
        } else if (const ContentLine* duration = first(properties, "DURATION")) {
            const std::optional<long long> days = durationDays(duration->value);
            if (!days)
                return std::unexpected(valueError(HolidayProblem::notADuration, *duration, duration->value));
            if (*days > 1)
                length = static_cast<std::uint32_t>(std::min(*days, 1LL << 22));
        }
        const ContentLine* summary = first(properties, "SUMMARY");
        const std::uint32_t name = summary && !working ? rules_.nameIndex(textOf(summary->value)) : HolidayRules::noName;

        HolidayRules::RecurringDays event{.start = start, .length = length, .name = name, .working = working};
        if (first(properties, "RECURRENCE-ID")) {
            addDay(start, length, name, working);   // one day of another event, moved here
            return {};
        }
        for (const ContentLine& content : properties) {
            if (!content.wellFormed)
                continue;
            if (content.name == "RRULE") {
                Result<Recurrence, HolidayFileError> rule = recurrenceOf(content);
                if (!rule)
                    return std::unexpected(rule.error());
                event.rules.push_back(std::move(*rule));
            } else if (content.name == "RDATE" || content.name == "EXDATE") {
                if (Result<void, HolidayFileError> read = datesOf(content, content.name == "RDATE" ? event.added : event.removed); !read)
                    return read;
            }
        }
        if (const ContentLine* uid = first(properties, "UID"))
            if (const auto found = replaced_.find(uid->value); found != replaced_.end())
                event.removed.insert(event.removed.end(), found->second.begin(), found->second.end());
        std::sort(event.removed.begin(), event.removed.end());
        if (!event.rules.empty()) {
            rules_.recurring.push_back(std::move(event));
            return {};
        }
        // No rule: the start and the RDATEs, each once, but the EXDATEs.
        event.added.push_back(start);
        std::sort(event.added.begin(), event.added.end());
        event.added.erase(std::unique(event.added.begin(), event.added.end()), event.added.end());
        for (TDate day : event.added)
            if (!std::binary_search(event.removed.begin(), event.removed.end(), day))
                addDay(day, length, name, working);
        return {};
    }

private:
    void addDay(TDate first, std::uint32_t length, std::uint32_t name, bool working)
    {
        const std::uint32_t from = std::max(first.julianDay(), earliestDate.julianDay());
        const std::uint32_t to = std::min(first.julianDay() + length - 1, latestDate.julianDay());
        if (from > to)
            return;
        if (!working) {
            rules_.days.push_back({first, TDate::fromJulianDay(first.julianDay() + length - 1), HolidayRules::Move::none, name});
            return;
        }
        for (std::uint32_t day = from; day <= to; ++day)
            rules_.workDays.push_back(TDate::fromJulianDay(day));
    }

    HolidayRules& rules_;
    const EventCategories& categories_;
    const std::map<std::string, std::vector<TDate>>& replaced_;
};

}

Result<void, HolidayFileError> readICalendar(std::string_view text, HolidayRules& rules, const EventCategories& categories)
{
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos)
        return std::unexpected(HolidayFileError{.kind = HolidayProblem::notText,
                                                .line = static_cast<int>(std::count(text.begin(), text.begin() + nul, '\n')) + 1});
    // Days of a recurring event that another event with its UID replaces:
    // looked for first, and only in a file that has any.
    std::map<std::string, std::vector<TDate>> replaced;
    if (containsWord(text, "RECURRENCE-ID")) {
        Result<void, HolidayFileError> found = forEachEvent(text, [&](const std::vector<ContentLine>& properties) -> Result<void, HolidayFileError> {
            const ContentLine* id = first(properties, "RECURRENCE-ID");
            const ContentLine* uid = first(properties, "UID");
            if (id && uid)
                if (const std::optional<TDate> day = dateOf(id->value, true))
                    replaced[uid->value].push_back(*day);
            return {};
        });
        if (!found)
            return found;
    }
    return forEachEvent(text, EventReader(rules, categories, replaced));
}
