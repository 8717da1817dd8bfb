#pragma once
// A span in words, every unit shown even when it is zero:
//
//   counted(1, "year")        "1 year"
//   yearsMonthsDays(span)     "0 years, 2 months, 29 days"
//   weeksAndDays(span)        "12 weeks, 6 days"
//   spanSummary(span, 305)    "429 days (430 counting both ends) · 61 weeks, 2 days · 1 year, 2 months, 4 days · 305 working days"

#include "core/Span.h"

#include <cstdint>
#include <string>
#include <string_view>

std::string counted(std::uint32_t count, std::string_view unit);
std::string yearsMonthsDays(const Span& span);
std::string weeksAndDays(const Span& span);
std::string spanSummary(const Span& span, std::uint32_t workingDays);   // UTF-8, in the user's language
