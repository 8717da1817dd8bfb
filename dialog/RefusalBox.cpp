#include "dialog/RefusalBox.h"

#include "platform/MessageBox.h"

#include "core/Translate.h"

// The icon belongs to the rule: a question for a missing input of the
// calculator, an exclamation for a calendar moved out of the range, a stop
// for an answer out of the range and for a typed value that is refused.
RefusalMessage refusalMessage(Refusal refusal)
{
    const char* text = refusalText(refusal);
    switch (refusal) {
    case Refusal::noStartSide:
        return {text,
                _("Please select 'Start with the left calendar' or 'Start with the right calendar' under 'Start With' option"),
                MB_ICONQUESTION, RefusalFocus::startWithLeft};
    case Refusal::noDirection:
        return {text, _("Please select 'Plus, add days' or 'Minus, subtract days' under 'Plus/Minus' option"),
                MB_ICONQUESTION, RefusalFocus::plus};
    case Refusal::noCountToAdd:
    case Refusal::noCountToSubtract: return {text, text, MB_ICONQUESTION, RefusalFocus::dayCount};
    case Refusal::noStartDay: return {text, text, MB_ICONQUESTION, RefusalFocus::unchanged};
    case Refusal::beforeEarliest:
    case Refusal::afterLatest: return {text, text, MB_ICONHAND, RefusalFocus::dayCountSelected};
    case Refusal::moveBeforeEarliest:
    case Refusal::moveAfterLatest: return {text, text, MB_ICONEXCLAMATION, RefusalFocus::unchanged};
    case Refusal::yearBeforeEarliest:
    case Refusal::yearAfterLatest:
    case Refusal::monthBeforeEarliest:
    case Refusal::noSuchDayOfCommonYear:
    case Refusal::noSuchDayOfLeapYear: return {text, text, MB_ICONHAND, RefusalFocus::typedTextSelected};
    // A day of the year before the earliest date is not refused outright:
    // the calendar goes to the earliest date instead.
    case Refusal::dayBeforeEarliest: return {text, text, MB_ICONEXCLAMATION, RefusalFocus::unchanged};
    // The window's edits cannot hold these; should one come, it is a stop.
    case Refusal::notADate:
    case Refusal::notACount:
    case Refusal::notASpan: return {text, text, MB_ICONHAND, RefusalFocus::unchanged};
    }
    return {text, text, MB_ICONHAND, RefusalFocus::unchanged};
}
