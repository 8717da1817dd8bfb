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
//   add 2026-01-31 1m               -> 2026-02-28 (spans as readSpan reads them)
//   between --inclusive 2026-01-01 2026-01-01   -> 1
//   week 2026-12-22                 -> 2026-W52-2

#include "core/CalendarSpan.h"
#include "core/Result.h"
#include "core/WorkCalendar.h"
#include "date/TDate.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class OperandKind { date, count, span };

// One operand read from its text: the date, the count or the span, as its kind says.
struct Operand {
    TDate date;   // the invalid date until one is read
    long count = 0;
    CalendarSpan span;
};

struct Command {
    std::string_view name;
    std::string_view option;     // the variant's options, blank-separated ("--inclusive --workdays"), or empty
    bool usesHolidays;           // reads the user's holiday rules
    int answerLines;             // lines an answer takes; a refused set leaves as many empty
    std::span<const OperandKind> operands;
    std::string_view synopsis;   // the operands as the help shows them
    const char* summary;         // marked for the catalog; translated where it is shown
    const char* example;         // a command line and its answer, marked the same way
    // Appends the answer (without the line's end), or gives the refusal.
    // workdays: the working-day calendar for a command that usesHolidays, else null.
    Result<void> (*answer)(std::span<const Operand> operands, const WorkCalendar* workdays, std::string& out);
};

std::span<const Command> commands();
// The command of that name, plain (no options) or in the variant that has
// exactly the options given, in any order.
const Command* findCommand(std::string_view name, std::span<const std::string_view> options = {});
bool isCommandName(std::string_view name);
// Whether any variant of the command has the option.
bool hasOption(std::string_view name, std::string_view option);

// One operand, its field of the kind set; the refusal says what is wrong with it.
Result<Operand> readOperand(OperandKind kind, std::string_view text);

// More words than operands, grouped into the operands: a date said in several
// words ("next friday", "in 3 weeks", "il y a 3 jours") is one, its words
// joined by a blank. Nothing when the words make no such operands.
std::optional<std::vector<std::string>> groupOperands(std::span<const OperandKind> kinds,
                                                      std::span<const std::string_view> words);
