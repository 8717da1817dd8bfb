#pragma once
// A command run over its operands: given as arguments, one answer; else one
// answer a line of standard input, a refused line keeping its place with an
// empty answer and its refusal, with the line's number, on standard error.

#include "cli/CommandArguments.h"
#include "core/WorkCalendar.h"

#include <string_view>

enum ExitStatus {
    allAnswered = 0,
    someRefused = 1,   // also: the answers could not be read or written
    usageError = 2,
};

// The exit status. workdays: the working-day calendar for a command that
// usesHolidays, else null; knownUntil: the last year whose announced holidays
// it holds (0: all), after which a line on standard error says they are not
// known. The operands, when given, are as many as the command takes.
int runCommand(const CommandArguments& arguments, const WorkCalendar* workdays, int knownUntil, int in, int out, int err);


// Writes all of text; false (errno set) when the stream refuses it.
bool writeAll(int fd, std::string_view text);
