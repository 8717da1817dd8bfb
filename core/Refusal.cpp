/*
 * Maps each Refusal to the text shown to the user, in the user's language. Fixed texts come
 * straight from the translation lookup; the three that name formats or limits are formatted once,
 * on first use, into static strings. The returned pointer therefore stays valid after the call,
 * and the caller must not free it.
 */
#include "core/Refusal.h"

#include "core/DateMessages.h"
#include "core/DayCount.h"

#include <cstdio>
#include <string>

#include "core/Translate.h"

namespace {
// The words of the range's ends, shared by several rules.
constexpr const char* earliestText = N_("Earliest Gregorian date is Sept. 14, 1752");
// N_ only marks the text for translation, since a constant cannot hold a lookup made at run time;
// refusalText looks it up with _ at each use.
constexpr const char* maximumText = N_("Maximum date of Dec. 31, 3999 exceeded");
}

const char* refusalText(Refusal refusal)
{
    switch (refusal) {
    case Refusal::noStartSide: return _("Please select '<--' or '-->'\nunder 'Start With' option");
    case Refusal::noDirection: return _("Please select '+' or '-'\nunder 'Plus/Minus' option");
    case Refusal::noCountToAdd: return _("Please enter number of days to add");
    case Refusal::noCountToSubtract: return _("Please enter number of days to subtract");
    case Refusal::noStartDay: return _("Please select day from 'Start With' calendar");
    case Refusal::beforeEarliest:
        return _("Calculation invalid!\n\nAnswer exceeds earliest\nGregorian calendar date of:\n\nSept. 14, 1752");
    case Refusal::afterLatest: return _("Calculation invalid!\n\nAnswer exceeds maximum date of:\n\nDec. 31, 3999");
    case Refusal::moveBeforeEarliest: return _(earliestText);
    case Refusal::moveAfterLatest: return _(maximumText);
    case Refusal::yearBeforeEarliest: return _("Invalid year - Earliest Gregorian date is Sept. 14, 1752");
    case Refusal::yearAfterLatest: return _(maximumText);
    case Refusal::monthBeforeEarliest:
        return _("Invalid year/month combination - Earliest Gregorian date is Sept. 14, 1752");
    case Refusal::dayBeforeEarliest: return _(earliestText);
    case Refusal::noSuchDayOfCommonYear: return _("Invalid julian day - value must be between 001 & 365");
    case Refusal::noSuchDayOfLeapYear: return _("Invalid julian day - value must be between 001 & 366");
    case Refusal::notADate: {
        // The static keeps the characters alive for the returned c_str(). The lambda runs once, so
        // this text keeps the language of its first use.
        static const std::string text = [] {
            // "today" is the word the command line reads, in any language.
            const std::string forms = dateFormsText("today");
            char line[256];
            // Translators: the date forms ("YYYY-MM-DD, YYYY-Www-D, YYYY-DDD or today"), then the range.
            std::snprintf(line, sizeof line, _("Not a date: give %s, from %s"), forms.c_str(), dateRangeText().c_str());
            return std::string(line);
        }();
        return text.c_str();
    }
    case Refusal::notACount: {
        static const std::string text = [] {
            char line[256];
            // snprintf cuts a text that does not fit to 255 bytes; %ld needs largestDayCount to be
            // a long.
            std::snprintf(line, sizeof line, _("Not a count of days: give 0 to %ld in digits"), largestDayCount);
            return std::string(line);
        }();
        return text.c_str();
    }
    case Refusal::notASpan: {
        static const std::string text = [] {
            char line[256];
            // Translators: y, m, w and d are the letters the command line reads, in any language.
            std::snprintf(line, sizeof line,
                          _("Not a span: give a count of days, 0 to %ld, or Ny, Nm, Nw, Nd in that order, each at "
                            "most once, as in 1y2m3w4d"),
                          largestDayCount);
            return std::string(line);
        }();
        return text.c_str();
    }
    }
    // Each enumerator returns above, so only a value outside the enumeration gets here. Without a
    // default case the compiler can warn when a new refusal has no text.
    return "";
}
