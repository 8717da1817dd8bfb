#pragma once
// The commands and what each answers, one table that the dispatch, the
// help text and the tests all read.
//
//   between 2000-01-01 2000-03-01   -> 60
//   add 2000-02-28 1                -> 2000-02-29
//   subtract 1752-09-14 1           refused: beforeEarliest
//   day-of-year 2000-12-31          -> 366

#include "core/Refusal.h"
#include "date/TDate.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

enum class OperandKind { date, count };

// One operand read from its text: the date or the count, as its kind says.
struct Operand {
    TDate date = TDate::fromJulianDay(0);
    long count = 0;
};

struct Command {
    std::string_view name;
    std::span<const OperandKind> operands;
    std::string_view synopsis;   // the operands as the help shows them
    std::string_view summary;
    std::string_view example;    // a command line and its answer
    // Appends the answer (without the line's end), or gives the refusal.
    std::optional<Refusal> (*answer)(std::span<const Operand> operands, std::string& out);
};

std::span<const Command> commands();
const Command* findCommand(std::string_view name);

// Reads one operand; the refusal says what is wrong with it.
std::optional<Refusal> readOperand(OperandKind kind, std::string_view text, Operand& operand);
