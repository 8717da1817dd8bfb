#include "cli/Commands.h"

#include "cli/Operands.h"
#include "core/DateArithmetic.h"

namespace {
using enum OperandKind;
constexpr OperandKind twoDates[] = {date, date};
constexpr OperandKind dateAndCount[] = {date, count};
constexpr OperandKind oneDate[] = {date};

std::optional<Refusal> appendResult(const Result<TDate>& result, std::string& out)
{
    if (!result)
        return result.refusal();
    appendDate(out, *result);
    return std::nullopt;
}

std::optional<Refusal> between(std::span<const Operand> operands, std::string& out)
{
    appendNumber(out, daysBetween(operands[0].date, operands[1].date));
    return std::nullopt;
}

std::optional<Refusal> add(std::span<const Operand> operands, std::string& out)
{
    return appendResult(addDays(operands[0].date, operands[1].count), out);
}

std::optional<Refusal> subtract(std::span<const Operand> operands, std::string& out)
{
    return appendResult(subtractDays(operands[0].date, operands[1].count), out);
}

std::optional<Refusal> dayOfYear(std::span<const Operand> operands, std::string& out)
{
    appendNumber(out, operands[0].date.dayOfYear());
    return std::nullopt;
}

constexpr Command table[] = {
    {"between", twoDates, "DATE DATE", "the number of days between the two dates (never negative)",
     "tarvin between 2000-01-01 2000-03-01   prints 60", between},
    {"add", dateAndCount, "DATE COUNT", "the date COUNT days later", "tarvin add 2000-02-28 1   prints 2000-02-29", add},
    {"subtract", dateAndCount, "DATE COUNT", "the date COUNT days earlier",
     "tarvin subtract 2000-03-01 1   prints 2000-02-29", subtract},
    {"day-of-year", oneDate, "DATE", "the day of the year, 1 to 366", "tarvin day-of-year 2000-12-31   prints 366",
     dayOfYear},
};
}

std::span<const Command> commands() { return table; }

const Command* findCommand(std::string_view name)
{
    for (const Command& command : table)
        if (command.name == name)
            return &command;
    return nullptr;
}

std::optional<Refusal> readOperand(OperandKind kind, std::string_view text, Operand& operand)
{
    if (kind == OperandKind::date) {
        const Result<TDate> date = parseDate(text);
        if (!date)
            return date.refusal();
        operand.date = *date;
    } else {
        const Result<long> count = parseCount(text);
        if (!count)
            return count.refusal();
        operand.count = *count;
    }
    return std::nullopt;
}
