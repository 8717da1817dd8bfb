#pragma once
// A span in words, every unit shown even when it is zero. In English, for the
// command line's answers:
//
//   yearsMonthsDays(span)     "0 years, 2 months, 29 days"
//   weeksAndDays(span)        "12 weeks, 6 days"
//
// In the user's language (UTF-8), for the window and the desktop's search;
// the same English under the C locale:
//
//   daysInWords(429)                 "429 days"                 "429 Tage"
//   weeksAndDaysInWords(span)        "61 weeks, 2 days"         "61 Wochen, 2 Tage"
//   yearsMonthsDaysInWords(span)     "1 year, 2 months, 4 days" "1 Jahr, 2 Monate, 4 Tage"
//   spanSummary(span, 305)           "429 days (430 counting both ends) · 61 weeks, 2 days · 1 year, 2 months, 4 days · 305 working days"

#include "core/Span.h"

#include <cstdint>
#include <string>

std::string yearsMonthsDays(const Span& span);
std::string weeksAndDays(const Span& span);

std::string daysInWords(std::uint32_t days);
std::string weeksAndDaysInWords(const Span& span);
std::string yearsMonthsDaysInWords(const Span& span);
std::string spanSummary(const Span& span, std::uint32_t workingDays);
