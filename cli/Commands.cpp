#include "cli/Commands.h"

#include "cli/Operands.h"
#include "core/DateArithmetic.h"
#include "core/DateForms.h"
#include "core/DateFormsRelative.h"
#include "core/Span.h"
#include "core/SpanText.h"

#include "core/Translate.h"

namespace {
using enum OperandKind;
constexpr OperandKind twoDates[] = {date, date};
constexpr OperandKind dateAndCount[] = {date, count};
constexpr OperandKind dateAndSpan[] = {date, span};
constexpr OperandKind oneDate[] = {date};

Result<void> appendResult(const Result<TDate>& result, std::string& out)
{
    if (!result)
        return std::unexpected(result.error());
    appendDate(out, *result);
    return {};
}

Result<void> between(std::span<const Operand> operands, const WorkCalendar*, std::string& out)
{
    appendNumber(out, daysBetween(operands[0].date, operands[1].date));
    return {};
}

Result<void> betweenBothEnds(std::span<const Operand> operands, const WorkCalendar*, std::string& out)
{
    appendNumber(out, daysBetween(operands[0].date, operands[1].date) + 1);
    return {};
}

Result<void> add(std::span<const Operand> operands, const WorkCalendar*, std::string& out)
{
    return appendResult(addSpan(operands[0].date, operands[1].span), out);
}

Result<void> subtract(std::span<const Operand> operands, const WorkCalendar*, std::string& out)
{
    return appendResult(subtractSpan(operands[0].date, operands[1].span), out);
}

Result<void> dayOfYear(std::span<const Operand> operands, const WorkCalendar*, std::string& out)
{
    appendNumber(out, operands[0].date.dayOfYear());
    return {};
}

Result<void> betweenInDetail(std::span<const Operand> operands, const WorkCalendar*, std::string& out)
{
    const Span span = spanBetween(operands[0].date, operands[1].date);
    appendNumber(out, span.days);
    out.append("\n").append(yearsMonthsDays(span)).append("; ").append(weeksAndDays(span));
    return {};
}

Result<void> workingDaysBetween(std::span<const Operand> operands, const WorkCalendar* workdays, std::string& out)
{
    appendNumber(out, workdays->workingDaysBetween(operands[0].date, operands[1].date));
    return {};
}

Result<void> workingDaysBothEnds(std::span<const Operand> operands, const WorkCalendar* workdays, std::string& out)
{
    const TDate earlier = operands[0].date < operands[1].date ? operands[0].date : operands[1].date;
    appendNumber(out, workdays->workingDaysBetween(operands[0].date, operands[1].date) + (workdays->isWorkingDay(earlier) ? 1 : 0));
    return {};
}

Result<void> stepWorkingDays(std::span<const Operand> operands, const WorkCalendar* workdays,
                             WorkCalendar::Direction direction, std::string& out)
{
    return appendResult(workdays->stepWorkingDays(operands[0].date, static_cast<std::uint32_t>(operands[1].count), direction),
                        out);
}

Result<void> addWorkingDays(std::span<const Operand> operands, const WorkCalendar* workdays, std::string& out)
{
    return stepWorkingDays(operands, workdays, WorkCalendar::Direction::forward, out);
}

Result<void> subtractWorkingDays(std::span<const Operand> operands, const WorkCalendar* workdays, std::string& out)
{
    return stepWorkingDays(operands, workdays, WorkCalendar::Direction::backward, out);
}

Result<void> week(std::span<const Operand> operands, const WorkCalendar*, std::string& out)
{
    out.append(isoWeekText(operands[0].date));
    return {};
}

constexpr Command table[] = {
    {"between", {}, false, 1, twoDates, "DATE DATE", N_("the number of days between the two dates (never negative)"),
     N_("tarvin between 2000-01-01 2000-03-01   prints 60"), between},
    {"between", "--detail", false, 2, twoDates, "--detail DATE DATE",
     N_("the days, then years, months and days and weeks and days"),
     N_("tarvin between --detail 2026-03-01 2026-05-30   prints 90 and 0 years, 2 months, 29 days; 12 weeks, 6 days"),
     betweenInDetail},
    {"between", "--inclusive", false, 1, twoDates, "--inclusive DATE DATE", N_("the days from one date to the other, both counted"),
     N_("tarvin between --inclusive 2026-12-24 2026-12-26   prints 3"), betweenBothEnds},
    {"between", "--workdays", true, 1, twoDates, "--workdays DATE DATE", N_("the working days after the earlier date up to the later"),
     N_("tarvin between --workdays 2026-12-18 2026-12-21   prints 1"), workingDaysBetween},
    {"between", "--inclusive --workdays", true, 1, twoDates, "--inclusive --workdays DATE DATE",
     N_("the same, the earlier date too when it is a working day"),
     N_("tarvin between --inclusive --workdays 2026-12-18 2026-12-21   prints 2"), workingDaysBothEnds},
    {"add", {}, false, 1, dateAndSpan, "DATE SPAN", N_("the date SPAN later"), N_("tarvin add 2026-01-31 1m   prints 2026-02-28"), add},
    {"add", "--workdays", true, 1, dateAndCount, "--workdays DATE COUNT", N_("the date COUNT working days later"),
     N_("tarvin add --workdays 2026-12-19 1   prints 2026-12-21"), addWorkingDays},
    {"subtract", {}, false, 1, dateAndSpan, "DATE SPAN", N_("the date SPAN earlier"),
     N_("tarvin subtract 2000-03-01 1   prints 2000-02-29"), subtract},
    {"subtract", "--workdays", true, 1, dateAndCount, "--workdays DATE COUNT", N_("the date COUNT working days earlier"),
     N_("tarvin subtract --workdays 2026-12-20 1   prints 2026-12-18"), subtractWorkingDays},
    {"day-of-year", {}, false, 1, oneDate, "DATE", N_("the day of the year, 1 to 366"), N_("tarvin day-of-year 2000-12-31   prints 366"),
     dayOfYear},
    {"week", {}, false, 1, oneDate, "DATE", N_("the ISO 8601 week date"), N_("tarvin week 2026-12-22   prints 2026-W52-2"), week},
};
}

