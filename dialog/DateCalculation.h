#pragma once
// The calculator's decision: from the start side, the direction, the day
// count and the start date, either the result date or the refusal that
// applies, checked in a fixed order. It reads no control.

#include "date/TDate.h"

#include <optional>
#include <string_view>

enum class StartSide { none, left, right };
enum class Direction { none, plus, minus };

enum class Refusal {
    noStartSide,        // R1
    noDirection,        // R2
    noCountToAdd,       // R3
    noCountToSubtract,  // R4
    noStartDay,         // R5
    beforeEarliest,     // R6
    afterLatest,        // R7
};

// Where the focus goes after the refusal's message.
enum class RefusalFocus { startWithLeft, plus, dayCount, unchanged, dayCountSelected };

struct RefusalMessage {
    const char* text;
    unsigned icon;          // MB_ICON... value
    RefusalFocus focus;
};

const RefusalMessage& refusalMessage(Refusal refusal);

struct CalculationOutcome {
    std::optional<TDate> result;
    std::optional<Refusal> refusal;
};

// The count as a signed decimal: leading blanks, an optional sign, then the
// digits up to the first other character; no digits read as 0.
long readDayCount(std::string_view text);

CalculationOutcome calculateDate(StartSide startSide, Direction direction, std::string_view countText,
                                 bool startDaySelected, TDate startDate, TDate earliest, TDate latest);
