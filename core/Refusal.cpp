#include "core/Refusal.h"

#include "core/DateMessages.h"

#include <string>

namespace {
// The words of the range's ends, shared by several rules.
constexpr const char* earliestText = "Earliest Gregorian date is Sept. 14, 1752";
constexpr const char* maximumText = "Maximum date of Dec. 31, 3999 exceeded";
}

const char* refusalText(Refusal refusal)
{
    switch (refusal) {
    case Refusal::noStartSide: return "Please select '<--' or '-->'\nunder 'Start With' option";
    case Refusal::noDirection: return "Please select '+' or '-'\nunder 'Plus/Minus' option";
    case Refusal::noCountToAdd: return "Please enter number of days to add";
    case Refusal::noCountToSubtract: return "Please enter number of days to subtract";
    case Refusal::noStartDay: return "Please select day from 'Start With' calendar";
    case Refusal::beforeEarliest:
        return "Calculation invalid!\n\nAnswer exceeds earliest\nGregorian calendar date of:\n\nSept. 14, 1752";
    case Refusal::afterLatest: return "Calculation invalid!\n\nAnswer exceeds maximum date of:\n\nDec. 31, 3999";
    case Refusal::moveBeforeEarliest: return earliestText;
    case Refusal::moveAfterLatest: return maximumText;
    case Refusal::yearBeforeEarliest: return "Invalid year - Earliest Gregorian date is Sept. 14, 1752";
    case Refusal::yearAfterLatest: return maximumText;
    case Refusal::monthBeforeEarliest:
        return "Invalid year/month combination - Earliest Gregorian date is Sept. 14, 1752";
    case Refusal::dayBeforeEarliest: return earliestText;
    case Refusal::noSuchDayOfCommonYear: return "Invalid julian day - value must be between 001 & 365";
    case Refusal::noSuchDayOfLeapYear: return "Invalid julian day - value must be between 001 & 366";
    case Refusal::notADate: {
        static const std::string text = "Not a date: give " + dateFormsText("today") + ", from " + dateRangeText();
        return text.c_str();
    }
    case Refusal::notACount: return "Not a count of days: give 0 to 999999 in digits";
    }
    return "";
}