std::span<const Command> commands() { return table; }

namespace {
// The variant's options, one at a time.
bool nextOption(std::string_view& options, std::string_view& option)
{
    if (options.empty())
        return false;
    const std::size_t blank = options.find(' ');
    option = options.substr(0, blank);
    options = blank == std::string_view::npos ? std::string_view() : options.substr(blank + 1);
    return true;
}

bool variantHas(const Command& command, std::string_view wanted)
{
    std::string_view options = command.option, option;
    while (nextOption(options, option))
        if (option == wanted)
            return true;
    return false;
}

std::size_t optionCount(const Command& command)
{
    std::string_view options = command.option, option;
    std::size_t count = 0;
    while (nextOption(options, option))
        ++count;
    return count;
}
}

const Command* findCommand(std::string_view name, std::span<const std::string_view> options)
{
    for (const Command& command : table) {
        if (command.name != name || optionCount(command) != options.size())
            continue;
        bool all = true;
        for (std::string_view option : options)
            all = all && variantHas(command, option);
        if (all)
            return &command;
    }
    return nullptr;
}

bool isCommandName(std::string_view name) { return findCommand(name) != nullptr; }

bool hasOption(std::string_view name, std::string_view option)
{
    for (const Command& command : table)
        if (command.name == name && variantHas(command, option))
            return true;
    return false;
}

Result<Operand> readOperand(OperandKind kind, std::string_view text)
{
    Operand operand;
    if (kind == OperandKind::date) {
        const Result<TDate> date = parseDate(text);
        if (!date)
            return std::unexpected(date.error());
        operand.date = *date;
    } else if (kind == OperandKind::count) {
        const Result<long> count = parseCount(text);
        if (!count)
            return std::unexpected(count.error());
        operand.count = *count;
    } else {
        const Result<CalendarSpan> span = readSpan(text);
        if (!span)
            return std::unexpected(span.error());
        operand.span = *span;
    }
    return operand;
}

std::optional<std::vector<std::string>> groupOperands(std::span<const OperandKind> kinds,
                                                      std::span<const std::string_view> words)
{
    if (words.size() <= kinds.size())
        return std::nullopt;
    const auto joined = [&](std::size_t first, std::size_t count) {
        std::string text(words[first]);
        for (std::size_t i = 1; i < count; ++i)
            text.append(" ").append(words[first + i]);
        return text;
    };
    std::vector<std::string> operands;
    std::size_t next = 0;
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        const std::size_t left = words.size() - next, stillWanted = kinds.size() - k - 1;
        if (left <= stillWanted)
            return std::nullopt;
        std::size_t taken = 1;
        // The longest run of words that a date is said in, even one out of the range.
        if (kinds[k] == OperandKind::date)
            for (std::size_t n = std::min(left - stillWanted, mostDateWords); n > 1 && taken == 1; --n) {
                const Result<TDate> date = readRelativeDate(joined(next, n));
                if (date || date.error() != Refusal::notADate)
                    taken = n;
            }
        operands.push_back(joined(next, taken));
        next += taken;
    }
    if (next != words.size())
        return std::nullopt;
    return operands;
}
