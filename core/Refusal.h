#pragma once
// Every rule that a calculation or a given date can break, as one list. The
// window shows a refusal in a message box and the command line prints it, both
// with the text below: the window's own words.

enum class Refusal {
    // The calculator's inputs, checked in this order before anything is
    // computed (the window only; the command line always has all of them).
    noStartSide,         // neither "<--" nor "-->" chosen under Start With
    noDirection,         // neither "+" nor "-" chosen under Plus/Minus
    noCountToAdd,        // no day count typed, direction plus
    noCountToSubtract,   // no day count typed, direction minus
    noStartDay,          // the Start With calendar has no selected day

    // A date plus or minus a count that leaves the range.
    beforeEarliest,      // the answer would come before earliestDate
    afterLatest,         // the answer would come after latestDate

    // A calendar moved by a button, a list or its spin arrows to a month
    // outside the range.
    moveBeforeEarliest,   // a month before earliestDate's
    moveAfterLatest,      // a month after latestDate's

    // A date named by its year, month and day outside the range (a typed
    // year or day of the year, a date on the command line).
    yearBeforeEarliest,    // a year before earliestDate's
    yearAfterLatest,       // a year after latestDate's
    monthBeforeEarliest,   // earliestDate's year, a month before its month
    dayBeforeEarliest,     // earliestDate's month, a day before its day

    // A day of the year that the year does not have.
    noSuchDayOfCommonYear,   // 0, or more than 365, in a common year
    noSuchDayOfLeapYear,     // 0, or more than 366, in a leap year

    // Operands of the command line that the window's controls cannot hold.
    notADate,    // not YYYY-MM-DD, or no such day on the calendar
    notACount,   // not a count of days from 0 to largestDayCount in digits
    notASpan,    // neither such a count nor years, months, weeks and days as readSpan reads them
};

// The text that tells the refusal in the user's language, with line breaks
// where the window's message box breaks it.
const char* refusalText(Refusal refusal);
