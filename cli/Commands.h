#pragma once
// The commands and what each answers, one table that the dispatch, the
// help text and the tests all read.
//
//   between 2000-01-01 2000-03-01   -> 60
//   add 2000-02-28 1                -> 2000-02-29
//   subtract 1752-09-14 1           refused: beforeEarliest
//   day-of-year 2000-12-31          -> 366
//   between --detail 2026-03-01 2026-05-30   -> 90, then 0 years, 2 months, 29 days; 12 weeks, 6 days
//   add --workdays 2026-12-19 1     -> 2026-12-21 (Saturday plus one working day)
//   week 2026-12-22                 -> 2026-W52-2

#include "core/Refusal.h"
#include "core/WorkCalendar.h"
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
    std::string_view option;     // the variant of the command ("--workdays"), or empty
    bool usesHolidays;           // reads the user's holiday rules
    int answerLines;             // lines an answer takes; a refused set leaves as many empty
    std::span<const OperandKind> operands;
    std::string_view synopsis;   // the operands as the help shows them
    std::string_view summary;
    std::string_view example;    // a command line and its answer
    // Appends the answer (without the line's end), or gives the refusal.
    std::optional<Refusal> (*answer)(std::span<const Operand> operands, const WorkCalendar& workdays, std::string& out);
};

std::span<const Command> commands();
// The command of that name, plain (empty option) or in the variant the option names.
const Command* findCommand(std::string_view name, std::string_view option = {});
bool isCommandName(std::string_view name);

// Reads one operand; the refusal says what is wrong with it.
std::optional<Refusal> readOperand(OperandKind kind, std::string_view text, Operand& operand);
