#pragma once
// The DATE of `tarvin show DATE`, read as the commands read theirs, so that
// a date the window cannot show is refused here, without Qt, in the
// commands' words.
//
//   readWindowDate("2026-W52-5")   "2026-12-25"
//   readWindowDate("2026-13-01")   the refusal on standard error, someRefused

#include "cli/CommandLine.h"
#include "core/Result.h"

#include <string>
#include <string_view>

// The date written YYYY-MM-DD; or, its refusal said, the exit status.
Result<std::string, ExitStatus> readWindowDate(std::string_view text);
