#pragma once
// The DATE of `tarvin show DATE`, read as the commands read theirs, so that
// a date the window cannot show is refused here, without Qt, in the
// commands' words.
//
//   readWindowDate("2026-W52-5", iso)   nothing; iso == "2026-12-25"
//   readWindowDate("2026-13-01", iso)   the refusal on standard error, someRefused

#include <optional>
#include <string>
#include <string_view>

// Nothing, with the date written YYYY-MM-DD into isoDate; or the exit status
// after the refusal was said.
std::optional<int> readWindowDate(std::string_view text, std::string& isoDate);
